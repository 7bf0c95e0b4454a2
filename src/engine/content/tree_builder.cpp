/*
 * Turns the element of a scene or template into a tree of objects in two passes. The first walks
 * the elements, makes objects and components, and notes in `assignments` which element or
 * attribute fills which component. The second, `SetFields`, reads those notes when the names are
 * in their scopes, so a component's field may refer to an object written further down. Each use of
 * a template gets a scope of its own, kept in `scopes` until the fields are read. An error in one
 * child is reported and the walk goes on with the next. Nothing clears the lists, so a builder
 * serves one `Build`.
 */
#include "engine/content/tree_builder.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/type_registry.h"

namespace quarn {

std::unique_ptr<Object> TreeBuilder::Build(const Element& file) {
    // A scene's own root, but for a template just a temporary parent, so that its top object can
    // be inserted like any other child.
    auto holder = std::make_unique<Object>();
    Built all{holder.get(), {holder.get(), 0}};
    const bool isScene = file.name == "scene";
    if (isScene) {
        ApplyChildren(file, scopes.emplace_back(content, file.where.fileId, nullptr), all);
        if (!holder->components.empty())
            reader.Report(components.front().second, "a component must stand inside an <object>");
    } else {
        reader.Try(file.where, [&] { UseTemplate(file, nullptr, nullptr, all.slot); });
    }
    SetFields();
    // Must stand before `front()` below: a template that failed may have left the holder without a
    // child.
    reader.Finish();

    if (isScene)
        return holder;
    auto top = std::move(holder->children.front());
    // The holder dies on return, and the pointer to it would dangle.
    top->parent = nullptr;
    return top;
}

TreeBuilder::Built TreeBuilder::BuildObject(const Element& element, Scope& scope, Place& place) {
    const Element* used = nullptr;
    if (const Attribute* use = element.Find("use"))
        used = &content.File(scope.Expand(*use).text);

    Built built;
    if (used) {
        built = UseTemplate(*used, &element, &scope, place);
    } else {
        auto& siblings = place.parent->children;
        // The index moves on in the caller's `Place`, so the next child lands behind this one: at
        // index 2 of 4 children, this becomes number 2 and the next goes to 3.
        const auto at = siblings.begin() + static_cast<std::ptrdiff_t>(place.index++);
        Object* object = siblings.insert(at, std::make_unique<Object>())->get();
        object->parent = place.parent;
        built = {object, {object, 0}};
    }

    // The template has applied its own attributes by now. Assignments are read in the order they
    // were noted, so the user's values come after the template's.
    ApplyAttributes(element, scope, *built.object, used);
    // Waits for the attributes, which may set the name. An object from a template is entered here
    // too, besides in the template's scope, and keeps the template's name if the user gives none.
    scope.AddName(built.object->name, *built.object);
    ApplyChildren(element, scope, built);
    return built;
}

TreeBuilder::Built TreeBuilder::UseTemplate(const Element& file, const Element* user, const Scope* outer,
                                            Place& place) {
    const std::string_view id = file.where.fileId;
    if (file.name != "template" || file.children.size() != 1 || file.children.front().name != "object")
        throw ValueError(fmt::format("'{}' is not a <template> with one <object> in it", id));
    // If A uses B and B uses A, the second A finds its own id on the way out and stops here
    // instead of recursing without end.
    for (const Scope* above = outer; above; above = above->outer)
        if (above->fileId == id)
            throw ValueError(fmt::format("'{}' uses itself", id));

    // Assignments, slots and expanded texts keep pointers to scopes, so they must not move; a
    // deque leaves its elements in place when it grows at the end.
    Scope& scope = scopes.emplace_back(content, id, outer);
    for (const Attribute& parameter : file.attributes) {
        const Attribute* given = user ? user->Find(parameter.name) : nullptr;
        const Attribute& source = given ? *given : parameter;
        // If the text cannot be expanded, the parameter still exists with an empty text, so its
        // uses do not raise further errors.
        Written value{{}, &scope, source.where};
        // A given text is expanded where the user wrote it, a default in the new scope. A default
        // can therefore use parameters before it: with `size="2" label="s$size"` the label is
        // `s2`.
        reader.Try(source.where, [&] { value = (given ? outer : &scope)->Expand(source); });
        scope.SetParameter(parameter.name, std::move(value));
    }

    Built built = BuildObject(file.children.front(), scope, place);
    // The slot remembers its index at the time it was met. For children A, slot, B it is 1, so the
    // user's X gives A, X, B. Without a slot the user's children follow the template's.
    if (const auto slot = slots.find(&scope); slot != slots.end())
        built.slot = slot->second;
    return built;
}

void TreeBuilder::ApplyAttributes(const Element& element, Scope& scope, Object& object, const Element* usedTemplate) {
    for (const Attribute& attribute : element.attributes) {
        const std::string& name = attribute.name;
        if (name == "name" && element.name == "object")
            reader.Try(attribute.where, [&] { object.name = scope.Expand(attribute).text; });
        const bool isHandled = name == "name" || name == "use" || name == "if" || name == "unless" || name == "lookAt";
        // What the template declares as a parameter was used up by `UseTemplate` and is not a
        // field of the object as well.
        if (!isHandled && !(usedTemplate && usedTemplate->Find(name)))
            ApplyAttribute(attribute, scope, object);
    }

    // Last, because it needs the position.
    if (const Attribute* lookAt = element.Find("lookAt"); lookAt && !(usedTemplate && usedTemplate->Find("lookAt"))) {
        reader.Try(lookAt->where, [&] {
            Vec3 point;
            ParseValue(scope.Expand(*lookAt).text, point);
            // The point is measured in the parent's space, as the local position is.
            object.localRotation = Facing(point - object.localPosition);
        });
    }
}

void TreeBuilder::ApplyAttribute(const Attribute& attribute, Scope& scope, Object& object) {
    // Component types that may stand on the object have first claim on an attribute, in the order
    // they were registered; the object's own fields come after.
    for (const TypeInfo* type : TypesWrittenOnObjects()) {
        if (type->FindField(attribute.name)) {
            Component& component = FindOrAdd(object, *type, object.components.size(), attribute.where);
            assignments.push_back({&component, &scope, nullptr, &attribute});
            return;
        }
    }
    // Read at once, unlike component fields, so the position is there when `lookAt` needs it.
    reader.Read({&Described<Object>(), &object, &object}, attribute, scope);
}

void TreeBuilder::ApplyChildren(const Element& element, Scope& scope, Built& built) {
    // Counts what a template or the attributes brought before the children are read. A component
    // written here changes one of those of its type, while two of a new type written side by side
    // become two components.
    const std::size_t inherited = built.object->components.size();
    for (const Element& child : element.children) {
        reader.Try(child.where, [&] {
            if (!scope.Includes(child))
                return;
            if (child.name == "object")
                BuildObject(child, scope, built.slot);
            else if (child.name == "slot")
                slots.insert_or_assign(&scope, built.slot);
            else if (child.name == "edit")
                ApplyEdit(child, scope, *built.object);
            else
                ApplyComponent(child, scope, *built.object, inherited);
        });
    }
    if (!element.text.empty())
        reader.Report(element.where, fmt::format("stray text '{}'", element.text));
}

void TreeBuilder::ApplyEdit(const Element& edit, Scope& scope, Object& top) {
    const Attribute* name = edit.Find("name");
    const std::string path = name ? scope.Expand(*name).text : "";
    Object* object = name ? top.Find(path) : nullptr;
    if (!object)
        throw ValueError(fmt::format("there is no object '{}' to edit", path));

    // Children inside the edit go behind those the object already has.
    Built built{object, {object, object->children.size()}};
    ApplyAttributes(edit, scope, *object, nullptr);
    scope.AddName(object->name, *object);
    ApplyChildren(edit, scope, built);
}

void TreeBuilder::ApplyComponent(const Element& element, Scope& scope, Object& object, std::size_t inherited) {
    const TypeInfo* type = FindRegisteredType(element.name);
    // The registry also holds definitions, which have no `makeComponent` and cannot stand on an
    // object.
    if (!type || !type->makeComponent)
        throw ValueError(fmt::format("there is no component '{}'", element.name));

    const bool isOptional = element.Find("if") || element.Find("unless");
    // A conditional element may also change a component written just above it: `<Light>` followed
    // by `<Light if="$dim">` gives one light, not two. With 0 candidates, as for `allowsMany`, a
    // new one is added.
    const std::size_t candidates = isOptional ? object.components.size() : inherited;
    Component& component = FindOrAdd(object, *type, type->allowsMany ? 0 : candidates, element.where);
    assignments.push_back({&component, &scope, &element, nullptr});
    if (const Attribute* enabled = element.Find("enabled"))
        ParseValue(scope.Expand(*enabled).text, component.enabled);
}

Component& TreeBuilder::FindOrAdd(Object& object, const TypeInfo& type, std::size_t candidates, Location where) {
    for (std::size_t i = 0; i < candidates; ++i)
        if (object.components[i]->type == &type)
            return *object.components[i];

    Component& component = *object.components.emplace_back(type.makeComponent());
    component.object = &object;
    component.type = &type;
    // Noted once, where the component is first made, however many assignments follow.
    components.emplace_back(&component, where);
    return component;
}

void TreeBuilder::SetFields() {
    for (const Assignment& assignment : assignments) {
        // `enabled` is named here because `ApplyComponent` has read it already.
        if (assignment.element)
            reader.Read(TargetOf(*assignment.component), *assignment.element, *assignment.scope, {"enabled"});
        else
            reader.Read(TargetOf(*assignment.component), *assignment.attribute, *assignment.scope);
    }
    // Waits for the last assignment, because several may fill one component.
    for (const auto& [component, where] : components)
        reader.Verify(TargetOf(*component), where);
}

FieldReader::Target TreeBuilder::TargetOf(Component& component) {
    // Gives the address of the whole object, which can differ from that of its `Component` base.
    // Field access starts from this untyped pointer.
    return {component.type, dynamic_cast<void*>(&component), component.object};
}

}  // namespace quarn
