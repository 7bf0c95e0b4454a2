/*
 * Runs the sandbox store the way a game would: a customer joins with a list of products, places
 * orders, and hears the result after the test picks an outcome for the dialog. What the customer
 * hears goes into a single list, so tests compare the order of events as well as their content.
 * Launching again on the same data folder shows which purchases the store remembers.
 */
#include "engine/platform/sandbox_store.h"

#include <filesystem>

#include "engine/content/values.h"
#include "support/engine_test.h"

namespace quarn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what the store tells it.
struct Customer : Component, StoreListener {
    void OnInitialized(StoreController& newController, StoreExtensions& newExtensions) override {
        controller = &newController;
        extensions = &newExtensions;
    }
    void OnInitializeFailed(InitializationFailure reason) override { heard.push_back(NameOf(reason)); }
    Delivery ProcessPurchase(const Product& product) override {
        heard.push_back(product.id);
        return answer;
    }
    void OnPurchaseFailed(const Product&, PurchaseFailure reason) override { heard.push_back(NameOf(reason)); }

    // Call this after OnInitialized, which supplies the controller.
    void Order(const std::string& id) { controller->StartPurchase(*controller->FindProduct(id)); }

    Ref<StoreController> controller;
    Ref<StoreExtensions> extensions;
    // Complete closes a purchase. Pending leaves it open, and the store offers it again.
    Delivery answer = Delivery::Complete;
    std::vector<std::string> heard;
};

class Sandbox : public EngineTest {
protected:
    Sandbox() { Launch(); }

    void Launch(PlatformKind kind = PlatformKind::Android) {
        // The old engine has to go first, because a second one on the same data folder is refused.
        engine.reset();
        engine = std::make_unique<Engine>(PlatformSettings{dataFolder.path, kind}, "content");
        // The catalog and the scene belong to the engine, so each launch sets them up anew.
        // Purchases carry over through the data folder.
        Define(R"(<ProductCatalog name="c"><products>
                    <product id="gems" price="1.5"/><product id="crown" price="9"/>
                  </products></ProductCatalog>)");
        LoadScene(
            R"(<object name="Store"><SandboxStore dialog="Sheet"/><object name="Sheet" active="false"/></object>)");
    }

    Customer& Join(const std::vector<ProductRequest>& products) {
        auto& customer = engine->world.Create("Customer").Add<Customer>();
        Store::Initialize(customer, products);
        // Gives the store time to answer and to hand over purchases that are still open, so tests
        // can look at heard right away.
        RunFrames(2);
        return customer;
    }

    // Takes the method that stands for the player's choice, such as Buy or Cancel, and calls it on
    // the scene's store. The second that follows lets the result arrive, and the dialog has to be
    // closed by then.
    void Choose(void (SandboxStore::*outcome)()) {
        (Get<SandboxStore>("Store").*outcome)();
        RunSeconds(1);
        EXPECT_FALSE(Find("Sheet").IsActive());
    }
};

TEST_F(Sandbox, EachSetUpHearsOnlyOfItsOwnProducts) {
    // One listed product is enough for the set-up to succeed, although the other is not in the
    // catalog.
    Customer &first = Join({{"gems"}, {"unlisted"}}), &second = Join({{"crown"}});
    EXPECT_EQ(first.controller->FindProduct("gems")->metadata.PriceText(), "1.5 USD");
    EXPECT_FALSE(first.controller->FindProduct("crown"));

    for (const auto outcome : {&SandboxStore::Cancel, &SandboxStore::Fail, &SandboxStore::Buy}) {
        first.Order("gems");
        EXPECT_TRUE(Find("Sheet").IsActive());
        Choose(outcome);
    }
    // The crown's dialog is still open when the first customer orders, so both of those orders end
    // as Busy and Buy settles the crown alone.
    second.Order("crown");
    first.Order("gems");
    first.Order("unlisted");
    Choose(&SandboxStore::Buy);

    EXPECT_THAT(first.heard, ElementsAre("Cancelled", "Declined", "gems", "Busy", "Busy"));
    EXPECT_THAT(second.heard, ElementsAre("crown"));
    EXPECT_THAT(Join({{"unlisted"}}).heard, ElementsAre("NothingListed"));
}

TEST_F(Sandbox, OffersAPendingPurchaseAgainAndNeverChargesItTwice) {
    Customer& customer = Join({{"gems"}});
    customer.answer = Delivery::Pending;
    customer.Order("gems");
    Choose(&SandboxStore::Buy);
    // The gems are paid for but still open, so this order shows no dialog and delivers the same
    // purchase a second time.
    customer.Order("gems");
    EXPECT_FALSE(Find("Sheet").IsActive());
    RunFrames(2);
    EXPECT_THAT(customer.heard, ElementsAre("gems", "gems"));

    // Both deliveries were answered with Pending, so the purchase survives the launch. A customer
    // who did not ask for gems hears nothing of it. The next one completes it, and after another
    // launch there is nothing left to offer.
    Launch();
    EXPECT_THAT(Join({{"crown"}}).heard, IsEmpty());
    EXPECT_THAT(Join({{"gems"}}).heard, ElementsAre("gems"));
    Launch();
    EXPECT_THAT(Join({{"gems"}}).heard, IsEmpty());
}

TEST_F(Sandbox, DeclinesAPaymentThatItCannotRecord) {
    Customer& customer = Join({{"gems"}});
    // A folder with something in it stands where the store's file belongs, so no file can be
    // written or moved there.
    std::filesystem::create_directories(dataFolder.path + "/sandbox-store.json/in the way");
    customer.Order("gems");
    Choose(&SandboxStore::Buy);
    EXPECT_THAT(customer.heard, ElementsAre("Declined"));
}

TEST_F(Sandbox, RestoresOnlyWhatIsOwnedForGood) {
    const std::vector<ProductRequest> products{{"gems"}, {"crown", ProductType::NonConsumable}};
    Customer& buyer = Join(products);
    for (const char* id : {"gems", "crown"}) {
        buyer.Order(id);
        Choose(&SandboxStore::Buy);
    }

    Launch(PlatformKind::Ios);
    Customer& customer = Join(products);
    customer.extensions->RestorePurchases([&](bool success) { customer.heard.push_back(success ? "done" : "failed"); });
    RunFrames(2);
    // The gems were completed and are used up, so only the crown returns. The callback reports
    // success before the crown is delivered.
    EXPECT_THAT(customer.heard, ElementsAre("done", "crown"));
}

}  // namespace
}  // namespace quarn
