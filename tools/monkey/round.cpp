/*
 * Runs a game that can be ended, harmed and started again on one temporary folder. The options
 * carry what must outlast a game: its clock, its folders and the address of the peer, which lives
 * as long as the round. Files are damaged between games, while answers are changed as the peer
 * sends them.
 */
#include "monkey/round.h"

#include <filesystem>

#include "app/shipped_content.h"
#include "instance/game_instance.h"
#include "monkey/damaged_content.h"
#include "monkey/mutations.h"
#include "monkey/rich_save.h"
#include "peer/game_peer.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

void Disturb(PeerAnswer& answer, Dice& dice) {
    if (dice.OneIn(4))
        answer.delaySeconds = dice.Range(0.0f, 0.15f);
    if (dice.OneIn(50))
        answer.status = 500;
    answer.isCut = dice.OneIn(50);
}

}  // namespace

Round::Round(PlayerOptions given, Damage damage, Dice& dice) : options(std::move(given)), damage(damage), dice(dice) {
    options.values["dataDir"] = folder.path + "/data";
    if (options.values["backend"] == "web") {
        peer = std::make_unique<GamePeer>();
        options.values["serviceUrl"] = peer->server.Url();
    }
}

// Defined here because the header only declares GamePeer, and unique_ptr needs the whole type to
// delete it. Members go in reverse order, so the game ends before its peer.
Round::~Round() = default;

void Round::Stop() {
    // The next game takes up the calendar where this one left it.
    if (player)
        options.now = player->GameEngine().platform.calendar.UtcSeconds();
    player.reset();
}

void Round::Start() {
    Stop();
    options.seed = dice.Next();
    player = std::make_unique<ScriptedPlayer>(options);
    // The object that serves the requests lives in the new game's world, so each start must create
    // it again.
    if (peer)
        peer->ServeFromFrames();
}

void Round::MakeRich() {
    MakeGuestRich(peer ? peer->service : dynamic_cast<LocalGameService&>(GameInstance::GameService()), dice);
}

void Round::SetUnreliable(bool value) {
    fullDisk.reset();
    // With a little room the preferences still fit, and the save does not.
    if (value && damage == Damage::Disk)
        fullDisk.emplace(dice.OneIn(2) ? 0 : 4000);
    if (!peer)
        return;
    if (dice.OneIn(20))
        peer->service.RevokeTokens();
    peer->tamper = nullptr;
    // The tampering draws from dice of its own, seeded here, so the number of requests does not
    // shift the round's later rolls.
    if (value)
        peer->tamper = [damage = damage, own = Dice(dice.Next())](PeerAnswer& answer) mutable {
            // Answers are mutated for as long as the roll succeeds: about 2 in 3 stay whole, and 2
            // in 9 get exactly one mutation.
            if (damage != Damage::Answers)
                Disturb(answer, own);
            else
                while (own.OneIn(3))
                    MutateJson(answer.body, own);
        };
}

std::string Round::DamageFiles() {
    // MutateRow needs a database that is not open, so the game ends before a file is touched.
    Stop();
    if (damage == Damage::Content) {
        const std::string original = options.contentFolder.empty() ? ShippedContentFolder() : options.contentFolder;
        options.contentFolder = folder.path + "/content";
        return MakeDamagedContent(original, options.contentFolder, dice);
    }

    const std::string& data = options.values["dataDir"];
    const auto files = damage == Damage::Save ? FilesUnder(data, {".sqlite3", ".db"}) : FilesUnder(data, {".json"});
    const std::string path = dice.Pick(files);
    if (damage == Damage::Save)
        DamageSave(path);
    else
        for (int left = dice.Range(1, 4); left > 0; --left)
            MutateFile(path, MutateJson, dice);
    return fs::path(path).filename();
}

void Round::DamageSave(const std::string& path) {
    if (dice.OneIn(4))
        return MutateFile(path, MutateBytes, dice);
    for (int left = dice.Range(1, 12); left > 0; --left)
        MutateRow(path, dice);
}

}  // namespace quarn
