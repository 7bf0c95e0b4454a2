// A built-in opponent and helper, for playing without a web service.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/definition.h"

namespace quarn {

class CharacterItem;
struct Player;
struct PlayerItem;

struct FakePlayerCharacter {
    const CharacterItem* character = nullptr;
    int level = 0;

    int GetCharacterExp() const;
    /// An item without an id or an owner; null without a character.
    std::shared_ptr<PlayerItem> MakeAsItem() const;

    static void Describe(Schema<FakePlayerCharacter>& schema);
};

struct FakePlayer {
    std::string profileName;
    int level = 0;
    int arenaScore = 0;
    const CharacterItem* mainCharacter = nullptr;
    int mainCharacterLevel = 0;
    std::vector<FakePlayerCharacter> arenaCharacters;

    std::string Id() const { return "Fake_" + profileName; }
    int GetExp() const;
    int GetMainCharacterExp() const;
    std::shared_ptr<Player> MakePlayer() const;

    static void Describe(Schema<FakePlayer>& schema);
};

}  // namespace quarn
