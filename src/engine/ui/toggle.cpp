/*
 * Keeps an on/off state, the objects that show it, and the rule that a group has at most one
 * toggle on. Requests go through SetIsOn, which applies the group's rule and then calls Change;
 * Change itself checks nothing. Toggles enter their group's list when created, assigned or first
 * set.
 */
#include "engine/ui/toggle.h"

#include <algorithm>

#include "engine/content/schema.h"

namespace quarn {

void ToggleGroup::Describe(Schema<ToggleGroup>& schema) {
    schema.Field("allowsAllOff", &ToggleGroup::allowsAllOff);
}

Toggle* ToggleGroup::Current() const {
    for (const auto& member : members)
        if (member && member->IsOn())
            return member.Get();
    return nullptr;
}

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Base<Control>();
    schema.Field("isOn", &Toggle::isOn);
    schema.Field("group", &Toggle::group);
    schema.Field("onObject", &Toggle::onObject);
    schema.Field("offObject", &Toggle::offObject);
    schema.Field("onChange", &Toggle::onChange);
    schema.Field("onTurnedOn", &Toggle::onTurnedOn);
    schema.Field("onTurnedOff", &Toggle::onTurnedOff);
    schema.Action("SetIsOn", &Toggle::SetFromContent);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    Join();
    ShowState();
}

void Toggle::SetIsOn(bool value, bool notify) {
    Join();
    if (value == isOn || (!value && group && !group->allowsAllOff))
        return;
    // The previous toggle goes off first, and through Change, because SetIsOn would refuse to
    // switch off the group's only one.
    if (Toggle* previous = value && group ? group->Current() : nullptr)
        previous->Change(false, notify);
    Change(value, notify);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (group && group.Get() != newGroup)
        std::erase(group->members, Ref(this));
    group = newGroup;
    Join();
}

void Toggle::Join() {
    if (!group || std::ranges::count(group->members, Ref(this)))
        return;
    // Whoever joins while another is on goes off, without events. This must come before joining,
    // or Current could find this toggle itself.
    if (isOn && group->Current())
        Change(false, false);
    std::erase(group->members, Ref<Toggle>());
    group->members.push_back(this);
}

void Toggle::Change(bool value, bool notify) {
    // State and objects are up to date before listeners run.
    isOn = value;
    ShowState();
    if (!notify)
        return;
    onChange.Raise(value);
    (value ? onTurnedOn : onTurnedOff).Raise();
}

void Toggle::ShowState() {
    SetActive(onObject, isOn);
    SetActive(offObject, !isOn);
}

}  // namespace quarn
