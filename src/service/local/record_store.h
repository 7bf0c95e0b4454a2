// What the local rules need of a database: records found by their fields, and changes that are whole or absent.
#pragma once

#include <functional>
#include <tuple>

#include "core/records/records.h"
#include "service/local/record_set.h"
#include "service/local/store_error.h"

namespace quarn {

/// Every method throws `StoreError` when the file fails. What is found is a copy; nothing is stored until it is
/// updated.
class RecordStore {
public:
    template <class Record>
    using List = std::vector<std::shared_ptr<Record>>;

    virtual ~RecordStore() = default;

    /// Commits what `work` wrote, with one sync; if it throws, nothing of it stays.
    virtual void InTransaction(const std::function<void()>& work) = 0;
    virtual bool SameText(const std::string& a, const std::string& b) const = 0;

    template <class Record>
    List<Record> FindAll(const Conditions& conditions) {
        return SetOf<Record>()->Find(conditions, Pick::All);
    }
    template <class Record>
    std::shared_ptr<Record> FindOne(const Conditions& conditions, Pick pick = Pick::First) {
        const auto found = SetOf<Record>()->Find(conditions, pick);
        return found.empty() ? nullptr : found.front();
    }
    template <class Record>
    std::shared_ptr<Record> FindById(const std::string& id) {
        return FindOne<Record>({{"id", id}});
    }

    template <class Record>
    bool Contains(const std::string& id) {
        return SetOf<Record>()->Contains(id);
    }

    /// Fails when the key is taken.
    template <class Record>
    void Insert(const Record& record) {
        SetOf<Record>()->Insert(record);
    }
    /// Does nothing when the record is not stored.
    template <class Record>
    void Update(const Record& record) {
        SetOf<Record>()->Update(record);
    }
    template <class Record>
    void Delete(const Conditions& conditions) {
        SetOf<Record>()->Delete(conditions);
    }

    // All that a player has of a kind.
    List<PlayerAchievement> GetPlayerAchievements(const std::string& playerId);
    List<PlayerAuth> GetPlayerAuths(const std::string& playerId);
    List<PlayerItem> GetPlayerItems(const std::string& playerId);
    List<PlayerCurrency> GetPlayerCurrencies(const std::string& playerId);
    List<PlayerStamina> GetPlayerStaminas(const std::string& playerId);
    List<PlayerFormation> GetPlayerFormations(const std::string& playerId);
    List<PlayerUnlockItem> GetPlayerUnlockItems(const std::string& playerId);
    List<PlayerClearStage> GetPlayerClearStages(const std::string& playerId);

    // One record, or null.
    std::shared_ptr<PlayerAchievement> GetPlayerAchievement(const std::string& playerId, const std::string& dataId);
    std::shared_ptr<PlayerBattle> GetPlayerBattleBySession(const std::string& playerId, const std::string& session);
    /// Whoever owns it.
    std::shared_ptr<PlayerItem> GetPlayerItemById(const std::string& id);
    std::shared_ptr<PlayerItem> GetPlayerItemByEquipper(const std::string& playerId, const std::string& equipItemId,
                                                        const std::string& equipPosition);

    /// Gives the stack its id.
    void QueryCreatePlayerItem(PlayerItem& stack);
    void QueryUpdatePlayerItem(const PlayerItem& stack) { Update(stack); }
    void QueryCreatePlayerAchievement(const PlayerAchievement& record) { Insert(record); }
    void QueryUpdatePlayerAchievement(const PlayerAchievement& record) { Update(record); }

protected:
    /// A store fills in all ten when it opens.
    template <class Record>
    std::unique_ptr<RecordSet<Record>>& SetOf() {
        return std::get<std::unique_ptr<RecordSet<Record>>>(sets);
    }

private:
    template <class... Records>
    using Sets = std::tuple<std::unique_ptr<RecordSet<Records>>...>;

    Sets<Player, PlayerItem, PlayerAchievement, PlayerAuth, PlayerCurrency, PlayerStamina, PlayerFormation,
         PlayerUnlockItem, PlayerClearStage, PlayerBattle>
        sets;
};

}  // namespace quarn
