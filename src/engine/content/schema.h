// A class describes its fields and actions once, and that description loads, checks and copies it:
//
//     static void Describe(Schema<UIItemSell>& schema);
//
// A field is a plain value (values.h), a `Sprite` or `Sound`, a `Ref`, a `Template`, an `Event`, a pointer to a
// definition, a record with a `Describe` of its own, or a vector, array or optional of these.
// Include this header from .cpp files; a header needs only the forward declaration in component.h.
#pragma once

#include <array>
#include <optional>

#include "engine/content/definition.h"
#include "engine/content/type_info.h"
#include "engine/content/values.h"
#include "engine/scene/template.h"

namespace quarn {

template <class T>
concept SelfDescribing = requires(Schema<T>& schema) {
    T::Describe(schema);
};

template <class T>
const TypeInfo& Described();

namespace schema_detail {

template <class T>
const TypeInfo& Slot() {
    return TypeSlot<T>();
}

template <class V>
const ValueKind& KindOf();

template <class V>
ValueKind Classify(V*) {
    ValueKind kind;
    if constexpr (std::is_base_of_v<EventBase, V>) {
        kind.form = ValueKind::Event;
    } else if constexpr (SelfDescribing<V>) {
        kind.form = ValueKind::Record;
        kind.type = &Described<V>;
        if constexpr (requires(V & value) { ParseValue("", value); })
            kind.parse = [](std::string_view text, void* value) { ParseValue(text, *static_cast<V*>(value)); };
    } else {
        kind.assign = [](const void* from, void* to) { *static_cast<V*>(to) = *static_cast<const V*>(from); };
        if constexpr (std::is_base_of_v<ContentFile, V>)
            kind.form = ValueKind::File;
        else
            kind.parse = [](std::string_view text, void* value) { ParseValue(text, *static_cast<V*>(value)); };
        if constexpr (std::is_arithmetic_v<V>)
            kind.asNumber = [](const void* value) { return static_cast<double>(*static_cast<const V*>(value)); };
    }
    return kind;
}

template <class T>
ValueKind Classify(Ref<T>*) {
    return {.form = ValueKind::Reference, .type = &Slot<T>};
}

template <class T>
ValueKind Classify(Template<T>*) {
    return {.form = ValueKind::Template, .type = &Slot<T>};
}

template <class T>
ValueKind Classify(T**) {
    return {.form = ValueKind::DefinitionPointer,
            .assign = [](const void* from, void* to) { *static_cast<T**>(to) = *static_cast<T* const*>(from); },
            .type = &Slot<std::remove_const_t<T>>,
            .setPointer = [](void* value, void* target) { *static_cast<T**>(value) = static_cast<T*>(target); }};
}

template <class List>
ValueKind ListKind() {
    return {.form = ValueKind::List,
            .entry = &KindOf<typename List::value_type>,
            .size = [](const void* list) { return static_cast<const List*>(list)->size(); },
            .resize =
                []([[maybe_unused]] void* list, [[maybe_unused]] std::size_t size) {
                    if constexpr (requires(List & growing) { growing.resize(0); }) {
                        static_cast<List*>(list)->clear();
                        static_cast<List*>(list)->resize(size);
                    }
                },
            .at = [](void* list, std::size_t index) -> void* { return &(*static_cast<List*>(list))[index]; }};
}

template <class V>
ValueKind Classify(std::vector<V>*) {
    return ListKind<std::vector<V>>();
}

template <class V, std::size_t N>
ValueKind Classify(std::array<V, N>*) {
    return ListKind<std::array<V, N>>();
}

template <class V>
ValueKind Classify(std::optional<V>*) {
    using Maybe = std::optional<V>;
    return {.form = ValueKind::Optional,
            .entry = &KindOf<V>,
            .size = [](const void* maybe) -> std::size_t { return static_cast<const Maybe*>(maybe)->has_value(); },
            .resize =
                [](void* maybe, std::size_t size) {
                    if (size == 0)
                        static_cast<Maybe*>(maybe)->reset();
                    else if (!*static_cast<Maybe*>(maybe))
                        static_cast<Maybe*>(maybe)->emplace();
                },
            .at = [](void* maybe, std::size_t) -> void* { return &**static_cast<Maybe*>(maybe); }};
}

template <class V>
const ValueKind& KindOf() {
    static const ValueKind kind = Classify(static_cast<V*>(nullptr));
    return kind;
}

}  // namespace schema_detail

template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& info) : info(info) {}

    /// Takes over the base's fields, actions and checks, and lets a `Ref` or pointer to the base find this class.
    template <class B>
    void Base() {
        info.Inherit(Described<B>(), [](void* self) -> void* { return static_cast<B*>(static_cast<T*>(self)); });
    }

    template <class V, class Class>
    FieldInfo& Field(std::string name, V Class::*member) {
        return info.AddField(
            std::move(name), [member](void* self) -> void* { return &(static_cast<T*>(self)->*member); },
            schema_detail::KindOf<V>());
    }

    /// For a member of a table: `schema.Field(row.name, [i](UIAttributes& self) -> auto& { return self.texts[i]; })`.
    template <class Access>
    FieldInfo& Field(std::string name, Access access) {
        using V = std::remove_reference_t<std::invoke_result_t<Access, T&>>;
        return info.AddField(
            std::move(name), [access](void* self) -> void* { return &access(*static_cast<T*>(self)); },
            schema_detail::KindOf<V>());
    }

    /// Lets content call the method from an event: `onClick="Sell.OnClickSell"`.
    template <class Result, class Class>
    void Action(std::string name, Result (Class::*method)()) {
        Action(std::move(name), [method](T& self) { (self.*method)(); });
    }

    template <class Call>
    requires std::is_invocable_v<Call, T&> && std::is_class_v<Call>
    void Action(std::string name, Call call) {
        info.actions.push_back({std::move(name), [call](const Wire& wire) { call(SelfOf(wire)); }});
    }

    /// With one argument, a plain value or a pointer to an object or component: `onClick="History.Next(Shop)"`.
    template <class Result, class Class, class Parameter>
    void Action(std::string name, Result (Class::*method)(Parameter)) {
        using V = std::remove_cvref_t<Parameter>;
        ActionInfo action{std::move(name), {}};
        if constexpr (std::is_pointer_v<V>) {
            action.referenceType = &TypeSlot<std::remove_const_t<std::remove_pointer_t<V>>>();
            action.call = [method](const Wire& wire) {
                (SelfOf(wire).*method)(static_cast<V>(wire.reference.Target()));
            };
        } else {
            action.checkText = [](std::string_view text) { Parsed<V>(text); };
            action.call = [method](const Wire& wire) { (SelfOf(wire).*method)(Parsed<V>(wire.text)); };
        }
        info.actions.push_back(std::move(action));
    }

    /// For a component that one object may carry several of: `use` and `edit` then add, and never change one.
    void AllowMany() { info.allowsMany = true; }

    /// For a record: what it holds when content first writes it as an element, before the element's own fields are
    /// read. A record that was written before, as by the definition that its owner is `like`, keeps what it was given.
    void ElementDefaults(void (*set)(T&)) {
        info.elementDefaults = [set](void* self) { set(*static_cast<T*>(self)); };
    }

    /// Runs once everything is loaded. `problem` answers what is wrong, or an empty text.
    void Check(std::string (*problem)(const T&)) {
        info.checks.push_back([problem](const void* self) { return problem(*static_cast<const T*>(self)); });
    }

private:
    static T& SelfOf(const Wire& wire) { return *static_cast<T*>(wire.target.Target()); }

    template <class V>
    static V Parsed(std::string_view text) {
        V value{};
        ParseValue(text, value);
        return value;
    }

    TypeInfo& info;
};

template <class T>
const TypeInfo& Described() {
    TypeInfo& info = TypeSlot<T>();
    if (!info.name.empty())
        return info;

    info.SetName(typeid(T));
    if constexpr (std::is_base_of_v<Tracked, T>)
        info.fromTracked = [](Tracked* any) -> void* { return dynamic_cast<T*>(any); };
    if constexpr (std::is_base_of_v<Definition, T>)
        info.fromDefinition = [](Definition* any) -> void* { return dynamic_cast<T*>(any); };
    if constexpr (SelfDescribing<T>) {
        Schema<T> schema(info);
        T::Describe(schema);
    } else {
        static_assert(
            !requires { &T::Describe; }, "give this class a Describe of its own, starting with schema.Base<...>()");
    }
    return info;
}

}  // namespace quarn
