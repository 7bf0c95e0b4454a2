/*
 * Turns the lookups that the local rules need into field conditions for the record sets of the
 * open back-end. A list getter answers an empty list when nothing matches, a getter of one record
 * answers null. The field names are plain text that the compiler cannot check, so renaming a field
 * means changing it here too.
 */
#include "service/local/record_store.h"

#include "engine/platform/platform.h"

namespace quarn {

RecordStore::List<PlayerAchievement> RecordStore::GetPlayerAchievements(const std::string& playerId) {
    return FindAll<PlayerAchievement>({{"playerId", playerId}});
}

RecordStore::List<PlayerAuth> RecordStore::GetPlayerAuths(const std::string& playerId) {
    return FindAll<PlayerAuth>({{"playerId", playerId}});
}

RecordStore::List<PlayerItem> RecordStore::GetPlayerItems(const std::string& playerId) {
    return FindAll<PlayerItem>({{"playerId", playerId}});
}

RecordStore::List<PlayerCurrency> RecordStore::GetPlayerCurrencies(const std::string& playerId) {
    return FindAll<PlayerCurrency>({{"playerId", playerId}});
}

RecordStore::List<PlayerStamina> RecordStore::GetPlayerStaminas(const std::string& playerId) {
    return FindAll<PlayerStamina>({{"playerId", playerId}});
}

RecordStore::List<PlayerFormation> RecordStore::GetPlayerFormations(const std::string& playerId) {
    return FindAll<PlayerFormation>({{"playerId", playerId}});
}

RecordStore::List<PlayerUnlockItem> RecordStore::GetPlayerUnlockItems(const std::string& playerId) {
    return FindAll<PlayerUnlockItem>({{"playerId", playerId}});
}

RecordStore::List<PlayerClearStage> RecordStore::GetPlayerClearStages(const std::string& playerId) {
    return FindAll<PlayerClearStage>({{"playerId", playerId}});
}

std::shared_ptr<PlayerAchievement> RecordStore::GetPlayerAchievement(const std::string& playerId,
                                                                     const std::string& dataId) {
    // The id is derived from the player and the achievement, so one lookup by id replaces a search
    // by two fields.
    return FindById<PlayerAchievement>(PlayerAchievement::GetId(playerId, dataId));
}

std::shared_ptr<PlayerBattle> RecordStore::GetPlayerBattleBySession(const std::string& playerId,
                                                                    const std::string& session) {
    // Finished battles stay for good, and the one that is looked for is among the newest.
    return FindOne<PlayerBattle>({{"playerId", playerId}, {"session", session}}, Pick::Last);
}

// No player is part of the search, so a rule that acts for one player has to compare `playerId`
// itself.
std::shared_ptr<PlayerItem> RecordStore::GetPlayerItemById(const std::string& id) {
    return FindById<PlayerItem>(id);
}

std::shared_ptr<PlayerItem> RecordStore::GetPlayerItemByEquipper(const std::string& playerId,
                                                                 const std::string& equipItemId,
                                                                 const std::string& equipPosition) {
    // Should two items ever hold the same position, the one stored first is answered.
    return FindOne<PlayerItem>(
        {{"playerId", playerId}, {"equipItemId", equipItemId}, {"equipPosition", equipPosition}});
}

void RecordStore::QueryCreatePlayerItem(PlayerItem& stack) {
    // The id is written into the caller's object, replacing any it had, so that the caller can go
    // on to report or update the same record.
    stack.id = Platform::NewRecordGuid();
    Insert(stack);
}

}  // namespace quarn
