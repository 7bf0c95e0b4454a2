// A store that takes no money: its dialog lets the player choose how a purchase ends.
#pragma once

#include <memory>
#include <optional>

#include "engine/platform/preferences.h"
#include "engine/platform/store.h"

namespace quarn {

class Text;

/// It lists what the product catalog lists, and plays the Google or the Apple store by the platform's kind.
class SandboxStore : public Store {
public:
    Ref<Object> dialog;
    /// Parts of the dialog: before the player has chosen, and between the payment and its report.
    Ref<Object> choosingObject;
    Ref<Object> payingObject;
    Ref<Text> textTitle;
    Ref<Text> textDescription;
    Ref<Text> textPrice;
    /// From the payment to its report: the moment in which a game can be killed with goods owed.
    float paymentSeconds = 0.6f;
    Event<> eventPaid;
    Event<> eventDeclined;

    SandboxStore();
    ~SandboxStore() override;

    static void Describe(Schema<SandboxStore>& schema);

    // The dialog's three outcomes.
    void Buy();
    void Cancel();
    void Fail();

private:
    class Session;

    struct Checkout {
        Session* session;
        Product product;
        bool isPaid = false;
    };

    void SetUp(StoreListener& listener, const std::vector<ProductRequest>& products) override;
    void Open(Session& session, const Product& product);
    void Refuse(PurchaseFailure reason);
    Routine ReportPayment();
    void ShowCheckout();
    void Later(std::function<void()> answer);

    std::vector<std::unique_ptr<Session>> sessions;
    std::optional<Checkout> checkout;
    /// The store's own books, in the data folder: what is paid and not confirmed, and what is owned for good.
    std::optional<Preferences> ledger;
};

}  // namespace quarn
