// One life of the game on a new data folder, and the harm that is done to its files and its network.
#pragma once

#include <memory>
#include <optional>

#include "harness/full_disk.h"
#include "harness/temp_folder.h"
#include "monkey/dice.h"
#include "player/scripted_player.h"

namespace quarn {

class GamePeer;

enum class Damage { None, Disk, Save, Preferences, Answers, Content };

constexpr const char* EnumNames(Damage) {
    return "none disk save preferences answers content";
}

class Round {
public:
    Round(PlayerOptions options, Damage damage, Dice& dice);
    ~Round();

    bool IsRunning() const { return player != nullptr; }
    ScriptedPlayer& Player() { return *player; }
    /// Ends the game if it runs, and starts it on the same data folder.
    void Start();
    void MakeRich();

    /// Ends the game and damages its save, its preferences or its content. Answers which files.
    std::string DamageFiles();
    /// Whether the network, and with `Damage::Disk` the disk, fails now and then.
    void SetUnreliable(bool value);

private:
    void Stop();
    void DamageSave(const std::string& path);

    PlayerOptions options;
    const Damage damage;
    Dice& dice;
    const TempFolder folder;
    std::unique_ptr<GamePeer> peer;
    std::unique_ptr<ScriptedPlayer> player;
    std::optional<FullDisk> fullDisk;
};

}  // namespace quarn
