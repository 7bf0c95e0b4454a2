/*
 * Fills the floating text with a number or a word and destroys its object once the lifetime is
 * over. The countdown starts at creation, so a later change of the text does not prolong it.
 */
#include "screens/battle/ui_combat_text.h"

#include "core/text/number_text.h"
#include "core/ui_library/ui_follow_world.h"
#include "engine/content/schema.h"
#include "engine/ui/text.h"

namespace quarn {

void UICombatText::Describe(Schema<UICombatText>& schema) {
    schema.Base<CombatTextView>();
    schema.Field("lifeTime", &UICombatText::lifeTime).AtLeast(0);
    schema.Check([](const UICombatText& self) -> std::string {
        const bool isWhole = self.Self().Get<UIFollowWorldObject>() && !self.Self().AllBelow<Text>(true).empty();
        return isWhole ? "" : "a UICombatText needs a UIFollowWorldObject and a Text";
    });
}

void UICombatText::OnCreate() {
    Start(Expire());
}

Routine UICombatText::Expire() {
    co_await Seconds(lifeTime);
    Self().Destroy();
}

void UICombatText::Follow(Object& anchor) {
    Self().Get<UIFollowWorldObject>()->targetObject = &anchor;
}

void UICombatText::SetAmount(int value) {
    amount = value;
    SetWord(N0(amount));
}

// Writes to the first Text on the object or below it, without a guard, because the check in
// Describe demands one. Amount() is left as it was.
void UICombatText::SetWord(std::string_view word) {
    Self().AllBelow<Text>(true).front()->SetValue(word);
}

}  // namespace quarn
