/*
 * Makes definitions in two passes. `Declare` creates each object, sets only its name and records
 * its element; `Fill` then reads the fields into all of them, so a definition can be modelled on
 * one that comes later. The caller owns the objects and must keep them alive until `Fill` has run,
 * as `entries` holds bare pointers.
 */
#include "engine/content/definition_loader.h"

#include <fmt/core.h>

#include "engine/content/type_registry.h"

namespace quarn {

std::vector<std::unique_ptr<Definition>> DefinitionLoader::Declare(const std::vector<std::string>& ids) {
    std::vector<std::unique_ptr<Definition>> declared;
    for (const std::string& id : ids) {
        reader.Try({id, 1}, [&] {
            const Element& file = content.File(id);
            if (file.name != "definitions")
                throw ValueError(fmt::format("the top element is '{}', not 'definitions'", file.name));
            for (const Element& element : file.children)
                reader.Try(element.where, [&] { declared.push_back(Declare(element)); });
        });
    }
    return declared;
}

std::unique_ptr<Definition> DefinitionLoader::Declare(const Element& element) {
    const TypeInfo* type = FindRegisteredType(element.name);
    if (!type || !type->makeDefinition)
        throw ValueError(fmt::format("there is no kind of definition '{}'", element.name));
    const Attribute* name = element.Find("name");
    if (!name || name->text.empty())
        throw ValueError(fmt::format("{} needs 'name'", element.name));
    // The key includes the type, so a name is refused only when the same kind has it already.
    if (const auto [first, isNew] = elements.insert({{type, name->text}, &element}); !isNew)
        throw ValueError(fmt::format("'{}' is defined at {} already", name->text, first->second->where.Text()));

    auto definition = type->makeDefinition();
    definition->name = name->text;
    // The cast gives the address of the whole object, which need not be that of its `Definition`
    // part.
    entries.push_back({&element, {type, dynamic_cast<void*>(definition.get())}});
    return definition;
}

void DefinitionLoader::Fill() {
    for (const Entry& entry : entries)
        reader.Try(entry.element->where, [&] { ReadWithAncestors(*entry.element, entry.target, 0); });
    for (const Entry& entry : entries)
        reader.Verify(entry.target, entry.element->where);
    reader.Finish();
}

void DefinitionLoader::ReadWithAncestors(const Element& element, FieldReader::Target target, std::size_t depth) {
    if (const Attribute* like = element.Find("like")) {
        const auto model = elements.find({target.type, like->text});
        if (model == elements.end())
            throw ValueError(fmt::format("there is no {} '{}'", target.type->name, like->text));
        // A chain without a repeat never gets this deep. With just two definitions that are like
        // each other, depths 0, 1 and 2 pass and 3 throws.
        if (depth > elements.size())
            throw ValueError(fmt::format("'{}' is like itself", like->text));
        // Ancestors are read first, so that the element's own fields come last.
        ReadWithAncestors(*model->second, target, depth + 1);
    }
    reader.Read(target, element, Scope(content, element.where.fileId, nullptr), {"name", "like"});
}

}  // namespace quarn
