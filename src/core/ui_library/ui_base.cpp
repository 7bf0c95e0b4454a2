/*
 * Shows and hides a widget either through an extension on its object or by switching `root`.
 * `Show`, `Hide` and `IsVisible` call `ValidateRoot` first, which settles both, so they also work
 * before `OnCreate`.
 */
#include "core/ui_library/ui_base.h"

#include "core/ui_library/transform_helpers.h"
#include "engine/content/schema.h"
#include "engine/ui/visual.h"

namespace quarn {

void UIBase::Describe(Schema<UIBase>& schema) {
    schema.Field("root", &UIBase::root);
    schema.Field("hideOnAwake", &UIBase::hideOnAwake);
    schema.Field("eventShow", &UIBase::eventShow);
    schema.Field("eventHide", &UIBase::eventHide);
    schema.Action("Show", &UIBase::Show);
    schema.Action("Hide", &UIBase::Hide);
    schema.Action("SetEnableGraphics", &UIBase::SetEnableGraphics);
    schema.Action("SetGraphicsAlpha", &UIBase::SetGraphicsAlpha);
}

void UIBase::OnCreate() {
    if (std::exchange(isAwaken, true))
        return;
    ValidateRoot();
    if (hideOnAwake)
        Hide();
    else
        Show();
}

void UIBase::Show() {
    // Set here as well, so that a widget shown before its `OnCreate` is not hidden again by
    // `hideOnAwake`.
    isAwaken = true;
    ValidateRoot();
    if (uiExtension)
        uiExtension->Show();
    else
        root->SetActive(true);
    eventShow.Raise();
}

void UIBase::Hide() {
    isAwaken = true;
    ValidateRoot();
    if (uiExtension)
        uiExtension->Hide();
    else
        root->SetActive(false);
    eventHide.Raise();
}

bool UIBase::IsVisible() {
    ValidateRoot();
    return uiExtension ? uiExtension->IsVisible() : root->IsActive();
}

void UIBase::ValidateRoot() {
    // Looked up on every call, so an extension that was added later takes over from the next call
    // on.
    uiExtension = Self().Get<BaseUIExtension>();
    if (uiExtension)
        uiExtension->ui = this;
    if (!root)
        root = &Self();
}

// Starts at the widget's own object, even when `root` is another one.
void UIBase::SetEnableGraphics(bool isEnable) {
    TransformHelpers::EnableComponentsInChildren<Visual>(Self(), isEnable);
}

void UIBase::SetGraphicsAlpha(float alpha) {
    // Overwrites the alpha and keeps the colour; differences in alpha between the graphics are
    // lost.
    for (Visual* graphic : Self().AllBelow<Visual>())
        graphic->color.a = alpha;
}

}  // namespace quarn
