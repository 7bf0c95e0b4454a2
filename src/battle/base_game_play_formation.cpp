/*
 * Fills a row of slot objects with characters created from the models of player items.
 * SetFormationCharacters takes the items from the player's selected formation and the helper,
 * SetCharacters from a list, and both clear the row first. Each item then ends in Place, which
 * empties the slot, creates the model under it and records the character by position.
 */
#include "battle/base_game_play_formation.h"

#include "battle/base_game_play_manager.h"
#include "battle/combatants/base_character_entity.h"
#include "core/definitions/character_item.h"
#include "core/records/player.h"
#include "core/records/player_item.h"
#include "core/ui_library/transform_helpers.h"
#include "engine/content/schema.h"
#include "engine/platform/log.h"

namespace quarn {

void BaseGamePlayFormation::Describe(Schema<BaseGamePlayFormation>& schema) {
    schema.Field("containers", &BaseGamePlayFormation::containers);
    schema.Field("helperContainer", &BaseGamePlayFormation::helperContainer);
    schema.Action("SetFormationCharacters", &BaseGamePlayFormation::SetFormationCharacters);
}

Ref<BaseGamePlayManager> BaseGamePlayFormation::Manager() {
    return BaseGamePlayManager::Singleton();
}

void BaseGamePlayFormation::SetFormationCharacters(EBattleType battleType) {
    ClearCharacters();
    // SelectedSlots leaves out slots without an item, so their containers stay empty after the
    // clearing.
    for (const auto& slot : BaseGamePlayManager::SelectedSlots(battleType))
        SetCharacter(slot->position, PlayerItem::FindData(slot->itemId));

    if (const auto& helper = BaseGamePlayManager::Helper()) {
        // The helper comes as a Player, not as an item, so an item is made up that carries just a
        // fixed id, the main character and its experience.
        auto item = std::make_shared<PlayerItem>();
        item->id = "_Helper";
        item->dataId = helper->mainCharacter;
        item->exp = helper->mainCharacterExp;
        SetHelperCharacter(std::move(item));
    }
}

void BaseGamePlayFormation::SetCharacters(const std::vector<std::shared_ptr<PlayerItem>>& items) {
    ClearCharacters();
    for (int position = 0; position < std::ssize(items); ++position)
        SetCharacter(position, items[position]);
}

BaseCharacterEntity* BaseGamePlayFormation::SetCharacter(int position, std::shared_ptr<PlayerItem> item) {
    // With three containers, positions 0 to 2 pass and -1 or 3 are refused, so a list that is too
    // long loses its tail.
    if (position < 0 || position >= std::ssize(containers))
        return nullptr;
    return Place(position, *containers[position], std::move(item));
}

BaseCharacterEntity* BaseGamePlayFormation::SetHelperCharacter(std::shared_ptr<PlayerItem> item) {
    if (!helperContainer)
        return nullptr;
    // With containers at 0 to 4 the helper gets 5, a key that SetCharacter can never use.
    return Place(static_cast<int>(containers.size()), *helperContainer, std::move(item));
}

BaseCharacterEntity* BaseGamePlayFormation::Place(int position, Object& slot, std::shared_ptr<PlayerItem> item) {
    // The item and its model are tested before the slot is emptied, so a refused item leaves
    // whoever stands there in place.
    const CharacterItem* definition = item ? item->CharacterData() : nullptr;
    if (!definition)
        return nullptr;
    if (!definition->model) {
        Log::Warning("Character's model is empty, this MUST be set");
        return nullptr;
    }

    TransformHelpers::RemoveAllChildren(slot);
    BaseCharacterEntity& character = definition->model.Create(&slot);
    character.SetFormation(this, position, &slot);
    character.SetItem(std::move(item));
    characters[position] = &character;
    return &character;
}

void BaseGamePlayFormation::ClearCharacters() {
    for (const Ref<Object>& slot : containers)
        TransformHelpers::RemoveAllChildren(*slot);
    if (helperContainer)
        TransformHelpers::RemoveAllChildren(*helperContainer);
    // The map must be emptied along with the slots, or Characters() would still list characters
    // that were removed.
    characters.clear();
}

}  // namespace quarn
