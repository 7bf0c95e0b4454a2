// Builds the objects of a scene or template file: first the whole tree, then, when every name exists, the fields.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/content/field_reader.h"
#include "engine/scene/object.h"

namespace quarn {

class TreeBuilder {
public:
    explicit TreeBuilder(Content& content) : content(content), reader(content) {}

    /// Throws `ContentError`.
    std::unique_ptr<Object> Build(const Element& file);

private:
    /// Where the next child goes.
    struct Place {
        Object* parent;
        std::size_t index;
    };

    /// An object as far as it is built, and where a user of its template puts children.
    struct Built {
        Object* object;
        Place slot;
    };

    /// Fields to set later: a whole element's, or one attribute that stood on the object.
    struct Assignment {
        Component* component;
        const Scope* scope;
        const Element* element;
        const Attribute* attribute;
    };

    Built BuildObject(const Element& element, Scope& scope, Place& place);
    Built UseTemplate(const Element& file, const Element* user, const Scope* outer, Place& place);
    void ApplyAttributes(const Element& element, Scope& scope, Object& object, const Element* usedTemplate);
    void ApplyAttribute(const Attribute& attribute, Scope& scope, Object& object);
    void ApplyChildren(const Element& element, Scope& scope, Built& built);
    void ApplyEdit(const Element& edit, Scope& scope, Object& top);
    void ApplyComponent(const Element& element, Scope& scope, Object& object, std::size_t inherited);
    Component& FindOrAdd(Object& object, const TypeInfo& type, std::size_t candidates, Location where);
    void SetFields();
    static FieldReader::Target TargetOf(Component& component);

    Content& content;
    FieldReader reader;
    std::deque<Scope> scopes;
    std::map<const Scope*, Place> slots;
    std::vector<Assignment> assignments;
    std::vector<std::pair<Component*, Location>> components;
};

}  // namespace quarn
