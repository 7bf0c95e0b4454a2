/*
 * Draws a formation's title and icon on its tab, and passes the on/off state through to the Toggle
 * on the same object.
 */
#include "screens/formation/ui_formation_toggle.h"

#include "core/definitions/formation.h"
#include "engine/content/schema.h"
#include "engine/ui/toggle.h"
#include "screens/cards/optional_widgets.h"

namespace quarn {

void UIFormationToggle::Describe(Schema<UIFormationToggle>& schema) {
    schema.Field("textTitle", &UIFormationToggle::textTitle);
    schema.Field("imageIcon", &UIFormationToggle::imageIcon);
    // An empty string means the object passes; TempToggle dereferences the Toggle without a test
    // and relies on this check.
    schema.Check([](const UIFormationToggle& tab) -> std::string {
        return tab.Self().Get<Toggle>() ? "" : "UIFormationToggle needs a Toggle on its object";
    });
}

void UIFormationToggle::OnFrame() {
    // Stays null until the manager assigns it, just after creating the tab.
    if (!formation)
        return;
    SetText(textTitle, formation->title);
    SetSprite(imageIcon, formation->icon);
}

Toggle& UIFormationToggle::TempToggle() const {
    return *Self().Get<Toggle>();
}

bool UIFormationToggle::IsOn() const {
    return TempToggle().IsOn();
}

void UIFormationToggle::SetIsOn(bool value) {
    TempToggle().SetIsOn(value);
}

}  // namespace quarn
