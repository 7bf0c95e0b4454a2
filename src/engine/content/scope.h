// One use of one file: the values of its parameters, and the objects that it names.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/element.h"

namespace quarn {

class Content;
class Object;
class Scope;

/// A text with its parameters filled in, and where it was written: names in it are looked for from there.
struct Written {
    std::string text;
    const Scope* scope = nullptr;
    Location where;
};

class Scope {
public:
    Scope(const Content& content, std::string_view fileId, const Scope* outer)
        : fileId(fileId), outer(outer), content(content) {}

    const std::string_view fileId;
    const Scope* const outer;

    void SetParameter(std::string_view name, Written value) { parameters.emplace_back(name, std::move(value)); }
    void AddName(std::string name, Object& object) { names.emplace_back(std::move(name), &object); }

    // These throw `ValueError`.
    Written Expand(const std::string& text, Location where) const;
    Written Expand(const Attribute& attribute) const { return Expand(attribute.text, attribute.where); }
    /// Whether its `if` and `unless` let the element in.
    bool Includes(const Element& element) const;
    /// A name, a path or "self", as seen from the object `from`.
    Object& FindObject(std::string_view path, Object& from) const;

private:
    const Written* FindParameter(std::string_view name) const;
    Object* NearestNamed(std::string_view name, const Object& from) const;

    const Content& content;
    std::vector<std::pair<std::string_view, Written>> parameters;
    std::vector<std::pair<std::string, Object*>> names;
};

}  // namespace quarn
