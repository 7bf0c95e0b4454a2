// The purchasing service. Several set-ups, each with its own products and listener, may use it in one run.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/product_catalog.h"
#include "engine/scene/component.h"

namespace quarn {

/// What a set-up asks the store to sell.
struct ProductRequest {
    std::string id;
    ProductType type = ProductType::Consumable;
    std::vector<StoreId> storeIds;
};

/// The store's own listing, in the player's language and money.
struct ProductListing {
    std::string title;
    std::string description;
    double price = 0;
    std::string currency;

    /// "1.99 USD".
    std::string PriceText() const;
};

struct Product {
    std::string id;
    std::string idInStore;
    ProductType type = ProductType::Consumable;
    /// False for a product that the store does not list; its metadata is then blank.
    bool isAvailable = false;
    ProductListing metadata;
    /// Of a purchase that is being reported: a JSON object whose "Payload" holds the store's own receipt.
    std::string receipt;
};

/// A pending purchase is kept by the store, and reported again until it is confirmed.
enum class Delivery { Complete, Pending };

enum class InitializationFailure { NoStore, NothingListed };
enum class PurchaseFailure { NotListed, Busy, Cancelled, Declined };

constexpr const char* EnumNames(InitializationFailure) {
    return "NoStore NothingListed";
}
constexpr const char* EnumNames(PurchaseFailure) {
    return "NotListed Busy Cancelled Declined";
}

class StoreController;
class StoreExtensions;

/// A component that hears from the store, always in a later frame than the call that it answers.
class StoreListener {
public:
    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailure reason) = 0;
    virtual Delivery ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailure reason) = 0;

protected:
    ~StoreListener() = default;
};

/// One set-up's side of the store.
class StoreController : public Tracked {
public:
    virtual const std::vector<Product>& Products() const = 0;
    /// Null for an id that this set-up did not register.
    const Product* FindProduct(const std::string& id) const;

    virtual void StartPurchase(const Product& product) = 0;
    /// The goods are delivered, so the store may forget the purchase.
    virtual void ConfirmPurchase(const Product& product) = 0;
    /// From now on this listener hears the answers, beginning with the purchases that are still pending.
    virtual void HandOver(StoreListener& listener) = 0;
};

/// What only the Apple store offers.
class StoreExtensions : public Tracked {
public:
    /// Whatever is restored is reported to the listener as a purchase.
    virtual void RestorePurchases(std::function<void(bool success)> onDone) = 0;
};

struct StoreUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The first scene brings one, and it lasts for the run.
class Store : public Component {
public:
    static constexpr const char* googlePlay = "GooglePlay";
    static constexpr const char* appleAppStore = "AppleAppStore";

    /// Starts a set-up. Purchases of its products that were never confirmed are reported after `OnInitialized`.
    /// Throws `StoreUnavailable` on a platform without a store.
    static void Initialize(StoreListener& listener, const std::vector<ProductRequest>& products);

    void OnCreate() override;

protected:
    virtual void SetUp(StoreListener& listener, const std::vector<ProductRequest>& products) = 0;
};

}  // namespace quarn
