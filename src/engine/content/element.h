// A parsed content file, in which everything knows its line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarn {

struct Location {
    std::string_view fileId;
    int line = 0;

    /// "ui/page.xml:12"
    std::string Text() const;
};

struct Attribute {
    std::string name;
    std::string text;
    Location where;
};

struct Element {
    std::string name;
    std::string text;
    Location where;
    std::vector<Attribute> attributes;
    std::vector<Element> children;

    const Attribute* Find(std::string_view attributeName) const;
};

/// The file's top element. `fileId` must outlive it. Throws `ContentError`.
Element ParseXml(std::string_view fileId, std::string xml);

}  // namespace quarn
