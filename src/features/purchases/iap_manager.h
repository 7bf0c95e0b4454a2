// Sells the boosts, gem packs and starter packs, beside the package shop and with a set-up of the store of its own.
#pragma once

#include <array>

#include "core/definitions/item_amount.h"
#include "engine/platform/store.h"
#include "features/purchases/starter_packs.h"

namespace quarn {

/// It outlives its scene, so that a payment that ends elsewhere is still granted. A newer one takes its place.
class IAPManager : public Component, public StoreListener {
public:
    /// A product's place decides its grant: six boosts, six gem packs, eight starter packs.
    std::vector<std::string> productIds;
    /// By race.
    std::array<std::vector<ItemAmount>, raceCount> startPacks;
    StarterPackOffers offers;

    static void Describe(Schema<IAPManager>& schema);

    void OnCreate() override;
    void OnStart() override { InitializePurchasing(); }

    /// The newest one.
    static Ref<IAPManager> Instance();
    static bool IsInitialized();
    /// The store's listing of the product at that place; null while it cannot be bought.
    const Product* ProductAt(int index) const;

    void InitializePurchasing();
    void BuyProductInt(int index);
    void BuyProductID(const std::string& productId);
    void RestorePurchase();

    void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
    void OnInitializeFailed(InitializationFailure reason) override;
    /// Leaves the purchase pending when it cannot be granted now.
    Delivery ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailure reason) override;

private:
    /// Whether the product pays through the game service, and that cannot pay anything now.
    bool CannotGrant(const std::string& productId) const;
    /// Throws `std::runtime_error` when the grant could not be stored.
    void PushReward(std::size_t index);
};

}  // namespace quarn
