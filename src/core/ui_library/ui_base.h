// The base of every screen, dialog and card: one way to show, to hide and to ask which it is.
#pragma once

#include "engine/scene/object.h"

namespace quarn {

class BaseUIExtension;

class UIBase : public Component {
public:
    /// What is switched on and off; the widget's own object when unset.
    Ref<Object> root;
    bool hideOnAwake = false;
    /// Raised on every call, also when the widget was in that state already.
    Event<> eventShow;
    Event<> eventHide;

    static void Describe(Schema<UIBase>& schema);

    /// Shows or hides the widget, unless code has done so before.
    void OnCreate() override;

    virtual void Show();
    virtual void Hide();
    /// The root's own flag, whatever its parents' are.
    virtual bool IsVisible();

    void ValidateRoot();
    void SetEnableGraphics(bool isEnable);
    void SetGraphicsAlpha(float alpha);

private:
    bool isAwaken = false;
    Ref<BaseUIExtension> uiExtension;
};

/// Takes over the showing and hiding of the `UIBase` on its object.
class BaseUIExtension : public Component {
public:
    Ref<UIBase> ui;

    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsVisible() = 0;
};

}  // namespace quarn
