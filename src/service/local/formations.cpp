// Choosing a formation and placing characters in its slots.
#include "core/definitions/game_database.h"
#include "service/local/local_game_service.h"

namespace quarn {

void LocalGameService::DoSelectFormation(const Credentials& login, const std::string& formationName,
                                         EFormationType formationType, OnFinish<PlayerResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        // The name is checked against the game's definitions before it is stored, so a selection
        // cannot name an undefined formation.
        if (!Database().Formations().Contains(formationName))
            return Failure<PlayerResult>(GameServiceErrorCode::INVALID_FORMATION_DATA);

        if (formationType == EFormationType::Stage)
            player.selectedFormation = formationName;
        else if (formationType == EFormationType::Arena)
            player.selectedArenaFormation = formationName;
        store->Update(player);
        return PlayerResult{.player = player.Clone()};
    });
}

void LocalGameService::DoSetFormation(const Credentials& login, const std::string& characterId,
                                      const std::string& formationName, int position,
                                      OnFinish<FormationListResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        // This lookup goes by id alone, unlike `Inventory::FindItem`, so the owner has to be
        // compared here. When no item is found the id is passed on as it came, which lets an empty
        // id through to clear a slot.
        const auto item = store->GetPlayerItemById(characterId);
        if (item && item->playerId != player.id)
            return Failure<FormationListResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA);
        if (item && !item->CharacterData())
            return Failure<FormationListResult>(GameServiceErrorCode::INVALID_ITEM_DATA);

        HelperSetFormation(player.id, item ? item->id : characterId, formationName, position);
        return FormationListResult{.list = store->GetPlayerFormations(player.id)};
    });
}

// With A in slot 1 and B in slot 2, placing A in slot 2 moves B to slot 1. If slot 2 was empty,
// slot 1 becomes empty instead. An empty `characterId` only clears the given slot.
void LocalGameService::HelperSetFormation(const std::string& playerId, const std::string& characterId,
                                          const std::string& formationName, int position) {
    const PlayerFormation placed{
        .playerId = playerId, .dataId = formationName, .position = position, .itemId = characterId};
    const auto target = store->FindById<PlayerFormation>(placed.Id());

    // A character who is in the formation already swaps places with whoever holds the slot.
    if (!characterId.empty()) {
        // This search is skipped for an empty id, because it would match any slot that was emptied
        // before and move the target's character there.
        const auto oldSlot = store->FindOne<PlayerFormation>(
            {{"playerId", playerId}, {"dataId", formationName}, {"itemId", characterId}},
            differences.movesFromLastSlot ? Pick::Last : Pick::First);
        if (oldSlot) {
            // The emptied slot keeps its record with a blank `itemId`. If the character already
            // stands in the target slot, both records are the same one and it keeps its character.
            oldSlot->itemId = target ? target->itemId : "";
            store->Update(*oldSlot);
        }
    }

    if (target) {
        target->itemId = characterId;
        store->Update(*target);
    } else {
        // A slot gets its record the first time it is set; from then on it is updated.
        store->Insert(placed);
    }
}

}  // namespace quarn
