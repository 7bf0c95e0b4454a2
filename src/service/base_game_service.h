// The one door through which the game reads and changes a player's records. A back-end derives from it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/definitions/formation.h"
#include "core/definitions/item_amount.h"
#include "core/records/player_battle.h"
#include "engine/scene/component.h"
#include "service/results.h"

namespace quarn {

// A declaration is enough here, because the header only passes the reward by reference.
struct LootBoxReward;

/// Item ids with a count each, in the order in which they are to be used.
using ItemCounts = std::vector<std::pair<std::string, int>>;

/// Each call raises `onServiceStart`, then `onServiceFinish`, then runs one of its two callbacks. A local back-end does
/// all that before the call returns and the web back-end frames later, so wrap the callbacks with `TiedTo`.
class BaseGameService : public Component {
public:
    // The result comes by reference, so a callback that needs it after returning has to copy it.
    template <class Result>
    using OnSuccess = std::function<void(const Result&)>;
    using OnError = std::function<void(const std::string& code)>;

    static constexpr const char* AUTH_NORMAL = "NORMAL";
    static constexpr const char* AUTH_GUEST = "GUEST";

    // The clock poll raises neither of these two events, so it runs unnoticed by whatever listens
    // to them.
    Event<> onServiceStart;
    Event<> onServiceFinish;

    static void Describe(Schema<BaseGameService>& schema);
    // Runs the clock poll. A back-end that overrides it has to call this version as well, or the
    // offset is no longer refreshed.
    void OnFrame() override;

    /// Why the saved game cannot be used, as a text for the player; empty when all is well. While there is such a
    /// problem every call that needs the file answers "ERROR_UNKNOW", and the file is left alone.
    virtual std::string SaveProblem() { return {}; }

    // The clock, in seconds since 1970-01-01 UTC.
    std::int64_t Timestamp() const;
    /// The back-end's clock minus this device's.
    std::int64_t ServiceTimeOffset() const { return serviceTimeOffset; }
    // Asks for the back-end's time and updates the offset when the answer arrives, which may be
    // after this returns. It has no callback, and a failure is not reported.
    void GetServiceTime();

    // The remembered login, which `ValidateLoginToken` sends.
    void SetPrefsLogin(const std::string& playerId, const std::string& loginToken);
    // The id last given to SetPrefsLogin, and empty after Logout. It can name a player before
    // there is a current one.
    std::string GetPrefsPlayerId() const;
    // This is the stored token; the current player carries its own in `loginToken`, and that one
    // goes into the credentials of ordinary calls.
    std::string GetPrefsLoginToken() const;
    /// Calls that are still open run neither of their callbacks.
    void Logout(const std::function<void()>& onLogout = {});

    /// Whether the four grants do anything. Where they do not, the caller shows "ERROR_NOT_AVAILABLE" and keeps the
    /// claim.
    virtual bool CanGrantRewards() const = 0;
    // The grants pay the current player at once and update the caches themselves. They throw `std::runtime_error` when
    // the reward could not be stored, so mark a reward as paid only after the call.
    void OpenHardCurrentRewerd(int value) { DoOpenHardCurrentRewerd(value); }
    // Like the other grants it has no callback and raises no service event: returning means that
    // the reward is stored, and failure arrives as an exception.
    void OpenSoftCurrentRewerd(int value) { DoOpenSoftCurrentRewerd(value); }
    void OpenItemRewerd(const LootBoxReward& reward) { DoOpenItemRewerd(reward); }
    // Takes several rewards in one call. Use GrantTogether when separate grant calls must succeed
    // or fail as one.
    void OpenItemRewerd2(const std::vector<ItemAmount>& rewards) { DoOpenItemRewerd2(rewards); }
    /// Stores all the grants that `grants` makes, or throws and stores none, so that a second try pays nothing twice.
    virtual void GrantTogether(const std::function<void()>& grants) { grants(); }

    // Accounts.
    void Register(const std::string& username, const std::string& password, OnSuccess<PlayerResult> onSuccess = {},
                  OnError onError = {});
    // Both callbacks may be left out here and in the calls below. HandleResult tests them before
    // use, so a failure without an onError passes silently.
    void Login(const std::string& username, const std::string& password, OnSuccess<PlayerResult> onSuccess = {},
               OnError onError = {});
    // A single call as far as the events go, so the start and finish events are raised once, not
    // once for each attempt.
    void RegisterOrLogin(const std::string& username, const std::string& password,
                         OnSuccess<PlayerResult> onSuccess = {}, OnError onError = {});
    // The device id takes the place of a name and password.
    void GuestLogin(const std::string& deviceId, OnSuccess<PlayerResult> onSuccess = {}, OnError onError = {});
    // Uses the login from the preferences, which lets a session resume before there is a current
    // player.
    void ValidateLoginToken(bool refreshToken, OnSuccess<PlayerResult> onSuccess = {}, OnError onError = {});
    // The player is not a parameter: the back-end receives the current player's credentials, as in
    // the item, formation and battle calls that follow.
    void SetProfileName(const std::string& profileName, OnSuccess<PlayerResult> onSuccess = {}, OnError onError = {});

    // Items.
    void LevelUpItem(const std::string& itemId, const ItemCounts& materials, OnSuccess<ItemResult> onSuccess = {},
                     OnError onError = {});
    // The order of the materials matters: {{"a", 2}, {"b", 1}} offers two of a first and then one
    // of b.
    void EvolveItem(const std::string& itemId, const ItemCounts& materials, OnSuccess<ItemResult> onSuccess = {},
                    OnError onError = {});
    // Each entry carries a count, so a sale can name part of what the player holds.
    void SellItems(const ItemCounts& items, OnSuccess<ItemResult> onSuccess = {}, OnError onError = {});
    // Both ids are item ids of the player's own records, and the position is a text, not an index.
    void EquipItem(const std::string& characterId, const std::string& equipmentId, const std::string& equipPosition,
                   OnSuccess<ItemResult> onSuccess = {}, OnError onError = {});
    // The equipment's id is enough; neither the character nor the position has to be given.
    void UnEquipItem(const std::string& equipmentId, OnSuccess<ItemResult> onSuccess = {}, OnError onError = {});

    // Formations.
    void SelectFormation(const std::string& formationName, EFormationType formationType,
                         OnSuccess<PlayerResult> onSuccess = {}, OnError onError = {});
    // Answers with formations, whereas SelectFormation answers with the player: one changes what a
    // formation holds, the other which formation is in use.
    void SetFormation(const std::string& characterId, const std::string& formationName, int position,
                      OnSuccess<FormationListResult> onSuccess = {}, OnError onError = {});

    // Battles.
    void StartStage(const std::string& stageDataId, OnSuccess<StartStageResult> onSuccess = {}, OnError onError = {});
    // The stage is not named again, so the session has to identify the battle. The dead characters
    // are given as a number, without saying which they were.
    void FinishStage(const std::string& session, EBattleResult battleResult, int deadCharacters,
                     OnSuccess<FinishStageResult> onSuccess = {}, OnError onError = {});
    // Takes no session and no characters, and answers with a currency, so the caller has to bring
    // the characters back in the battle itself.
    void ReviveCharacters(OnSuccess<CurrencyResult> onSuccess = {}, OnError onError = {});
    // Expects the id of the opposing player, which the arena page takes from its selected entry.
    void StartDuel(const std::string& targetPlayerId, OnSuccess<StartDuelResult> onSuccess = {}, OnError onError = {});
    // As in FinishStage, the session stands for the battle, and the opponent is not repeated.
    void FinishDuel(const std::string& session, EBattleResult battleResult, int deadCharacters,
                    OnSuccess<FinishDuelResult> onSuccess = {}, OnError onError = {});

    // Lists.
    void GetAuthList(OnSuccess<AuthListResult> onSuccess = {}, OnError onError = {});
    void GetItemList(OnSuccess<ItemListResult> onSuccess = {}, OnError onError = {});
    void GetCurrencyList(OnSuccess<CurrencyListResult> onSuccess = {}, OnError onError = {});
    void GetStaminaList(OnSuccess<StaminaListResult> onSuccess = {}, OnError onError = {});
    void GetFormationList(OnSuccess<FormationListResult> onSuccess = {}, OnError onError = {});
    void GetUnlockItemList(OnSuccess<UnlockItemListResult> onSuccess = {}, OnError onError = {});
    void GetClearStageList(OnSuccess<ClearStageListResult> onSuccess = {}, OnError onError = {});
    void GetAchievementList(OnSuccess<AchievementListResult> onSuccess = {}, OnError onError = {});
    // This list and the next are requested from the back-end without credentials, so their answers
    // cannot depend on who is logged in.
    void GetAvailableLootBoxList(OnSuccess<AvailableLootBoxListResult> onSuccess = {}, OnError onError = {});
    void GetAvailableIapPackageList(OnSuccess<AvailableIapPackageListResult> onSuccess = {}, OnError onError = {});

    // Shop and achievements.
    void OpenLootBox(const std::string& lootBoxDataId, int packIndex, OnSuccess<ItemResult> onSuccess = {},
                     OnError onError = {});
    // The two stores supply different proofs of purchase: a single receipt here, a data text with
    // a separate signature for Android. That is why there are two calls.
    void OpenIapPackage_iOS(const std::string& iapPackageDataId, const std::string& receipt,
                            OnSuccess<ItemResult> onSuccess = {}, OnError onError = {});
    // Pass both texts on unchanged, since a signature holds only for the exact data that was
    // signed.
    void OpenIapPackage_Android(const std::string& iapPackageDataId, const std::string& data,
                                const std::string& signature, OnSuccess<ItemResult> onSuccess = {},
                                OnError onError = {});
    void EarnAchievementReward(const std::string& achievementId, OnSuccess<EarnAchievementResult> onSuccess = {},
                               OnError onError = {});

    // Other players.
    void GetHelperList(OnSuccess<FriendListResult> onSuccess = {}, OnError onError = {});
    // Helpers, opponents and search results share the friend list's result type, as all of them
    // are lists of other players.
    void GetArenaOpponentList(OnSuccess<FriendListResult> onSuccess = {}, OnError onError = {});
    void GetFriendList(OnSuccess<FriendListResult> onSuccess = {}, OnError onError = {});
    void GetFriendRequestList(OnSuccess<FriendListResult> onSuccess = {}, OnError onError = {});
    void FindUser(const std::string& displayName, OnSuccess<FriendListResult> onSuccess = {}, OnError onError = {});
    // The four friend actions answer with a plain result that has no list type, so a page that
    // shows friends has to request its list again to display the change.
    void FriendRequest(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess = {},
                       OnError onError = {});
    void FriendAccept(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess = {},
                      OnError onError = {});
    void FriendDecline(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess = {},
                       OnError onError = {});
    void FriendDelete(const std::string& targetPlayerId, OnSuccess<GameServiceResult> onSuccess = {},
                      OnError onError = {});

protected:
    /// A back-end calls it exactly once.
    template <class Result>
    using OnFinish = std::function<void(const Result&)>;

    /// Both are empty when nobody is logged in.
    struct Credentials {
        // The texts are copies, so a back-end may keep them across frames even if the current
        // player changes or logs out meanwhile.
        std::string playerId;
        std::string loginToken;
    };

    // Needs a matching HandleResult, which raises the finish event; without it the loading overlay
    // would have no signal to go away.
    void HandleServiceCall() { onServiceStart.Raise(); }
    /// The finish event comes first, so the loading overlay has gone when a callback opens a dialog.
    template <class Result>
    void HandleResult(const Result& result, const OnSuccess<Result>& onSuccess, const OnError& onError) {
        // Raised for success and failure alike, and before either callback, so a callback may
        // begin another call without its start event falling inside this one.
        onServiceFinish.Raise();
        // The two conditions exclude each other, so at most one callback runs. A successful result
        // with an empty onSuccess does not fall through to onError.
        if (result.Success() && onSuccess)
            onSuccess(result);
        else if (!result.Success() && onError)
            onError(result.error);
    }

    // Receives neither credentials nor the usual wrapped callback: GetServiceTime passes its own.
    // A failed result is acceptable and leaves the offset untouched.
    virtual void DoGetServiceTime(OnFinish<ServiceTimeResult> onFinish) = 0;

    // The four grants have no onFinish, so an implementation must have stored the reward by the
    // time it returns, and throw if it could not. A back-end that cannot grant still has to define
    // them, and says so through CanGrantRewards.
    virtual void DoOpenHardCurrentRewerd(int value) = 0;
    virtual void DoOpenSoftCurrentRewerd(int value) = 0;
    virtual void DoOpenItemRewerd(const LootBoxReward& reward) = 0;
    virtual void DoOpenItemRewerd2(const std::vector<ItemAmount>& rewards) = 0;

    // From here on each function is the back-end's half of the public call of similar name. It has
    // to run onFinish on failure too, because that raises the finish event and reports the error.
    virtual void DoRegister(const std::string& username, const std::string& password,
                            OnFinish<PlayerResult> onFinish) = 0;
    virtual void DoLogin(const std::string& username, const std::string& password, OnFinish<PlayerResult> onFinish) = 0;
    // Like the registration and login beside it, it gets no credentials, because its purpose is to
    // obtain them.
    virtual void DoRegisterOrLogin(const std::string& username, const std::string& password,
                                   OnFinish<PlayerResult> onFinish) = 0;
    virtual void DoGuestLogin(const std::string& deviceId, OnFinish<PlayerResult> onFinish) = 0;
    // Here login holds the remembered id and token, unlike in the functions below, where it holds
    // those of the current player.
    virtual void DoValidateLoginToken(const Credentials& login, bool refreshToken, OnFinish<PlayerResult> onFinish) = 0;
    // Both texts of login can be empty, so this and the functions after it have to cope with a
    // caller who is not logged in.
    virtual void DoSetProfileName(const Credentials& login, const std::string& profileName,
                                  OnFinish<PlayerResult> onFinish) = 0;

    // The pairs are to be consumed from the front, as their order is the caller's choice.
    virtual void DoLevelUpItem(const Credentials& login, const std::string& itemId, const ItemCounts& materials,
                               OnFinish<ItemResult> onFinish) = 0;
    virtual void DoEvolveItem(const Credentials& login, const std::string& itemId, const ItemCounts& materials,
                              OnFinish<ItemResult> onFinish) = 0;
    virtual void DoSellItems(const Credentials& login, const ItemCounts& items, OnFinish<ItemResult> onFinish) = 0;
    virtual void DoEquipItem(const Credentials& login, const std::string& characterId, const std::string& equipmentId,
                             const std::string& equipPosition, OnFinish<ItemResult> onFinish) = 0;
    virtual void DoUnEquipItem(const Credentials& login, const std::string& equipmentId,
                               OnFinish<ItemResult> onFinish) = 0;

    virtual void DoSelectFormation(const Credentials& login, const std::string& formationName,
                                   EFormationType formationType, OnFinish<PlayerResult> onFinish) = 0;
    virtual void DoSetFormation(const Credentials& login, const std::string& characterId,
                                const std::string& formationName, int position,
                                OnFinish<FormationListResult> onFinish) = 0;

    virtual void DoStartStage(const Credentials& login, const std::string& stageDataId,
                              OnFinish<StartStageResult> onFinish) = 0;
    // The session is the only link to the battle that was started, so a back-end has to be able to
    // find that battle by it.
    virtual void DoFinishStage(const Credentials& login, const std::string& session, EBattleResult battleResult,
                               int deadCharacters, OnFinish<FinishStageResult> onFinish) = 0;
    virtual void DoReviveCharacters(const Credentials& login, OnFinish<CurrencyResult> onFinish) = 0;
    virtual void DoStartDuel(const Credentials& login, const std::string& targetPlayerId,
                             OnFinish<StartDuelResult> onFinish) = 0;
    // Mirrors DoFinishStage: the opponent has to be found through the session.
    virtual void DoFinishDuel(const Credentials& login, const std::string& session, EBattleResult battleResult,
                              int deadCharacters, OnFinish<FinishDuelResult> onFinish) = 0;

    virtual void DoGetAuthList(const Credentials& login, OnFinish<AuthListResult> onFinish) = 0;
    virtual void DoGetItemList(const Credentials& login, OnFinish<ItemListResult> onFinish) = 0;
    virtual void DoGetCurrencyList(const Credentials& login, OnFinish<CurrencyListResult> onFinish) = 0;
    virtual void DoGetStaminaList(const Credentials& login, OnFinish<StaminaListResult> onFinish) = 0;
    virtual void DoGetFormationList(const Credentials& login, OnFinish<FormationListResult> onFinish) = 0;
    virtual void DoGetUnlockItemList(const Credentials& login, OnFinish<UnlockItemListResult> onFinish) = 0;
    virtual void DoGetClearStageList(const Credentials& login, OnFinish<ClearStageListResult> onFinish) = 0;
    virtual void DoGetAchievementList(const Credentials& login, OnFinish<AchievementListResult> onFinish) = 0;
    // Takes no credentials, so a back-end cannot tailor this list, or the package list below, to a
    // player.
    virtual void DoGetAvailableLootBoxList(OnFinish<AvailableLootBoxListResult> onFinish) = 0;
    virtual void DoGetAvailableIapPackageList(OnFinish<AvailableIapPackageListResult> onFinish) = 0;

    // The pack is chosen by its index, so the game and the back-end must agree on the order of a
    // box's packs.
    virtual void DoOpenLootBox(const Credentials& login, const std::string& lootBoxDataId, int packIndex,
                               OnFinish<ItemResult> onFinish) = 0;
    virtual void DoOpenIapPackage_iOS(const Credentials& login, const std::string& iapPackageDataId,
                                      const std::string& receipt, OnFinish<ItemResult> onFinish) = 0;
    // The signature covers data, so check it against the text as received, before any parsing or
    // rewriting.
    virtual void DoOpenIapPackage_Android(const Credentials& login, const std::string& iapPackageDataId,
                                          const std::string& data, const std::string& signature,
                                          OnFinish<ItemResult> onFinish) = 0;
    virtual void DoEarnAchievementReward(const Credentials& login, const std::string& achievementId,
                                         OnFinish<EarnAchievementResult> onFinish) = 0;

    virtual void DoGetHelperList(const Credentials& login, OnFinish<FriendListResult> onFinish) = 0;
    // The words of this name stand in a different order from those of the public
    // GetArenaOpponentList; a search for one does not find the other.
    virtual void DoArenaGetOpponentList(const Credentials& login, OnFinish<FriendListResult> onFinish) = 0;
    virtual void DoGetFriendList(const Credentials& login, OnFinish<FriendListResult> onFinish) = 0;
    virtual void DoGetFriendRequestList(const Credentials& login, OnFinish<FriendListResult> onFinish) = 0;
    // Searches by the displayed name, whereas the friend actions below need a player id.
    virtual void DoFindUser(const Credentials& login, const std::string& displayName,
                            OnFinish<FriendListResult> onFinish) = 0;
    virtual void DoFriendRequest(const Credentials& login, const std::string& targetPlayerId,
                                 OnFinish<GameServiceResult> onFinish) = 0;
    virtual void DoFriendAccept(const Credentials& login, const std::string& targetPlayerId,
                                OnFinish<GameServiceResult> onFinish) = 0;
    virtual void DoFriendDecline(const Credentials& login, const std::string& targetPlayerId,
                                 OnFinish<GameServiceResult> onFinish) = 0;
    virtual void DoFriendDelete(const Credentials& login, const std::string& targetPlayerId,
                                OnFinish<GameServiceResult> onFinish) = 0;

private:
    // Answers a copy of the current player's id and token, or two empty texts.
    static Credentials CurrentCredentials();
    static void LogCall(const char* label);
    /// Logs the call and answers the current player's login, as it is before the start event.
    static Credentials BeginCall(const char* label);
    /// Raises the start event, and answers the callback with which the back-end ends the call.
    template <class Result>
    OnFinish<Result> StartCall(OnSuccess<Result> onSuccess, OnError onError);

    // In seconds, and 0 until the first poll succeeds, so until then the service's clock is taken
    // to equal the device's. Neither a failed poll nor a logout resets it.
    std::int64_t serviceTimeOffset = 0;
    // Seconds left until the next poll. Starting at 0 makes the very first frame poll.
    float updateTimeCounter = 0;
    // Rises by one with each Logout. A call that notes the number when it starts can tell on its
    // return whether a logout came between: 3 noted and 4 found means that its callbacks must not
    // run.
    int logoutCount = 0;
};

}  // namespace quarn
