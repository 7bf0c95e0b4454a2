// A switch, a check box or a tab, and the group that lets only one of several be on.
#pragma once

#include "engine/ui/control.h"

namespace quarn {

class Toggle;

class ToggleGroup : public Component {
public:
    static void Describe(Schema<ToggleGroup>& schema);

    /// False keeps the one that is on from being switched off, except by switching another on.
    bool allowsAllOff = false;

    /// The toggle that is on, if any.
    Toggle* Current() const;

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

class Toggle : public Control {
public:
    static void Describe(Schema<Toggle>& schema);

    Event<bool> onChange;
    Event<> onTurnedOn;
    Event<> onTurnedOff;

    bool IsOn() const { return isOn; }
    /// Raises the events when the value changes, unless `notify` is false.
    void SetIsOn(bool value, bool notify = true);
    void SetGroup(ToggleGroup* newGroup);

    void OnCreate() override;
    const char* Kind() const override { return "toggle"; }

protected:
    void OnTap(const PointerEvent&) override { SetIsOn(!isOn); }

private:
    void SetFromContent(bool value) { SetIsOn(value); }
    void Join();
    void Change(bool value, bool notify);
    void ShowState();

    bool isOn = false;
    Ref<ToggleGroup> group;
    Ref<Object> onObject;
    Ref<Object> offObject;
};

}  // namespace quarn
