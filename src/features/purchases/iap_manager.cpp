/*
 * Sells products through the store and turns each delivered purchase into a boost, gems or a
 * starter pack. InitializePurchasing requests the products, and OnInitialized keeps the two store
 * objects that buying and restoring need. A started purchase comes back to ProcessPurchase, which
 * grants it through PushReward and answers whether the store may close it. The grant follows from
 * the product's position in `productIds`, so that list and the tables below must keep the same
 * order. The newest manager replaces the older one, while the store objects stay in state shared
 * by the whole run.
 */
#include "features/purchases/iap_manager.h"

#include "core/definitions/base_item.h"
#include "core/records/player.h"
#include "engine/content/schema.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "instance/game_instance.h"

namespace quarn {
namespace {

// Kept outside the component, since a manager is destroyed when the next one is created but the
// store is initialized once and then reused.
struct ManagerState {
    Ref<IAPManager> instance;
    Ref<StoreController> storeController;
    Ref<StoreExtensions> extensionProvider;
};

ManagerState& State() {
    return RunWide<ManagerState>();
}

// The grants, in the order of `productIds`.
constexpr std::pair<Boost, const char*> boosts[] = {{Boost::Speed, "스피드"}, {Boost::Atk, "공격"},
                                                    {Boost::Def, "방어"},     {Boost::Hp, "체력"},
                                                    {Boost::Gold, "골드"},    {Boost::Exp, "경험치"}};
constexpr int gemPacks[] = {300, 550, 1150, 3600, 6250, 13000};
// PushReward turns a position in this table into a race before it indexes `startPacks` and
// `offers`, which are ordered by race.
constexpr Race starterPacks[] = {Race::Angel, Race::Animal, Race::Devil, Race::Elemental,
                                 Race::Elf,   Race::Human,  Race::Orc,   Race::Undead};

// With 6 boosts, 6 gem packs and 8 starter packs, the positions are 0 to 5, 6 to 11 and 12 to 19.
// A new entry in one table moves all later positions, and `productIds` has to move with them.
constexpr std::size_t firstGemPack = std::size(boosts);
constexpr std::size_t firstStarterPack = firstGemPack + std::size(gemPacks);
constexpr std::size_t grantCount = firstStarterPack + std::size(starterPacks);

}  // namespace

void IAPManager::Describe(Schema<IAPManager>& schema) {
    schema.Field("productIds", &IAPManager::productIds);
    for (int race = 0; race < raceCount; ++race) {
        // PushReward writes its settings mark under this same key, so renaming it affects both the
        // content and the packs already recorded as bought.
        schema.Field(
            StarterPackKey(Race(race)), [race](IAPManager & self) -> auto& { return self.startPacks[race]; });
        schema.Field(
            StarterPackOfferField(Race(race)), [race](IAPManager & self) -> auto& { return self.offers[race]; });
    }
    schema.Action("BuyProductInt", &IAPManager::BuyProductInt);
    schema.Action("BuyProductID", &IAPManager::BuyProductID);
    schema.Action("RestorePurchase", &IAPManager::RestorePurchase);
}

void IAPManager::OnCreate() {
    const Ref<IAPManager> older = std::exchange(State().instance, this);
    Self().KeepAcrossScenes();
    // The older one's offers went with its scene, and managers would pile up with every return from a battle.
    if (IsInitialized())
        State().storeController->HandOver(*this);
    // Comes last, when the new manager is already the current instance and the store, if
    // initialized, has been handed over to it.
    if (older)
        older->Self().Destroy();
}

Ref<IAPManager> IAPManager::Instance() {
    return State().instance;
}

bool IAPManager::IsInitialized() {
    return State().storeController && State().extensionProvider;
}

// Gives null alike for a store that is not ready, an index out of range, an unknown product and
// one that is not available.
const Product* IAPManager::ProductAt(int index) const {
    if (!IsInitialized() || index < 0 || index >= std::ssize(productIds))
        return nullptr;
    const Product* product = State().storeController->FindProduct(productIds[index]);
    return product && product->isAvailable ? product : nullptr;
}

void IAPManager::InitializePurchasing() {
    if (IsInitialized())
        return;
    // Everything is requested as consumable, the lasting boosts included. What the player owns is
    // therefore recorded by PushReward in the game's own settings.
    std::vector<ProductRequest> products;
    for (const std::string& id : productIds)
        products.push_back({id, ProductType::Consumable, {{Store::appleAppStore, id}, {Store::googlePlay, id}}});
    // A missing store throws instead of calling back, so it is led into the same failure handler
    // as the other reasons.
    try {
        Store::Initialize(*this, products);
    } catch (const StoreUnavailable&) {
        OnInitializeFailed(InitializationFailure::NoStore);
    }
}

void IAPManager::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
    State().storeController = &controller;
    State().extensionProvider = &extensions;
}

void IAPManager::OnInitializeFailed(InitializationFailure reason) {
    Log::Info("초기화 실패 #" + NameOf(reason));
}

void IAPManager::BuyProductInt(int index) {
    if (index >= 0 && index < std::ssize(productIds))
        BuyProductID(productIds[index]);
}

void IAPManager::BuyProductID(const std::string& productId) {
    try {
        if (!IsInitialized()) {
            Log::Info("구매 실패 #2");
            return;
        }
        // CannotGrant is asked before the purchase starts, so that nobody pays for something that
        // cannot be handed over now. ProcessPurchase asks again, because things may have changed
        // by the time the store answers.
        const Product* product = State().storeController->FindProduct(productId);
        if (!product || !product->isAvailable)
            Log::Info("구매 실패 #1");
        else if (CannotGrant(productId))
            GameInstance::ReportError(GameServiceErrorCode::NOT_AVAILABLE);
        else
            State().storeController->StartPurchase(*product);
    } catch (const std::exception& failure) {
        Log::Info(std::string("구매 실패 #") + failure.what());
    }
}

bool IAPManager::CannotGrant(const std::string& productId) const {
    // Starts at 6, since boosts go into the settings and need neither a player nor the service.
    // The upper bound stops at the shorter of the product list and the grant tables.
    for (std::size_t index = firstGemPack; index < std::min(productIds.size(), grantCount); ++index)
        if (productIds[index] == productId)
            return !GameInstance::Singleton() || !Player::CurrentPlayer() ||
                   !GameInstance::GameService().CanGrantRewards();
    return false;
}

Delivery IAPManager::ProcessPurchase(const Product& product) {
    if (CannotGrant(product.id)) {
        Log::Warning("The purchase of " + product.id + " cannot be granted now, and stays with the store.");
        return Delivery::Pending;
    }
    // An exception from a grant leads to Pending, so a purchase that failed halfway is not closed
    // at the store.
    try {
        for (std::size_t index = 0; index < productIds.size(); ++index)
            if (productIds[index] == product.id)
                PushReward(index);
    } catch (const std::runtime_error& failure) {
        Log::Error("The purchase of " + product.id + " stays with the store: " + failure.what());
        GameInstance::ReportError(GameServiceErrorCode::UNKNOW);
        return Delivery::Pending;
    }
    return Delivery::Complete;
}

void IAPManager::PushReward(std::size_t index) {
    if (index >= grantCount) {
        Log::Info("Index Error");
        return;
    }
    if (index < firstGemPack) {
        const auto [boost, label] = boosts[index];
        GameManager::SetAdsXValue(boost, 1);
        // A boost that did not reach the settings must not count as delivered. Throwing makes
        // ProcessPurchase answer Pending, and a repeated delivery only sets the same 1 again.
        if (!Prefs().Save())
            throw std::runtime_error("the boost could not be saved");
        Log::Info(std::string(label) + " 광고제거 지급!");
        return;
    }

    if (index < firstStarterPack) {
        // Position 8 is entry 8 - 6 = 2 of the table, which gives 1150 gems.
        GameInstance::GameService().OpenHardCurrentRewerd(gemPacks[index - firstGemPack]);
    } else {
        const Race race = starterPacks[index - firstStarterPack];
        // Comes before the mark and the hidden offer: if it throws, the pack stays on sale and is
        // not recorded as bought. Position 14 is entry 2, the pack of Race::Devil.
        GameInstance::GameService().OpenItemRewerd2(startPacks[int(race)]);
        Prefs().WriteInt(StarterPackKey(race), 1);
        Prefs().Save();
        SetActive(offers[int(race)], false);
    }
    // Boosts have returned above, so only gems and starter packs get here. For those, CannotGrant
    // has already checked that the singleton exists.
    GameInstance::Singleton()->ShowMessageDialog("알림", "구매 완료");
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailure reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.idInStore + "', PurchaseFailureReason: " + NameOf(reason));
}

void IAPManager::RestorePurchase() {
    if (!IsInitialized()) {
        Log::Info("초기화 실패");
    } else if (Platform::Current().kind != PlatformKind::Ios) {
        Log::Info("현재 플랫폼은 지원하지 않습니다.");
    } else {
        // The callback captures nothing, so it does not depend on this manager still existing when
        // the store answers.
        State().extensionProvider->RestorePurchases([](bool success) {
            Log::Info(std::string("RestorePurchases continuing: ") + (success ? "True" : "False") +
                      ". If no further messages, no purchases available to restore.");
        });
    }
}

}  // namespace quarn
