// Ties the running game together: the definitions, the service, the scenes, the shared dialogs and the loading of a
// player's records. It is created by the first scene and outlives all others.
#pragma once

#include <bitset>
#include <deque>
#include <functional>

#include "core/ui_library/ui_message_dialog.h"
#include "engine/platform/store.h"
#include "engine/run_wide.h"
#include "service/base_game_service.h"

namespace quarn {

class BaseGameplayRule;
class GameDatabase;
class UIInputDialog;

class GameInstance : public Component, public StoreListener {
public:
    using Action = std::function<void()>;

    enum class LoadAllPlayerDataState { GoToManageScene, GoToBattleScene };

    quarn::GameDatabase* gameDatabase = nullptr;
    const BaseGameplayRule* gameplayRule = nullptr;
    Ref<UIMessageDialog> messageDialog;
    Ref<UIInputDialog> inputDialog;
    /// A widget that is also an `ItemListView`.
    Ref<UIBase> rewardItemsDialog;
    /// Active while a service call is open.
    Ref<Object> loadingObject;
    std::string loginScene;
    std::string manageScene;
    std::string battleScene;
    bool isRememberLogin = true;
    /// When an error's dialog comes up.
    Event<> eventShowError;

    static void Describe(Schema<GameInstance>& schema);

    void OnCreate() override;
    /// Tells the player when the saved game cannot be used.
    void OnStart() override;

    /// Empty until the first scene has been created.
    static Ref<GameInstance> Singleton();
    static const quarn::GameDatabase& GameDatabase();
    static BaseGameService& GameService();

    /// The rule that is set, or a default one. A template only because the rule's class is in a higher layer.
    template <class Rule = BaseGameplayRule>
    static const Rule& GameplayRule() {
        const auto instance = Singleton();
        return instance && instance->gameplayRule ? *instance->gameplayRule : RunWide<Rule>();
    }

    /// The ids of what the service has on offer.
    static std::vector<std::string>& AvailableLootBoxes();
    static std::vector<std::string>& AvailableIapPackages();

    // Scenes. Without `loadIfNotLoaded` the scene that is showing is loaded afresh.
    void LoadSceneIfNotLoaded(const std::string& sceneName, bool loadIfNotLoaded = false);
    void LoadLoginScene(bool loadIfNotLoaded = false) { LoadSceneIfNotLoaded(loginScene, loadIfNotLoaded); }
    void LoadManageScene(bool loadIfNotLoaded = false) { LoadSceneIfNotLoaded(manageScene, loadIfNotLoaded); }
    void LoadBattleScene(bool loadIfNotLoaded = false) { LoadSceneIfNotLoaded(battleScene, loadIfNotLoaded); }

    // The loading overlay stays until every show has had its hide.
    void ShowLoading();
    void HideLoading();
    void OnGameServiceStart() { ShowLoading(); }
    void OnGameServiceFinish() { HideLoading(); }

    // A request for a dialog that is already showing is dropped. An action may run after its scene has gone, so wrap
    // it with `TiedTo`.
    void ShowMessageDialog(const std::string& title, const std::string& content, Action actionYes = {},
                           Action actionNo = {}, Action actionCancel = {});
    void HideMessageDialog();
    void ShowInputDialog(const std::string& title, const std::string& content, Action actionYes = {},
                         Action actionNo = {}, Action actionCancel = {});
    void HideInputDialog();
    void ShowRewardItemsDialog(const std::vector<std::shared_ptr<PlayerItem>>& items);
    void HideRewardItemsDialog();

    /// Errors wait their turn and are never dropped. `errorAction` runs when the player confirms.
    void OnGameServiceError(const std::string& error, Action errorAction = {});
    /// The same, in the form that a service call takes as its error callback.
    static void ReportError(const std::string& error);
    void ShowError();
    void WarnNotEnoughSoftCurrency();
    void WarnNotEnoughHardCurrency();
    void WarnNotEnoughStageStamina();
    void WarnNotEnoughArenaStamina();

    // From a login to the manage scene (player_data_loading.cpp).
    void OnGameServiceLogin(const PlayerResult& result);
    void OnGameServiceLogout();
    void SetProfileName();
    void ShowProfileNameInputDialog(BaseGameService::OnSuccess<PlayerResult> onSuccess,
                                    BaseGameService::OnError onError);
    void OnSetProfileNameSuccess(const PlayerResult& result);
    /// Asks for all lists at once, and loads the scene when the last has arrived.
    void GetAllPlayerData(LoadAllPlayerDataState state);
    // Each asks for one list, and again when the player confirms its error.
    void GetAuthList();
    void GetCurrencyList();
    void GetFormationList();
    void GetItemList();
    void GetStaminaList();
    void GetUnlockItemList();
    void GetClearStageList();
    void GetAvailableLootBoxList();
    void GetAvailableIAPPackageList();
    void OnGetAuthListSuccess(const AuthListResult& result);
    void OnGetCurrencyListSuccess(const CurrencyListResult& result);
    void OnGetFormationListSuccess(const FormationListResult& result);
    void OnGetItemListSuccess(const ItemListResult& result);
    void OnGetStaminaListSuccess(const StaminaListResult& result);
    void OnGetUnlockItemListSuccess(const UnlockItemListResult& result);
    void OnGetClearStageListSuccess(const ClearStageListResult& result);
    void OnGetAvailableLootBoxListSuccess(const AvailableLootBoxListResult& result);
    void OnGetAvailableIAPPackageListSuccess(const AvailableIapPackageListResult& result);
    /// Does nothing while a list is missing.
    void ValidatePlayerData();

    // Selling the packages of the database (catalog_purchasing.cpp).
    using OnPurchase = std::function<void(bool success, const std::string& errorMessage)>;
    static constexpr const char* TAG_INIT = "IAP_INIT";
    static constexpr const char* TAG_PURCHASE = "IAP_PURCHASE";

    /// Both are empty until the store has answered.
    static Ref<quarn::StoreController> StoreController();
    static Ref<StoreExtensions> StoreExtensionProvider();
    static bool IsPurchasingInitialized();
    /// Hears of the next purchase that fails, and is then cleared.
    static OnPurchase& PurchaseCallback();
    static void PurchaseResult(bool success, const std::string& errorMessage);
    void SetupPurchasing();
    void Purchase(const std::string& productId);
    void OnInitialized(quarn::StoreController& controller, StoreExtensions& extensions) override;
    void OnInitializeFailed(InitializationFailure reason) override;
    Delivery ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override;
    void OnOpenIapPackageSuccess(const Product& product, const ItemResult& result);
    void OnOpenIapPackageFail(const std::string& error);

    // Each merges a successful result into the player caches (result_appliers.cpp).
    static void OnGameServiceEarnAchievementResult(const EarnAchievementResult& result);
    /// Leaves the currencies to the caller.
    static void OnGameServiceItemResult(const ItemResult& result);
    static void OnGameServiceStartStageResult(const StartStageResult& result);
    static void OnGameServiceFinishStageResult(const FinishStageResult& result);
    static void OnGameServiceStartDuelResult(const StartDuelResult& result);
    static void OnGameServiceFinishDuelResult(const FinishDuelResult& result);
    static void OnGameServiceSetProfileNameResult(const PlayerResult& result);
    static void OnGameServiceAchievementListResult(const AchievementListResult& result);
    static void OnGameServiceAuthListResult(const AuthListResult& result);
    static void OnGameServiceCurrencyListResult(const CurrencyListResult& result);
    static void OnGameServiceFormationListResult(const FormationListResult& result);
    static void OnGameServiceItemListResult(const ItemListResult& result);
    static void OnGameServiceStaminaListResult(const StaminaListResult& result);
    static void OnGameServiceUnlockItemListResult(const UnlockItemListResult& result);
    static void OnGameServiceClearStageListResult(const ClearStageListResult& result);
    static void OnGameServiceAvailableLootBoxListResult(const AvailableLootBoxListResult& result);
    static void OnGameServiceAvailableIapPackageListResult(const AvailableIapPackageListResult& result);

private:
    enum PlayerList {
        isPlayerAuthListLoaded,
        isPlayerCurrencyListLoaded,
        isPlayerFormationListLoaded,
        isPlayerItemListLoaded,
        isPlayerStaminaListLoaded,
        isPlayerUnlockItemListLoaded,
        isPlayerClearStageListLoaded,
        isAvailableLootBoxListLoaded,
        isAvailableIapPackageListLoaded,
        playerListCount,
    };

    template <class Result>
    using ListCall = void (BaseGameService::*)(BaseGameService::OnSuccess<Result>, BaseGameService::OnError);

    template <class Result>
    void RequestList(PlayerList flag, ListCall<Result> call, void (GameInstance::*onSuccess)(const Result&));
    void MarkLoaded(PlayerList flag);
    /// Asks the service for the grant. False when the receipt is not in the platform's form.
    bool SendReceipt(const Product& product);

    Ref<BaseGameService> gameService;
    std::deque<UIMessageDialog::Data> messageDialogData;
    int countLoading = 0;
    LoadAllPlayerDataState loadAllPlayerDataState = LoadAllPlayerDataState::GoToManageScene;
    std::bitset<playerListCount> loadedLists;
};

}  // namespace quarn
