// The coupon screen. The right code only reveals a button; the gift itself is a one-time loot box.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace quarn {

class Text;
class TextInput;

class Coupon : public Component {
public:
    Ref<Text> exText;
    Ref<TextInput> input;
    /// The code, which content takes from game.xml.
    std::string couponStr;
    /// Leads to the gift, and takes the place of the check button after the right code.
    Ref<Object> couponGoBtn;
    Ref<Object> couponCharkBtn;
    Event<> eventRefused;

    static void Describe(Schema<Coupon>& schema);

    void OnEnable() override;

    /// The code must match exactly, blanks and case included.
    void CouponChack();

private:
    void SetAccepted(bool isAccepted);
};

}  // namespace quarn
