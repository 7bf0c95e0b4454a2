// Reads definition files: first every name, so that definitions can refer to each other in any order, then the fields.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/field_reader.h"

namespace quarn {

class DefinitionLoader {
public:
    explicit DefinitionLoader(Content& content) : content(content), reader(content) {}

    /// The new definitions, named and otherwise empty. The caller makes them known to the content.
    std::vector<std::unique_ptr<Definition>> Declare(const std::vector<std::string>& ids);
    /// Throws `ContentError`, with the problems of both steps.
    void Fill();

private:
    struct Entry {
        const Element* element;
        FieldReader::Target target;
    };

    std::unique_ptr<Definition> Declare(const Element& element);
    void ReadWithAncestors(const Element& element, FieldReader::Target target, std::size_t depth);

    Content& content;
    FieldReader reader;
    std::vector<Entry> entries;
    std::map<std::pair<const TypeInfo*, std::string>, const Element*> elements;
};

}  // namespace quarn
