// A fixture that fights small battles of a test's own making, on the real game instance and a real save file.
#pragma once

#include <functional>

#include "battle/combatants/character_entity.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "support/engine_test.h"

namespace quarn {

class BattleTest : public EngineTest {
protected:
    BattleTest();

    /// Adds a character that never rolls a critical hit, a block or a resistance unless `stats` says so.
    /// `stats` and `fields` are XML attributes.
    void AddFighter(const std::string& name, const std::string& stats, const std::string& fields = {});

    /// Logs a guest in who owns `party`. The stages "road" and "hill" both have these waves, each of them names
    /// joined by commas; an empty one draws their only group of random foes, which is empty too. The player "Rival"
    /// has the first wave's foes, and helps with the first of them.
    void LogIn(const std::string& party, const std::vector<std::string>& waves);
    /// Starts "road", and runs until the first turn that waits for the player or the end of the battle.
    void Fight(const std::string& party, const std::vector<std::string>& waves);
    void StartRoad(std::shared_ptr<Player> helper = nullptr);

    /// Throws after five minutes of game time.
    void RunUntil(const std::function<bool()>& isDone);
    void RunToChoiceOrEnd();
    /// Plays the active combatant's action up to the player's next choice.
    void Act(int action, CharacterEntity& target);

    bool IsShown(const std::string& screen) { return Find(screen).IsActive(); }
    /// The text of the error dialog, which is then confirmed; empty when none shows.
    std::string ConfirmError();

    static GamePlayManager& Manager() { return *Ref<GamePlayManager>(GamePlayManager::Current()); }
    static CharacterEntity& Hero(int index) { return *Manager().playerFormation->Combatants().at(index); }
    static CharacterEntity& Foe(int index) { return *Manager().foeFormation->Combatants().at(index); }
    /// Hit points that each combatant of a side has lost.
    static std::vector<int> Wounds(const Ref<GamePlayFormation>& side);

    static constexpr int attack = CharacterEntity::ACTION_ATTACK;

    /// Skills, animations and elements for the fighters to name.
    std::string definitions;
    std::string service = "<SQLiteGameService/>";
    /// Of every fighter's `CharacterEntity`.
    std::string modelFields;

private:
    std::string fighters;
};

}  // namespace quarn
