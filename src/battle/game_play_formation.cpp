/*
 * Applies the battle's orders to one side as a whole: placing the party, walking it to its slots,
 * reviving, hiding, marking and counting. The orders to combatants go through Combatants, which is
 * built anew from the base formation's characters at each call, so there is no second list to keep
 * in step. The overridden setters add a stats card to what the base class has placed.
 */
#include "battle/game_play_formation.h"

#include <algorithm>

#include "battle/battle_views.h"
#include "battle/combatants/character_entity.h"
#include "battle/game_play_manager.h"
#include "engine/content/schema.h"

namespace quarn {

void GamePlayFormation::Describe(Schema<GamePlayFormation>& schema) {
    schema.Base<BaseGamePlayFormation>();
    schema.Field("foeFormation", &GamePlayFormation::foeFormation);
    schema.Field("isPlayerFormation", &GamePlayFormation::isPlayerFormation);
    schema.Field("stanceTurn", &GamePlayFormation::stanceTurn);
}

GamePlayManager* GamePlayFormation::CastedManager() {
    return dynamic_cast<GamePlayManager*>(Manager().Get());
}

void GamePlayFormation::PlaceParty() {
    // The exchange is reached only on the player's side and raises the flag before the party is
    // placed, so just the first call fills the slots.
    if (isPlayerFormation && !std::exchange(isPartyPlaced, true))
        SetFormationCharacters(BaseGamePlayManager::BattleType());
}

BaseCharacterEntity* GamePlayFormation::SetCharacter(int position, std::shared_ptr<PlayerItem> item) {
    return WithStatsCard(BaseGamePlayFormation::SetCharacter(position, std::move(item)));
}

BaseCharacterEntity* GamePlayFormation::SetHelperCharacter(std::shared_ptr<PlayerItem> item) {
    return WithStatsCard(BaseGamePlayFormation::SetHelperCharacter(std::move(item)));
}

// Gives null when nothing was placed or the character is of another class. Without a battle
// manager or a card template the character is returned with no card.
CharacterEntity* GamePlayFormation::WithStatsCard(BaseCharacterEntity* placed) {
    auto* character = dynamic_cast<CharacterEntity*>(placed);
    const GamePlayManager* manager = CastedManager();
    if (character && manager && manager->uiCharacterStatsTemplate) {
        CharacterStatsView& stats = manager->uiCharacterStatsTemplate.Create(manager->uiCharacterStatsContainer.Get());
        stats.Self().SetLocalScale(Vec3(1));
        stats.character = character;
        character->uiCharacterStats = &stats;
    }
    return character;
}

std::vector<CharacterEntity*> GamePlayFormation::Combatants() const {
    std::vector<CharacterEntity*> all;
    // An empty slot fails the cast just as a character of another class does, so the result holds
    // no null.
    for (const auto& [position, character] : Characters())
        if (auto* combatant = dynamic_cast<CharacterEntity*>(character.Get()))
            all.push_back(combatant);
    return all;
}

std::vector<CharacterEntity*> GamePlayFormation::Living() const {
    auto living = Combatants();
    // Erasing keeps the order, so the living are still sorted by position.
    std::erase_if(living, [](const CharacterEntity* character) { return !character->IsAlive(); });
    return living;
}

int GamePlayFormation::CountDeadCharacters() const {
    // Combatants counts the fallen too: with 5 placed and 3 alive the result is 2.
    return static_cast<int>(Combatants().size() - Living().size());
}

void GamePlayFormation::Revive() {
    for (CharacterEntity* character : Combatants())
        character->Revive();
}

void GamePlayFormation::SetActiveDeadCharacters(bool isActive) {
    for (CharacterEntity* character : Combatants())
        if (!character->IsAlive())
            character->Self().SetActive(isActive);
}

void GamePlayFormation::SetCharactersSelectable(bool selectable) {
    for (CharacterEntity* character : Combatants())
        character->selectable = selectable;
}

void GamePlayFormation::SetForcePlayMoving(bool value) {
    for (CharacterEntity* character : Combatants())
        character->forcePlayMoving = value;
}

RoutineHandle GamePlayFormation::MoveCharactersToFormation(bool stillForceMoving) {
    return Start(MoveCharactersToFormationRoutine(stillForceMoving));
}

Routine GamePlayFormation::MoveCharactersToFormationRoutine(bool stillForceMoving) {
    SetForcePlayMoving(stillForceMoving);
    for (CharacterEntity* character : Combatants())
        character->MoveTo(character->Container()->Position(), CastedManager()->formationMoveSpeed);
    // The wait comes before the first check, so at least one frame passes even if everybody is in
    // place. Combatants is read again each frame, so a character that was taken off the side no
    // longer holds up the walk.
    do
        co_await NextFrame();
    while (std::ranges::any_of(Combatants(), &CharacterEntity::IsMovingToTarget));
}

RoutineHandle GamePlayFormation::ForceCharactersPlayMoving(float duration) {
    return Start(ForceCharactersPlayMovingRoutine(duration));
}

// The flag ends as false whatever it was before, so this also stops the running on the spot that
// MoveCharactersToFormation(true) leaves behind.
Routine GamePlayFormation::ForceCharactersPlayMovingRoutine(float duration) {
    SetForcePlayMoving(true);
    co_await Seconds(duration);
    SetForcePlayMoving(false);
}

std::optional<Quat> GamePlayFormation::TryGetHeadingToFoeRotation() const {
    if (!foeFormation)
        return {};
    // Measured from side to side, not between combatants, so the whole side shares one heading.
    return Facing(foeFormation->Self().Position() - Self().Position());
}

}  // namespace quarn
