/*
 * Turns authored opponents into the `Player` and `PlayerItem` records that real players have.
 * Levels are authored, while the records hold experience, so each level is converted on the way.
 */
#include "core/definitions/fake_player.h"

#include "core/definitions/game_database.h"
#include "core/records/player.h"
#include "core/records/player_item.h"
#include "core/stats/level.h"
#include "engine/content/schema.h"

namespace quarn {

// Without a character there is no experience table to read, so the result is 0.
int FakePlayerCharacter::GetCharacterExp() const {
    return character ? character->ExpForLevel(level) : 0;
}

std::shared_ptr<PlayerItem> FakePlayerCharacter::MakeAsItem() const {
    return character ? PlayerItem::CreateActorItemWithLevel(*character, level) : nullptr;
}

void FakePlayerCharacter::Describe(Schema<FakePlayerCharacter>& schema) {
    schema.Field("character", &FakePlayerCharacter::character);
    schema.Field("level", &FakePlayerCharacter::level).Range(0, highestLevel);
}

// Reads the player table and maximum level from the run's database, so it throws when the run has
// none.
int FakePlayer::GetExp() const {
    return ExpForLevel(Database().playerExpTable, level, Database().playerMaxLevel);
}

int FakePlayer::GetMainCharacterExp() const {
    return mainCharacter ? mainCharacter->ExpForLevel(mainCharacterLevel) : 0;
}

// Builds a new record on each call. A profile name of "Ann" gives the id "Fake_Ann". Without a
// main character its id is empty and its experience 0. The arena characters are not carried over.
std::shared_ptr<Player> FakePlayer::MakePlayer() const {
    auto player = std::make_shared<Player>();
    player->id = Id();
    player->profileName = profileName;
    player->exp = GetExp();
    player->mainCharacter = mainCharacter ? mainCharacter->Id() : std::string();
    player->mainCharacterExp = GetMainCharacterExp();
    player->arenaScore = arenaScore;
    return player;
}

void FakePlayer::Describe(Schema<FakePlayer>& schema) {
    schema.Field("profileName", &FakePlayer::profileName);
    schema.Field("level", &FakePlayer::level).Range(0, highestLevel);
    schema.Field("arenaScore", &FakePlayer::arenaScore);
    schema.Field("mainCharacter", &FakePlayer::mainCharacter);
    schema.Field("mainCharacterLevel", &FakePlayer::mainCharacterLevel).Range(0, highestLevel);
    schema.Field("arenaCharacters", &FakePlayer::arenaCharacters);
}

}  // namespace quarn
