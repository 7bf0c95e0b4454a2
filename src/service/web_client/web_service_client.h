// The back-end that leaves the rules and the records to a web service. docs/web-protocol.md gives the protocol.
#pragma once

#include "service/base_game_service.h"
#include "service/web_client/answer_decoding.h"
#include "service/web_client/request_body.h"
#include "service/web_client/web_request.h"

namespace quarn {

// An operation that sends a request goes one way: its Do method names the path, token and body,
// GetAsDecodedJSON or PostAsDecodedJSON wraps the caller's onFinish, and Get or Post runs the
// request over the following frames. ResultOf then makes either the decoded result or a failure of
// it, so onFinish gets a result in both cases. The client keeps no login or session between calls;
// the caller passes them in each time.
class WebServiceClient final : public BaseGameService {
public:
    using OnDone = std::function<void(const WebRequest& finished)>;

    /// An operation's path is appended to it as it stands.
    std::string serviceUrl = "http://localhost/quarn-php-service";
    /// Logs every body, with its secrets masked.
    bool debug = false;

    // The fields are registered under names written as text, so renaming a member does not rename
    // its key in the content.
    static void Describe(Schema<WebServiceClient>& schema);

    // False because the four reward methods below do nothing in this back-end.
    bool CanGrantRewards() const override { return false; }

    // Plain requests, whose answer is not decoded. `data` is JSON text. `onDone` runs once, in a later frame.
    void Get(std::string path, OnDone onDone, std::string loginToken);
    // Mind the order of the last two: both are strings, so swapping them compiles and would send
    // the token as the body. Empty data still makes a POST, because the method depends on whether
    // data was given, not on its length.
    void Post(std::string path, OnDone onDone, std::string data, std::string loginToken);
    // The routine that Get hands to Start, for a caller that wants to run it as part of its own.
    Routine GetRoutine(std::string path, OnDone onDone, std::string loginToken);
    Routine PostRoutine(std::string path, OnDone onDone, std::string data, std::string loginToken);

private:
    void DoGetServiceTime(OnFinish<ServiceTimeResult> onFinish) override;

    // The protocol has no request by which a client could pay itself.
    void DoOpenHardCurrentRewerd(int) override {}
    // These have no callback, so a caller is not told that nothing happened. CanGrantRewards is
    // the way to find out beforehand.
    void DoOpenSoftCurrentRewerd(int) override {}
    void DoOpenItemRewerd(const LootBoxReward&) override {}
    void DoOpenItemRewerd2(const std::vector<ItemAmount>&) override {}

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
    void DoUnEquipItem(const Credentials& login, const std::string& equipmentId,
                       OnFinish<ItemResult> onFinish) override;

    void DoSelectFormation(const Credentials& login, const std::string& formationName, EFormationType formationType,
                           OnFinish<PlayerResult> onFinish) override;
    void DoSetFormation(const Credentials& login, const std::string& characterId, const std::string& formationName,
                        int position, OnFinish<FormationListResult> onFinish) override;

    void DoStartStage(const Credentials& login, const std::string& stageDataId,
                      OnFinish<StartStageResult> onFinish) override;
    // The session is the one from the result of DoStartStage. It is not stored here, so the caller
    // has to hold on to it for as long as the battle lasts.
    void DoFinishStage(const Credentials& login, const std::string& session, EBattleResult battleResult,
                       int deadCharacters, OnFinish<FinishStageResult> onFinish) override;
    void DoReviveCharacters(const Credentials& login, OnFinish<CurrencyResult> onFinish) override;
    // The caller keeps the result's session for DoFinishDuel, just as with a stage.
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
    // This list and the next take no Credentials, so nothing in the request tells one player from
    // another.
    void DoGetAvailableLootBoxList(OnFinish<AvailableLootBoxListResult> onFinish) override;
    void DoGetAvailableIapPackageList(OnFinish<AvailableIapPackageListResult> onFinish) override;

    void DoOpenLootBox(const Credentials& login, const std::string& lootBoxDataId, int packIndex,
                       OnFinish<ItemResult> onFinish) override;
    // The two stores have a method each because their proof of purchase differs: one receipt here,
    // signed data with its signature for Android.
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

    /// Whether a successful answer holds the record that its caller cannot do without.
    template <class Result>
    using IsComplete = std::type_identity_t<bool (*)(const Result&)>;

    // Result is worked out from onFinish alone, because IsComplete is built on type_identity_t and
    // takes no part in deduction. An operation can therefore pass a check or leave it out without
    // naming the type. The path has to begin with a slash, since serviceUrl by default ends
    // without one.
    template <class Result>
    void GetAsDecodedJSON(const char* path, const std::string& loginToken, OnFinish<Result> onFinish,
                          IsComplete<Result> isComplete = nullptr) {
        Get(path, Decoding<Result>(std::move(onFinish), isComplete), loginToken);
    }

    // The body is turned into text before this returns, so the list passed in may be a temporary.
    template <class Result>
    void PostAsDecodedJSON(const char* path, const std::string& loginToken, const RequestBody& body,
                           OnFinish<Result> onFinish, IsComplete<Result> isComplete = nullptr) {
        Post(path, Decoding<Result>(std::move(onFinish), isComplete), ToJsonText(body), loginToken);
    }

    // Fits a typed callback to the untyped OnDone. The lambda copies onFinish and the check,
    // because it runs when the operation that started the request has long returned. Being made in
    // a static method, it holds no pointer to the client.
    template <class Result>
    static OnDone Decoding(OnFinish<Result> onFinish, IsComplete<Result> isComplete) {
        return [=](const WebRequest& request) { onFinish(ResultOf<Result>(request, isComplete)); };
    }

    // Judges a finished request in three steps: the transfer and status, the decoding, then the
    // completeness of a success. The first that fails decides the outcome, and the caller sees it
    // as an ordinary result with an error code.
    template <class Result>
    static Result ResultOf(const WebRequest& request, IsComplete<Result> isComplete) {
        // Comes first because after such an error the text is not an answer to decode.
        // RequestRoutine has logged it already, so it is not logged again here.
        if (const char* code = request.ErrorCode())
            return Failure<Result>(code);
        const auto result = DecodeAnswer<Result>(request.response->Text());
        // An error that the service itself reports is passed on without the completeness check,
        // since it need not bring the record. A refused login without a player keeps its own error
        // that way, while a successful one without a loginToken falls through and becomes UNKNOW.
        if (result && (!result->Success() || !isComplete || isComplete(*result)))
            return *result;
        // Logged even with debug off, because the code that the caller gets does not tell what was
        // wrong with the answer.
        request.LogError("The answer cannot be used");
        return Failure<Result>(GameServiceErrorCode::UNKNOW);
    }

    // Does the work for both GetRoutine and PostRoutine. serviceUrl is read once, as the request
    // is sent, but debug is read again at the end, so switching it on during a request still logs
    // that answer.
    Routine RequestRoutine(std::shared_ptr<WebRequest> request, OnDone onDone);
};

}  // namespace quarn
