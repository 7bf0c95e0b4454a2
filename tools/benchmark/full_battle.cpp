/*
 * Puts chosen level 20 teams into a stage that has just started, then plays it frame by frame
 * without letting it thin out. The constructor comes first, as RunFrames looks up the current
 * GamePlayManager at each call and needs the battle to be there. Before each frame the weak are
 * revived and everyone is counted.
 */
#include "full_battle.h"

#include "battle/combatants/character_entity.h"
#include "battle/game_play_formation.h"
#include "battle/game_play_manager.h"
#include "core/definitions/game_database.h"
#include "core/records/records.h"

namespace quarn {
namespace {

PlayerItems Team(std::initializer_list<const char*> ids) {
    PlayerItems team;
    for (const char* id : ids) {
        // The id must exist and name a character: casting to a reference throws std::bad_cast for
        // another kind of item.
        const auto& character = dynamic_cast<const CharacterItem&>(*Database().Items().Find(id));
        team.push_back(PlayerItem::CreateActorItemWithLevel(character, 20));
    }
    return team;
}

}  // namespace

FullBattle::FullBattle(ScriptedPlayer& player) : player(player) {
    BaseGamePlayManager::StartStage(Database().unlockStages.front(), nullptr);
    player.RunFrames(2);

    GamePlayManager& manager = *GamePlayManager::Current();
    manager.playerFormation->SetCharacters(Team({"knight_2", "cherub_2", "ranger_2", "golem_2", "imp_2"}));
    manager.playerFormation->SetHelperCharacter(Team({"valkyrie_2"}).front());
    manager.playerFormation->MoveCharactersToFormation(false);
    player.Until(10, "Wave 1");
    manager.foeFormation->SetCharacters(Team({"nymph_2", "warlock_2", "shaman_2", "reaper_2", "oracle_2"}));
    manager.foeFormation->MoveCharactersToFormation(false);
    manager.SetIsAutoPlay(true);
}

void FullBattle::RunFrames(int count) {
    const GamePlayManager& manager = *GamePlayManager::Current();
    for (int frame = 0; frame < count; ++frame) {
        int standing = 0;
        for (const auto& side : {manager.playerFormation, manager.foeFormation})
            for (CharacterEntity* character : side->Combatants()) {
                if (character->Hp() < 1000)
                    character->Revive();
                ++standing;
            }
        // Five characters, their helper and five foes make 11. With fewer, the frames would do
        // less work and the measurement would no longer mean the same.
        if (standing != 11)
            throw PlayError("the battle is no longer six against five");
        player.RunFrames();
    }
}

}  // namespace quarn
