/*
 * Finds the objects, components and actions that content names in text, starting from the object
 * that holds the text. `ResolveWires` splits its text into single wires; for each, `FindNamed`
 * finds the object and `FindAction` the action on it or on one of its components. An argument that
 * is a reference takes the same way as a `Ref` field, through `ResolveReference` and `PickOfType`.
 * The first failure throws, so no partial list of wires comes back.
 */
#include "engine/content/references.h"

#include <fmt/core.h>

#include "engine/content/schema.h"

namespace quarn {
namespace {

struct Named {
    // `className` is a view into the text being resolved and must not outlive it. It is empty when
    // no class was written.
    Object& object;
    std::string_view className;
};

Named FindNamed(std::string_view text, const Scope& scope, Object* from) {
    if (!from)
        throw ValueError(fmt::format("a definition cannot refer to the object '{}'", text));
    const std::size_t colon = text.find(':');
    return {scope.FindObject(text.substr(0, colon), *from),
            colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1)};
}

// The name must match exactly, so naming a base class does not find a derived one. Components
// without a description never match.
bool IsOfClass(const Component& component, std::string_view className) {
    return component.DescribedType() && (className.empty() || component.DescribedType()->name == className);
}

// Components are asked in their order and the object last, so a component's action hides one of
// the same name on the object.
Wire FindAction(Named target, std::string_view name) {
    for (const auto& component : target.object.Components())
        if (IsOfClass(*component, target.className))
            if (const ActionInfo* action = component->DescribedType()->FindAction(name))
                return {component.get(), action};
    if (const ActionInfo* action = Described<Object>().FindAction(name))
        return {&target.object, action};
    throw ValueError(fmt::format("'{}' has no action '{}'", target.object.name, name));
}

Wire ResolveWire(std::string_view text, const Scope& scope, Object* from) {
    const std::size_t open = text.find('(');
    const bool hasArgument = open != std::string_view::npos;
    const std::string_view call = text.substr(0, open);
    // In "History.Next(Shop)" the bracket is at 12 and the dot at 7, which gives "History", "Next"
    // and, from 13 on, the 4 characters of "Shop". The dot is looked for only before the bracket,
    // so an argument may contain dots.
    const std::size_t dot = call.rfind('.');
    if (dot == std::string_view::npos || (hasArgument && !text.ends_with(')')))
        throw ValueError(fmt::format("'{}' is not Name.Action or Name.Action(argument)", text));

    Wire wire = FindAction(FindNamed(call.substr(0, dot), scope, from), call.substr(dot + 1));
    const ActionInfo& action = *wire.action;
    if (hasArgument != (action.referenceType || action.checkText))
        throw ValueError(fmt::format("'{}' takes {} argument", action.name, hasArgument ? "no" : "an"));
    if (!hasArgument)
        return wire;

    std::string argument(text.substr(open + 1, text.size() - open - 2));
    if (action.referenceType) {
        wire.reference = ResolveReference({argument, &scope}, *action.referenceType, from);
    } else {
        // The parsed value is thrown away: this makes a bad argument fail at loading, and the call
        // parses the stored text again.
        action.checkText(argument);
        wire.text = std::move(argument);
    }
    return wire;
}

}  // namespace

Tracked& PickOfType(Object& object, const TypeInfo& type, std::string_view className) {
    // `TypeSlot` gives one object per type, so equal addresses mean the same type.
    if (&type == &TypeSlot<Object>())
        return object;
    if (type.fromTracked)
        for (const auto& component : object.Components())
            if (type.fromTracked(component.get()) && IsOfClass(*component, className))
                return *component;
    const std::string_view wanted = className.empty() ? type.name : className;
    throw ValueError(fmt::format("'{}' has no {}", object.name, wanted.empty() ? "such component" : wanted));
}

AnyRef ResolveReference(const Written& written, const TypeInfo& type, Object* from) {
    // This comes before `FindNamed`, so a definition, which has no object to look from, may still
    // leave a reference empty.
    if (written.text.empty())
        return {};
    const Named named = FindNamed(written.text, *written.scope, from);
    return &PickOfType(named.object, type, named.className);
}

std::vector<Wire> ResolveWires(const Written& written, Object* from) {
    std::vector<Wire> wires;
    for (const std::string_view text : Split(written.text, ";"))
        wires.push_back(ResolveWire(text, *written.scope, from));
    return wires;
}

}  // namespace quarn
