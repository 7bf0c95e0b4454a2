/*
 * Copies a tree of objects in two passes. The first builds the objects and components and notes on
 * each paired original, in `counterpart`, which twin it got. The second copies the components'
 * described fields and turns references to a paired original into references to its twin. Fields
 * must wait for the whole shape because a reference may point to an object later in the tree.
 */
#include "engine/scene/tree_copy.h"

#include "engine/content/type_info.h"
#include "engine/scene/template.h"

namespace quarn {

std::unique_ptr<Object> TreeCopy::Of(const Object& original) {
    TreeCopy copying;
    auto copy = copying.CopyShape(original);
    // The cast to `void*` yields the address of the whole component, whatever bases it has, for
    // the field accessors.
    for (auto [from, to] : copying.components)
        CopyFields(*from->type, dynamic_cast<void*>(from), dynamic_cast<void*>(to));
    return copy;
}

TreeCopy::~TreeCopy() {
    // The marks sit on the originals, which outlive the copying. One left behind could draw a
    // later copy's references into this copy.
    for (const Tracked* original : paired)
        original->counterpart = nullptr;
}

std::unique_ptr<Object> TreeCopy::CopyShape(const Object& original) {
    auto copy = std::make_unique<Object>(original.name);
    copy->layer = original.layer;
    copy->active = original.active;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    Pair(original, *copy);

    copy->components.reserve(original.components.size());
    for (const auto& component : original.components) {
        // Without type information there is nothing to make a twin from, and references to this
        // component keep pointing to the original.
        if (!component->type)
            continue;
        Component& twin = *copy->components.emplace_back(component->type->makeComponent());
        twin.object = copy.get();
        twin.type = component->type;
        twin.enabled = component->enabled;
        Pair(*component, twin);
        components.emplace_back(component.get(), &twin);
    }

    copy->children.reserve(original.children.size());
    // Objects about to be destroyed are left out, with whatever is below them.
    for (const auto& child : original.children)
        if (!child->doomed)
            copy->children.emplace_back(CopyShape(*child))->parent = copy.get();
    return copy;
}

void TreeCopy::Pair(const Tracked& original, Tracked& copy) {
    original.counterpart = &copy;
    paired.push_back(&original);
}

void TreeCopy::CopyFields(const TypeInfo& type, void* from, void* to) {
    for (const FieldInfo& field : type.fields)
        CopyValue(*field.kind, field.access(from), field.access(to));
}

void TreeCopy::CopyValue(const ValueKind& kind, void* from, void* to) {
    switch (kind.form) {
        case ValueKind::Plain:
        case ValueKind::File:
        case ValueKind::DefinitionPointer:
            return kind.assign(from, to);
        case ValueKind::Reference:
            *static_cast<AnyRef*>(to) = Counterpart(*static_cast<AnyRef*>(from));
            return;
        case ValueKind::Template: {
            // Takes over file and object first, then redirects the object if it is inside the
            // tree.
            AnyTemplate& copy = *static_cast<AnyTemplate*>(to) = *static_cast<AnyTemplate*>(from);
            copy.object = static_cast<Object*>(Counterpart(copy.object).Target());
            return;
        }
        case ValueKind::Event:
            for (Wire& wire : static_cast<EventBase*>(to)->wires = static_cast<EventBase*>(from)->wires) {
                wire.target = Counterpart(wire.target);
                wire.reference = Counterpart(wire.reference);
            }
            return;
        case ValueKind::Record:
            return CopyFields(kind.type(), from, to);
        case ValueKind::List:
        case ValueKind::Optional:
            // Makes room first, as the entries are then filled in place one by one.
            kind.resize(to, kind.size(from));
            for (std::size_t i = 0; i < kind.size(from); ++i)
                CopyValue(kind.entry(), kind.at(from, i), kind.at(to, i));
            return;
    }
}

AnyRef TreeCopy::Counterpart(const AnyRef& reference) {
    const Tracked* target = reference.Target();
    return target && target->counterpart ? AnyRef(target->counterpart) : reference;
}

}  // namespace quarn
