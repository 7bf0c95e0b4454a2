// Putting equipment on and taking it off. Who wears a piece is stored on the piece alone.
#include <algorithm>

#include "core/definitions/equipment_item.h"
#include "service/local/inventory.h"
#include "service/local/local_game_service.h"

namespace quarn {
namespace {

// Writes the wearer and the position together and lists the piece in the answer. Two empty strings
// mean that nobody wears it, so taking off and putting on share this one path.
void Place(RecordStore& store, const std::shared_ptr<PlayerItem>& piece, const std::string& wearerId,
           const std::string& position, ItemResult& result) {
    piece->equipItemId = wearerId;
    piece->equipPosition = position;
    store.QueryUpdatePlayerItem(*piece);
    result.updateItems.push_back(piece);
}

}  // namespace

void LocalGameService::DoEquipItem(const Credentials& login, const std::string& characterId,
                                   const std::string& equipmentId, const std::string& equipPosition,
                                   OnFinish<ItemResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        Inventory inventory(*store, player.id);
        const auto character = inventory.FindItem(characterId);
        const auto piece = inventory.FindItem(equipmentId);
        // `FindItem` also gives null for another player's item, so this check covers ownership of
        // both the character and the piece.
        if (!character || !piece)
            return Failure<ItemResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA);
        if (!character->CharacterData() || !piece->EquipmentData())
            return Failure<ItemResult>(GameServiceErrorCode::INVALID_ITEM_DATA);
        if (std::ranges::count(piece->EquipmentData()->equippablePositions, equipPosition) == 0)
            return Failure<ItemResult>(GameServiceErrorCode::INVALID_EQUIP_POSITION);

        ItemResult result;
        // A position holds one piece, so the one worn there comes off first. The lookup has to
        // precede the second `Place`, since afterwards it could find the new piece itself.
        if (const auto worn = store->GetPlayerItemByEquipper(player.id, character->id, equipPosition))
            Place(*store, worn, "", "", result);
        // This overwrites any earlier wearer, so a piece moves from one character to another
        // without a separate step.
        Place(*store, piece, character->id, equipPosition, result);
        return result;
    });
}

void LocalGameService::DoUnEquipItem(const Credentials& login, const std::string& equipmentId,
                                     OnFinish<ItemResult> onFinish) {
    Answer(login, onFinish, [&](Player& player) {
        const auto piece = Inventory(*store, player.id).FindItem(equipmentId);
        if (!piece)
            return Failure<ItemResult>(GameServiceErrorCode::INVALID_PLAYER_ITEM_DATA);

        ItemResult result;
        // A piece that nobody wears is accepted too: the same empty values are written again and
        // the operation succeeds.
        Place(*store, piece, "", "", result);
        return result;
    });
}

}  // namespace quarn
