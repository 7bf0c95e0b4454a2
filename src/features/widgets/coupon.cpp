/*
 * Compares the typed text with the code from content and swaps the check button for the gift
 * button on a match; a wrong code changes the message and raises an event.
 */
#include "features/widgets/coupon.h"

#include "engine/content/schema.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "engine/ui/text_input.h"

namespace quarn {

void Coupon::Describe(Schema<Coupon>& schema) {
    schema.Field("exText", &Coupon::exText).Required();
    schema.Field("input", &Coupon::input).Required();
    schema.Field("couponStr", &Coupon::couponStr).Required();
    schema.Field("couponGoBtn", &Coupon::couponGoBtn).Required();
    schema.Field("couponCharkBtn", &Coupon::couponCharkBtn).Required();
    schema.Field("eventRefused", &Coupon::eventRefused);
    schema.Action("CouponChack", &Coupon::CouponChack);
}

void Coupon::OnEnable() {
    exText->SetValue("쿠폰은 카페에서 확인 할 수 있습니다");
    // Acceptance is not stored, so each time the screen is enabled the code has to be typed again.
    SetAccepted(false);
}

void Coupon::CouponChack() {
    if (input->Value() != couponStr) {
        exText->SetValue("없는 쿠폰입니다");
        eventRefused.Raise();
        return;
    }
    exText->SetValue("쿠폰함을 클릭하세요");
    SetAccepted(true);
}

// Sets both buttons from one flag, so that exactly one of them is switched on.
void Coupon::SetAccepted(bool isAccepted) {
    couponGoBtn->SetActive(isAccepted);
    couponCharkBtn->SetActive(!isAccepted);
}

}  // namespace quarn
