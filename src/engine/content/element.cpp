/*
 * Turns the text of an XML file into a tree of elements that hold their own copies of names and
 * texts. The reader notes the newlines, lets pugixml parse the same buffer in place, then copies
 * the nodes recursively and works out each line from where a name lies in the buffer. The first
 * problem ends the reading with a `ContentError`.
 */
#include "engine/content/element.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "engine/content/content.h"

namespace quarn {
namespace {

/// The text is parsed in place, so the address of a name gives its line.
class XmlReader {
public:
    XmlReader(std::string_view fileId, std::string xml) : fileId(fileId), xml(std::move(xml)) {
        // This must come before `Read`, as parsing in place overwrites parts of the buffer.
        for (auto at = this->xml.find('\n'); at != std::string::npos; at = this->xml.find('\n', at + 1))
            lineEnds.push_back(static_cast<std::ptrdiff_t>(at));
    }

    Element Read() {
        pugi::xml_document document;
        // Naming the encoding keeps pugixml from converting into a buffer of its own, where names
        // would have no offset into `xml`.
        const auto result = document.load_buffer_inplace(
            xml.data(), xml.size(), pugi::parse_default | pugi::parse_trim_pcdata, pugi::encoding_utf8);
        if (!result)
            Fail(At(result.offset), fmt::format("this is not XML: {}", result.description()));
        return Convert(document.document_element(), 0);
    }

private:
    Location At(std::ptrdiff_t offset) const {
        const auto linesBefore = std::lower_bound(lineEnds.begin(), lineEnds.end(), offset) - lineEnds.begin();
        return {fileId, static_cast<int>(linesBefore) + 1};
    }

    [[noreturn]] static void Fail(Location where, const std::string& problem) {
        throw ContentError({where.Text() + ": " + problem});
    }

    // The top element has depth 0, so depth 100 still passes and 101 fails, before any deeper
    // recursion.
    Element Convert(pugi::xml_node node, int depth) const {
        constexpr int maxDepth = 100;
        Element element{node.name(), node.child_value(), At(node.name() - xml.data())};
        if (depth > maxDepth)
            Fail(element.where, fmt::format("'{}' is nested too deeply", element.name));

        for (const pugi::xml_attribute attribute : node.attributes()) {
            const Location where = At(attribute.name() - xml.data());
            // pugixml accepts repeated attributes, so each is looked up among those already
            // copied.
            if (element.Find(attribute.name()))
                Fail(where, fmt::format("'{}' is given twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value(), where});
        }
        for (const pugi::xml_node child : node.children())
            if (child.type() == pugi::node_element)
                element.children.push_back(Convert(child, depth + 1));
        return element;
    }

    std::string_view fileId;
    std::string xml;
    std::vector<std::ptrdiff_t> lineEnds;
};

}  // namespace

std::string Location::Text() const {
    return fmt::format("{}.xml:{}", fileId, line);
}

const Attribute* Element::Find(std::string_view attributeName) const {
    for (const Attribute& attribute : attributes)
        if (attribute.name == attributeName)
            return &attribute;
    return nullptr;
}

Element ParseXml(std::string_view fileId, std::string xml) {
    return XmlReader(fileId, std::move(xml)).Read();
}

}  // namespace quarn
