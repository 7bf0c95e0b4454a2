#include "engine/platform/sandbox_store.h"

#include <sodium.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/content/schema.h"
#include "engine/platform/platform.h"
#include "engine/ui/text.h"

namespace quarn {
namespace {

bool IsApple() {
    return Platform::Current().kind == PlatformKind::Ios;
}

const char* StoreName() {
    return IsApple() ? Store::appleAppStore : Store::googlePlay;
}

// The ledger's keys. Each holds the id of a transaction.
std::string PendingKey(const Product& product) {
    return "pending " + product.id;
}

std::string OwnedKey(const Product& product) {
    return "owned " + product.id;
}

std::string Base64(const std::string& bytes) {
    constexpr int variant = sodium_base64_VARIANT_ORIGINAL;
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), variant), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                      variant);
    text.pop_back();
    return text;
}

/// Nothing is signed, so a service that checks receipts with the real stores refuses these.
std::string Receipt(const Product& product, const std::string& transaction) {
    using Json = nlohmann::ordered_json;
    const std::string purchase =
        Json{{"orderId", transaction}, {"productId", product.idInStore}, {"sandbox", true}}.dump();
    const std::string payload =
        IsApple() ? Base64(purchase) : Json{{"json", purchase}, {"signature", "sandbox"}}.dump();
    return Json{{"Store", StoreName()}, {"Transaction", transaction}, {"Payload", payload}}.dump();
}

Product ListedProduct(const ProductRequest& request) {
    Product product{.id = request.id, .idInStore = request.id, .type = request.type};
    for (const StoreId& storeId : request.storeIds)
        if (storeId.store == StoreName())
            product.idInStore = storeId.id;
    if (const ProductCatalogItem* item = ProductCatalog::Find(request.id)) {
        product.isAvailable = true;
        product.metadata = {item->title, item->description, item->price, "USD"};
    }
    return product;
}

Routine NextFrameCall(std::function<void()> call) {
    co_await NextFrame();
    call();
}

}  // namespace

class SandboxStore::Session : public StoreController {
public:
    Session(SandboxStore& store, StoreListener& listener, const std::vector<ProductRequest>& requests)
        : store(store), owner(&dynamic_cast<Component&>(listener)) {
        for (const ProductRequest& request : requests)
            if (!FindProduct(request.id))
                products.push_back(ListedProduct(request));
    }

    /// Null once its component is gone.
    StoreListener* Listener() const { return dynamic_cast<StoreListener*>(owner.Get()); }

    void Begin() {
        if (!Listener())
            return;
        if (std::ranges::none_of(products, &Product::isAvailable)) {
            Listener()->OnInitializeFailed(InitializationFailure::NothingListed);
            owner = nullptr;
            return;
        }
        Listener()->OnInitialized(*this, extensions);
        ReportAll(PendingKey);
    }

    const std::vector<Product>& Products() const override { return products; }

    void StartPurchase(const Product& product) override {
        if (!product.isAvailable || store.checkout) {
            ReportFailure(product, store.checkout ? PurchaseFailure::Busy : PurchaseFailure::NotListed);
            return;
        }
        // Goods that are paid for are never charged twice.
        for (const auto key : {PendingKey, OwnedKey})
            if (store.ledger->Has(key(product))) {
                store.Later([this, product, key] { Report(product, key(product)); });
                return;
            }
        store.Open(*this, product);
    }

    void ConfirmPurchase(const Product& product) override {
        Preferences& ledger = *store.ledger;
        if (product.type != ProductType::Consumable && ledger.Has(PendingKey(product)))
            ledger.WriteText(OwnedKey(product), ledger.ReadText(PendingKey(product)));
        ledger.Remove(PendingKey(product));
        ledger.Save();
    }

    void HandOver(StoreListener& listener) override {
        owner = &dynamic_cast<Component&>(listener);
        store.Later([this] { ReportAll(PendingKey); });
    }

    void Report(Product product, const std::string& ledgerKey) {
        if (!Listener() || !store.ledger->Has(ledgerKey))
            return;
        product.receipt = Receipt(product, store.ledger->ReadText(ledgerKey));
        Guarded("a store listener", [&] {
            if (Listener()->ProcessPurchase(product) == Delivery::Complete)
                ConfirmPurchase(product);
        });
    }

    void ReportFailure(const Product& product, PurchaseFailure reason) {
        store.Later([this, product, reason] {
            if (Listener())
                Listener()->OnPurchaseFailed(product, reason);
        });
    }

private:
    struct Extensions : StoreExtensions {
        explicit Extensions(Session& session) : session(session) {}

        void RestorePurchases(std::function<void(bool)> onDone) override {
            session.store.Later([this, onDone] {
                onDone(IsApple());
                if (IsApple()) {
                    session.ReportAll(OwnedKey);
                    session.ReportAll(PendingKey);
                }
            });
        }

        Session& session;
    };

    void ReportAll(std::string (*key)(const Product&)) {
        for (const Product& product : products)
            Report(product, key(product));
    }

    SandboxStore& store;
    Ref<Component> owner;
    std::vector<Product> products;
    Extensions extensions{*this};
};

SandboxStore::SandboxStore() = default;
SandboxStore::~SandboxStore() = default;

void SandboxStore::Describe(Schema<SandboxStore>& schema) {
    schema.Field("dialog", &SandboxStore::dialog).Required();
    schema.Field("choosingObject", &SandboxStore::choosingObject);
    schema.Field("payingObject", &SandboxStore::payingObject);
    schema.Field("textTitle", &SandboxStore::textTitle);
    schema.Field("textDescription", &SandboxStore::textDescription);
    schema.Field("textPrice", &SandboxStore::textPrice);
    schema.Field("paymentSeconds", &SandboxStore::paymentSeconds).AtLeast(0);
    schema.Field("eventPaid", &SandboxStore::eventPaid);
    schema.Field("eventDeclined", &SandboxStore::eventDeclined);
    schema.Action("Buy", &SandboxStore::Buy);
    schema.Action("Cancel", &SandboxStore::Cancel);
    schema.Action("Fail", &SandboxStore::Fail);
}

void SandboxStore::SetUp(StoreListener& listener, const std::vector<ProductRequest>& products) {
    if (Platform::Current().kind == PlatformKind::Desktop)
        throw StoreUnavailable("The desktop has no store.");
    // A second set-up of one listener would report each pending purchase to it twice.
    if (std::ranges::find(sessions, &listener, &Session::Listener) != sessions.end())
        return;
    if (!ledger)
        ledger.emplace(Platform::Current().dataFolder + "/sandbox-store.json");

    sessions.push_back(std::make_unique<Session>(*this, listener, products));
    Later([session = sessions.back().get()] { session->Begin(); });
}

void SandboxStore::Open(Session& session, const Product& product) {
    checkout = {&session, product};
    if (textTitle)
        textTitle->SetValue(product.metadata.title);
    if (textDescription)
        textDescription->SetValue(product.metadata.description);
    if (textPrice)
        textPrice->SetValue(product.metadata.PriceText());
    ShowCheckout();
}

void SandboxStore::Buy() {
    if (!checkout || checkout->isPaid)
        return;
    ledger->WriteText(PendingKey(checkout->product), Platform::NewGuid());
    if (!ledger->Save()) {
        ledger->Remove(PendingKey(checkout->product));
        Fail();
        return;
    }
    checkout->isPaid = true;
    ShowCheckout();
    Start(ReportPayment());
}

void SandboxStore::Cancel() {
    Refuse(PurchaseFailure::Cancelled);
}

void SandboxStore::Fail() {
    Refuse(PurchaseFailure::Declined);
}

void SandboxStore::Refuse(PurchaseFailure reason) {
    if (!checkout || checkout->isPaid)
        return;
    checkout->session->ReportFailure(checkout->product, reason);
    checkout.reset();
    ShowCheckout();
    if (reason == PurchaseFailure::Declined)
        eventDeclined.Raise();
}

Routine SandboxStore::ReportPayment() {
    co_await RealSeconds(paymentSeconds);
    const Checkout paid = *checkout;
    checkout.reset();
    ShowCheckout();
    eventPaid.Raise();
    paid.session->Report(paid.product, PendingKey(paid.product));
}

void SandboxStore::ShowCheckout() {
    SetActive(choosingObject, checkout && !checkout->isPaid);
    SetActive(payingObject, checkout && checkout->isPaid);
    dialog->SetActive(checkout.has_value());
}

void SandboxStore::Later(std::function<void()> answer) {
    Start(NextFrameCall(std::move(answer)));
}

}  // namespace quarn
