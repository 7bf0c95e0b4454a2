// How the game instance sells the packages of the database: the store takes the money, the service grants the goods,
// and only then is the purchase confirmed.
#include <nlohmann/json.hpp>
#include <optional>

#include "core/definitions/game_database.h"
#include "core/records/player_currency.h"
#include "engine/content/values.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

// Held once per run, so that the static accessors reach it without an instance. The controller is
// not kept here but in IapPackage::Seller().
struct PurchasingState {
    Ref<StoreExtensions> extensions;
    GameInstance::OnPurchase callback;
};

std::string Tag(const char* tag) {
    return std::string("[") + tag + "]";
}

/// Nothing unless `json` is an object with a text under that key.
std::optional<std::string> TextEntry(const std::string& json, const char* key) {
    // With exceptions switched off, text that is not JSON becomes a discarded value. A find on
    // that, or on anything but an object, gives the end, so malformed input yields nothing instead
    // of throwing.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    const auto entry = document.find(key);
    if (entry == document.end() || !entry->is_string())
        return {};
    return entry->get<std::string>();
}

}  // namespace

Ref<StoreController> GameInstance::StoreController() {
    return IapPackage::Seller();
}

Ref<StoreExtensions> GameInstance::StoreExtensionProvider() {
    return RunWide<PurchasingState>().extensions;
}

GameInstance::OnPurchase& GameInstance::PurchaseCallback() {
    return RunWide<PurchasingState>().callback;
}

// OnInitialized sets both halves; until then Purchase refuses and SetupPurchasing may still ask
// the store.
bool GameInstance::IsPurchasingInitialized() {
    return StoreController() && StoreExtensionProvider();
}

void GameInstance::SetupPurchasing() {
    if (IsPurchasingInitialized())
        return;

    std::vector<ProductRequest> products;
    // Packages without a catalog item are left out. Without a database the store is still set up,
    // with an empty list.
    if (const auto* database = FindDatabase())
        for (const IapPackage* package : database->IapPackages())
            if (const auto* item = package->ProductCatalogItem()) {
                Log::Info(Tag(TAG_INIT) + ": Adding product " + item->id + " type " + NameOf(item->type));
                products.push_back({item->id, item->type, item->storeIds});
            }

    Log::Info(Tag(TAG_INIT) + ": Initializing Purchasing...");
    try {
        Store::Initialize(*this, products);
    } catch (const StoreUnavailable& refusal) {
        // The refusal is only logged. The controller and extensions stay unset, so a later
        // Purchase fails as not initialized.
        Log::Error(Tag(TAG_INIT) + ": Cannot initialize purchasing, the platform may not supports.");
        Log::Error(refusal.what());
    }
}

void GameInstance::OnInitialized(quarn::StoreController& controller, StoreExtensions& extensions) {
    // StoreController() reads this same place, so the controller set here serves both the packages
    // and this class.
    IapPackage::Seller() = &controller;
    RunWide<PurchasingState>().extensions = &extensions;
    Log::Info(Tag(TAG_INIT) + ": OnInitialized with " + std::to_string(controller.Products().size()) + " products");
}

void GameInstance::OnInitializeFailed(InitializationFailure reason) {
    Log::Error(Tag(TAG_INIT) + ": Fail. InitializationFailureReason: " + NameOf(reason));
}

// Refusals made here go through PurchaseResult, so that a waiting callback hears of them. Once
// StartPurchase has been called, the outcome comes back through ProcessPurchase or
// OnPurchaseFailed.
void GameInstance::Purchase(const std::string& productId) {
    if (!IsPurchasingInitialized()) {
        PurchaseResult(false, Tag(TAG_PURCHASE) + ": FAIL. Not initialized.");
        return;
    }
    const Product* product = StoreController()->FindProduct(productId);
    if (!product || !product->isAvailable) {
        PurchaseResult(false, Tag(TAG_PURCHASE) +
                                  ": FAIL. Not purchasing product, either is not found or is not "
                                  "available for purchase.");
        return;
    }
    Log::Info(Tag(TAG_PURCHASE) + " Purchasing product asychronously: '" + product->id + "'");
    StoreController()->StartPurchase(*product);
}

// A purchase with a receipt stays pending whatever happens here, even when its package is unknown
// or its receipt unreadable. Only OnOpenIapPackageSuccess confirms it, after the service has
// answered.
Delivery GameInstance::ProcessPurchase(const Product& product) {
    Log::Info(Tag(TAG_PURCHASE) + " ProcessPurchase " + product.id);
    // Without a receipt there is nothing to send to the service, so the purchase is closed at
    // once.
    if (product.receipt.empty())
        return Delivery::Complete;

    if (!Database().IapPackages().Contains(product.id))
        PurchaseResult(false, "Package not found");
    else if (!SendReceipt(product))
        PurchaseResult(false, Tag(TAG_PURCHASE) + ": FAIL. The receipt of " + product.id + " cannot be read.");
    return Delivery::Pending;
}

// Returning false means that no request went out, and ProcessPurchase then reports the failure.
bool GameInstance::SendReceipt(const Product& product) {
    const auto payload = TextEntry(product.receipt, "Payload");
    if (!payload)
        return false;

    // The product is captured by value because the answer can arrive after the caller's reference
    // has ended. OnOpenIapPackageSuccess needs it to confirm the purchase.
    const auto onSuccess =
        TiedTo(this, [this, product](const ItemResult& result) { OnOpenIapPackageSuccess(product, result); });
    const auto onError = TiedTo(this, &GameInstance::OnOpenIapPackageFail);
    if (Platform::Current().kind == PlatformKind::Android) {
        // On Android the payload is itself JSON text, so it is parsed a second time for the signed
        // data and its signature. Both go on as the texts they were, since a signature holds only
        // for the exact text. On iOS the payload is passed on whole.
        const auto data = TextEntry(*payload, "json"), signature = TextEntry(*payload, "signature");
        if (!data || !signature)
            return false;
        gameService->OpenIapPackage_Android(product.id, *data, *signature, onSuccess, onError);
    } else if (Platform::Current().kind == PlatformKind::Ios) {
        gameService->OpenIapPackage_iOS(product.id, *payload, onSuccess, onError);
    }
    return true;
}

void GameInstance::OnOpenIapPackageSuccess(const Product& product, const ItemResult& result) {
    OnGameServiceItemResult(result);
    // The item merge above does not touch the currencies, so they are stored separately.
    PlayerCurrency::SetDataRange(result.updateCurrencies);
    if (const auto items = result.ChangedItems(); !items.empty())
        ShowRewardItemsDialog(items);
    // Comes last, so that the goods are in the player's caches before the store is told that the
    // purchase is done.
    StoreController()->ConfirmPurchase(product);
}

// Shows the error but does not confirm, so the purchase stays pending.
void GameInstance::OnOpenIapPackageFail(const std::string& error) {
    OnGameServiceError(error);
}

void GameInstance::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
    PurchaseResult(false, Tag(TAG_PURCHASE) + ": FAIL. Product: " + product.idInStore +
                              ", PurchaseFailureReason: " + NameOf(reason));
}

void GameInstance::PurchaseResult(bool success, const std::string& errorMessage) {
    if (!success)
        Log::Error(errorMessage);
    // The callback is taken out before it is called, so it runs once, and one that registers a
    // successor for another purchase does not have it wiped afterwards.
    if (const OnPurchase callback = std::exchange(PurchaseCallback(), {}))
        callback(success, errorMessage);
}

}  // namespace quarn
