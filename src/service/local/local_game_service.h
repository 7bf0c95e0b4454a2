// The rules of the offline game, once, for both local back-ends. They are split by topic over the files beside this
// one.
#pragma once

#include <memory>

#include "core/records/records.h"
#include "service/base_game_service.h"
#include "service/local/back_end_differences.h"
#include "service/local/record_store.h"

namespace quarn {

// Forward declarations are enough here, because this header names both types only by reference; a
// file that calls into them includes their definitions itself.
class Inventory;
class LootBox;

/// Each operation is one transaction. A rule that refuses keeps what was written before its check; a failure of the
/// store keeps nothing and answers "ERROR_UNKNOW".
class LocalGameService : public BaseGameService {
public:
    /// The save file. A relative path, and on a phone any path, lies in the data folder.
    std::string dbPath;

    static void Describe(Schema<LocalGameService>& schema);
    // The save is opened from this hook and not from the constructor, because `OpenStore` is pure
    // virtual here and cannot reach the back-end's version while this base is still being
    // constructed.
    void OnCreate() override { Open(); }

    // `Store` throws for as long as there is a problem to report, so ask here first wherever an
    // exception would be unwelcome.
    std::string SaveProblem() override;
    // The answer does not depend on the state of the save: it is true even while `SaveProblem` has
    // something to report, so it is no promise that a grant will be stored.
    bool CanGrantRewards() const override { return true; }
    void GrantTogether(const std::function<void()>& grants) override;

    /// Throws `StoreError` while there is a `SaveProblem`.
    RecordStore& Store();

protected:
    // Only a derived back-end can call this. The differences are kept as a constant copy, so the
    // argument may be a temporary.
    LocalGameService(std::string defaultPath, const BackEndDifferences& differences);

    /// Throws `StoreError`.
    virtual std::unique_ptr<RecordStore> OpenStore(const std::string& path) const = 0;

    void DoGetServiceTime(OnFinish<ServiceTimeResult> onFinish) override;

    // This and the next three operations take neither credentials nor a callback, so the caller
    // learns nothing from them about the outcome.
    void DoOpenHardCurrentRewerd(int value) override;
    void DoOpenSoftCurrentRewerd(int value) override;
    void DoOpenItemRewerd(const LootBoxReward& reward) override;
    void DoOpenItemRewerd2(const std::vector<ItemAmount>& rewards) override;

    void DoRegister(const std::string& username, const std::string& password, OnFinish<PlayerResult> onFinish) override;
    void DoLogin(const std::string& username, const std::string& password, OnFinish<PlayerResult> onFinish) override;
    void DoRegisterOrLogin(const std::string& username, const std::string& password,
                           OnFinish<PlayerResult> onFinish) override;
    void DoGuestLogin(const std::string& deviceId, OnFinish<PlayerResult> onFinish) override;
    void DoValidateLoginToken(const Credentials& login, bool refreshToken, OnFinish<PlayerResult> onFinish) override;
    void DoSetProfileName(const Credentials& login, const std::string& profileName,
                          OnFinish<PlayerResult> onFinish) override;

    void DoLevelUpItem(const Credentials& login, const std::string& itemId, const ItemCounts& materials,
                       OnFinish<ItemResult> onFinish) override;
    void DoEvolveItem(const Credentials& login, const std::string& itemId, const ItemCounts& materials,
                      OnFinish<ItemResult> onFinish) override;
    void DoSellItems(const Credentials& login, const ItemCounts& items, OnFinish<ItemResult> onFinish) override;
    void DoEquipItem(const Credentials& login, const std::string& characterId, const std::string& equipmentId,
                     const std::string& equipPosition, OnFinish<ItemResult> onFinish) override;
    // Only the equipment is named, because its `PlayerItem` record itself carries `equipItemId`
    // and `equipPosition`, the fields by which `GetPlayerItemByEquipper` searches.
    void DoUnEquipItem(const Credentials& login, const std::string& equipmentId,
                       OnFinish<ItemResult> onFinish) override;

    void DoSelectFormation(const Credentials& login, const std::string& formationName, EFormationType formationType,
                           OnFinish<PlayerResult> onFinish) override;
    void DoSetFormation(const Credentials& login, const std::string& characterId, const std::string& formationName,
                        int position, OnFinish<FormationListResult> onFinish) override;

    void DoStartStage(const Credentials& login, const std::string& stageDataId,
                      OnFinish<StartStageResult> onFinish) override;
    // `session` names the battle that the start opened. Starting another battle of the same type
    // drops the open ones, so after two starts in a row only the second session can still be
    // finished; a duel and a stage do not displace each other.
    void DoFinishStage(const Credentials& login, const std::string& session, EBattleResult battleResult,
                       int deadCharacters, OnFinish<FinishStageResult> onFinish) override;
    void DoReviveCharacters(const Credentials& login, OnFinish<CurrencyResult> onFinish) override;
    void DoStartDuel(const Credentials& login, const std::string& targetPlayerId,
                     OnFinish<StartDuelResult> onFinish) override;
    void DoFinishDuel(const Credentials& login, const std::string& session, EBattleResult battleResult,
                      int deadCharacters, OnFinish<FinishDuelResult> onFinish) override;

    void DoGetAuthList(const Credentials& login, OnFinish<AuthListResult> onFinish) override;
    void DoGetItemList(const Credentials& login, OnFinish<ItemListResult> onFinish) override;
    void DoGetCurrencyList(const Credentials& login, OnFinish<CurrencyListResult> onFinish) override;
    void DoGetStaminaList(const Credentials& login, OnFinish<StaminaListResult> onFinish) override;
    void DoGetFormationList(const Credentials& login, OnFinish<FormationListResult> onFinish) override;
    void DoGetUnlockItemList(const Credentials& login, OnFinish<UnlockItemListResult> onFinish) override;
    void DoGetClearStageList(const Credentials& login, OnFinish<ClearStageListResult> onFinish) override;
    void DoGetAchievementList(const Credentials& login, OnFinish<AchievementListResult> onFinish) override;
    // No player is known here, so the answer cannot be fitted to one. That agrees with the claims
    // of one-time boxes, which are kept per device.
    void DoGetAvailableLootBoxList(OnFinish<AvailableLootBoxListResult> onFinish) override;
    void DoGetAvailableIapPackageList(OnFinish<AvailableIapPackageListResult> onFinish) override;

    // A `packIndex` outside the box's packs opens the first pack and is not refused; an unknown
    // box, or one without packs, is answered with `INVALID_LOOT_BOX_DATA`. A one-time box that is
    // already claimed costs nothing and gives nothing.
    void DoOpenLootBox(const Credentials& login, const std::string& lootBoxDataId, int packIndex,
                       OnFinish<ItemResult> onFinish) override;
    void DoOpenIapPackage_iOS(const Credentials& login, const std::string& iapPackageDataId, const std::string& receipt,
                              OnFinish<ItemResult> onFinish) override;
    void DoOpenIapPackage_Android(const Credentials& login, const std::string& iapPackageDataId,
                                  const std::string& data, const std::string& signature,
                                  OnFinish<ItemResult> onFinish) override;
    void DoEarnAchievementReward(const Credentials& login, const std::string& achievementId,
                                 OnFinish<EarnAchievementResult> onFinish) override;

    void DoGetHelperList(const Credentials& login, OnFinish<FriendListResult> onFinish) override;
    void DoArenaGetOpponentList(const Credentials& login, OnFinish<FriendListResult> onFinish) override;
    void DoGetFriendList(const Credentials& login, OnFinish<FriendListResult> onFinish) override;
    void DoGetFriendRequestList(const Credentials& login, OnFinish<FriendListResult> onFinish) override;
    void DoFindUser(const Credentials& login, const std::string& displayName,
                    OnFinish<FriendListResult> onFinish) override;
    void DoFriendRequest(const Credentials& login, const std::string& targetPlayerId,
                         OnFinish<GameServiceResult> onFinish) override;
    void DoFriendAccept(const Credentials& login, const std::string& targetPlayerId,
                        OnFinish<GameServiceResult> onFinish) override;
    void DoFriendDecline(const Credentials& login, const std::string& targetPlayerId,
                         OnFinish<GameServiceResult> onFinish) override;
    void DoFriendDelete(const Credentials& login, const std::string& targetPlayerId,
                        OnFinish<GameServiceResult> onFinish) override;

private:
    // The frame of every operation.
    void Open();
    /// Commits `work` and then runs what it has put into `afterCommit`. False, with a log line, when it has failed.
    bool Transact(const std::function<void()>& work);
    // Null means that the login is not accepted, and `Answer` turns it into `INVALID_LOGIN_TOKEN`.
    // It reads the store, so it belongs inside a transaction, where `Answer` calls it.
    std::shared_ptr<Player> GetPlayerByLoginToken(const Credentials& login);

    // Runs `rule` inside `Transact` and calls `onFinish` once with the outcome. A refusal travels
    // as an ordinary return value, so `Transact` cannot tell it from a success and commits what
    // was written; to undo the writes, a rule has to throw.
    template <class Result, class Rule>
    void Answer(const OnFinish<Result>& onFinish, Rule rule) {
        // `Transact` takes work that returns nothing, so the answer is carried out of the lambda
        // through this variable, and every `Result` has to be default-constructible.
        Result result;
        // The commit comes after the rule has returned, so `result` may already hold a success
        // when the store fails. It is replaced as a whole, so that the caller never hears of goods
        // that were not saved.
        if (!Transact([&] { result = rule(); }))
            result = Failure<Result>(GameServiceErrorCode::UNKNOW);
        // The transaction of this call has ended and the work in `afterCommit` has run, so the
        // callback finds the caches up to date and may start another operation.
        onFinish(result);
    }

    /// Checks the login first, and hands the rule the stored player.
    template <class Result, class Rule>
    void Answer(const Credentials& login, const OnFinish<Result>& onFinish, Rule rule) {
        // The login is checked in the same transaction in which the rule then runs. Capturing by
        // reference is sound because the other overload calls this lambda before it returns and
        // keeps no copy of it.
        Answer(onFinish, [&] {
            // The pointer is constant but the player is not: a rule may change its copy, and
            // nothing of that is stored until the rule updates the record.
            const auto player = GetPlayerByLoginToken(login);
            return player ? rule(*player) : Failure<Result>(GameServiceErrorCode::INVALID_LOGIN_TOKEN);
        });
    }

    // accounts.cpp
    std::shared_ptr<PlayerAuth> FindCredential(const char* type, const std::string& username);
    bool IsPlayerWithUsernameFound(const char* type, const std::string& username);
    // The type goes along with the name through these helpers down to `FindCredential`, so a name
    // is looked up within one kind of credential.
    PlayerResult RegisterAs(const char* type, const std::string& username, const std::string& password);
    PlayerResult LoginAs(const char* type, const std::string& username, const std::string& password);
    PlayerResult RegisterOrLoginAs(const char* type, const std::string& username, const std::string& password);
    std::shared_ptr<Player> TryGetPlayer(const char* type, const std::string& username, const std::string& password);
    void UpdatePlayerLoginToken(Player& player);
    /// Ends every login: the staminas recover for the time that the player was away.
    PlayerResult Welcome(const Player& player);
    std::shared_ptr<Player> InsertNewPlayer(const char* type, const std::string& username, const std::string& password);
    /// Starts the player afresh, stored or not. Credentials, purchased currency, achievements and battles stay.
    void SetNewPlayerData(Player& player);

    // lists.cpp
    template <class Record>
    using OnList = std::type_identity_t<OnFinish<ListResult<std::shared_ptr<Record>>>>;
    // `read` is a `RecordStore` getter that needs nothing but the player's id, such as
    // `&RecordStore::GetPlayerItems`. `Record` is deduced from it alone: `OnList` keeps `onFinish`
    // out of the deduction, so that a lambda can be passed there as well.
    template <class Record>
    void AnswerList(const Credentials& login, RecordStore::List<Record> (RecordStore::*read)(const std::string&),
                    const OnList<Record>& onFinish);

    // friends.cpp
    template <class Result>
    void AnswerEmpty(const Credentials& login, const OnFinish<Result>& onFinish);

    // formations.cpp
    void HelperSetFormation(const std::string& playerId, const std::string& characterId,
                            const std::string& formationName, int position);

    // battles.cpp
    /// Drops the player's open battles of that type, even if the cost then cannot be paid, and opens a new one.
    StartStageResult StartBattle(const Player& player, EBattleType type, const std::string& dataId, StaminaKind kind,
                                 int cost);
    // A session alone does not tell whether a battle is of the wanted type or still open: finished
    // battles stay stored, and `GetPlayerBattleBySession` matches those too.
    std::shared_ptr<PlayerBattle> FindOpenBattle(const Player& player, EBattleType type, const std::string& session);
    /// Answers the rating.
    int EndBattle(PlayerBattle& battle, EBattleResult battleResult, int deadCharacters);

    // stages.cpp
    void ShareCharacterExp(const Player& player, int exp, FinishStageResult& result);
    std::shared_ptr<PlayerClearStage> HelperClearStage(const std::string& playerId, const std::string& dataId,
                                                       int grade);

    // shop.cpp
    void GiveBoxStamina(const Player& player, const LootBox& box, ItemResult& result);
    void GiveResearchMaterial(int amount);
    // Both platforms' purchases end here, after their receipt, data and signature have been
    // dropped. It charges no currency, gives the package's currencies and items, and marks a
    // limited package as claimed.
    void DoOpenIAPPackage(const Credentials& login, const std::string& iapPackageDataId,
                          const OnFinish<ItemResult>& onFinish);
    void MarkClaimed(const std::string& settingsKey);

    // grants.cpp
    void Grant(const std::function<void(Inventory&, InventoryChanges&)>& give);

    // Fixed for the life of the service. A rule asks it where the back-ends answer differently, as
    // `GiveBoxStamina` does to choose how the new stamina reaches the cache.
    const BackEndDifferences differences;
    // Rules dereference this without a check and lend it to an `Inventory` or `StaminaPools` for
    // the length of an operation, so it has to be set before a rule runs and must not be replaced
    // during one.
    std::unique_ptr<RecordStore> store;
    std::string saveProblem;
    /// Changes to the caches and the settings, which wait until the save has taken the operation.
    std::vector<std::function<void()>> afterCommit;
    /// A transaction of grants is open, and further grants join it.
    bool isGranting = false;
};

}  // namespace quarn
