/*
 * Fills the `$` references in a text and finds objects by name, for one use of one file. `Expand`
 * asks the scope's own parameters first and the content's values second, and its result carries
 * the scope and place it was written in, so that names in it can later be looked up from there.
 * `FindObject` goes the other way, from this scope outwards through `outer`, and within one scope
 * the object nearest in the tree wins. What cannot be resolved leaves as a `ValueError`.
 */
#include "engine/content/scope.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/content/content.h"
#include "engine/content/values.h"
#include "engine/scene/object.h"

namespace quarn {
namespace {

/// Takes `name` or `{name}` off the front of `rest`.
std::string_view TakeName(std::string_view& rest) {
    // Also serves as the number of brace characters to skip. For `{hp}/10` the scan stops at 3,
    // the name is the 2 characters from 1, and 4 are removed, which leaves `/10`.
    const bool braced = rest.starts_with('{');
    std::size_t end = braced;
    while (end < rest.size() && (std::isalnum(static_cast<unsigned char>(rest[end])) || rest[end] == '_'))
        ++end;
    if (braced && !rest.substr(end).starts_with('}'))
        throw ValueError(fmt::format("'${}' lacks its closing brace", rest.substr(0, end)));
    const std::string_view name = rest.substr(braced, end - braced);
    rest.remove_prefix(end + braced);
    return name;
}

/// Steps up from `from` to the first object that holds `to`, then steps down to `to`.
std::pair<int, int> Distance(const Object& from, const Object& to) {
    int up = 0;
    // Pairs compare by `up` first, so a child of `from` at (0, 1) is nearer than its parent at (1,
    // 0) or a sibling at (1, 1).
    for (const Object* above = &from; above; above = above->Parent(), ++up) {
        int down = 0;
        for (const Object* below = &to; below; below = below->Parent(), ++down)
            if (below == above)
                return {up, down};
    }
    // Nothing is shared: `up` is now one more than for the topmost ancestor, so an unrelated
    // object loses to any related one.
    return {up, 0};
}

}  // namespace

Written Scope::Expand(const std::string& text, Location where) const {
    Written result{{}, this, where};
    std::string_view rest = text;
    for (auto dollar = rest.find('$'); dollar != std::string_view::npos; dollar = rest.find('$')) {
        // Both tests are needed: in `$a$b` the second `$` is also at 0 of what is left, but `rest`
        // is shorter by then.
        const bool isAtStart = dollar == 0 && rest.size() == text.size();
        result.text += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        if (rest.starts_with('$')) {
            result.text += '$';
            rest.remove_prefix(1);
            continue;
        }

        const std::string_view name = TakeName(rest);
        if (const Written* parameter = FindParameter(name)) {
            // A text that is just one parameter passes on the giver's scope and place along with
            // the characters. In a mixed text only the characters are taken, and the result
            // belongs to this scope.
            if (isAtStart && rest.empty())
                return *parameter;
            result.text += parameter->text;
        } else if (const std::string* value = content.FindValue(name)) {
            result.text += *value;
        } else {
            throw ValueError(fmt::format("there is no parameter or value '${}'", name));
        }
    }
    result.text += rest;
    return result;
}

bool Scope::Includes(const Element& element) const {
    // Empty text and "false" mean no; anything else, even "0", means yes.
    const auto holds = [this](const Attribute& condition) {
        const std::string text = Expand(condition).text;
        return !text.empty() && text != "false";
    };
    const Attribute* wanted = element.Find("if");
    const Attribute* unwanted = element.Find("unless");
    return (!wanted || holds(*wanted)) && (!unwanted || !holds(*unwanted));
}

Object& Scope::FindObject(std::string_view path, Object& from) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    Object* found = first == "self" ? &from : nullptr;
    // The innermost scope that knows the name ends the search, even if an outer one holds a nearer
    // object.
    for (const Scope* scope = this; scope && !found; scope = scope->outer)
        found = scope->NearestNamed(first, from);
    // Scopes know only the first part. For `door/handle` they find `door`, and `handle` is then
    // looked for from that object.
    if (found && slash != std::string_view::npos)
        found = found->Find(path.substr(slash + 1));
    if (!found)
        throw ValueError(fmt::format("there is no object '{}'", path));
    return *found;
}

const Written* Scope::FindParameter(std::string_view name) const {
    for (const auto& [parameterName, value] : parameters)
        if (parameterName == name)
            return &value;
    return nullptr;
}

Object* Scope::NearestNamed(std::string_view name, const Object& from) const {
    Object* nearest = nullptr;
    bool isTied = false;
    for (const auto& [objectName, object] : names) {
        // One object can be entered twice under one name, for instance by two edits of it, and
        // must not tie with itself.
        if (objectName != name || object == nearest)
            continue;
        // A nearer object also clears a tie between farther ones.
        if (!nearest || Distance(from, *object) < Distance(from, *nearest)) {
            nearest = object;
            isTied = false;
        } else if (Distance(from, *object) == Distance(from, *nearest)) {
            isTied = true;
        }
    }
    if (isTied)
        throw ValueError(fmt::format("'{}' could be more than one object", name));
    return nearest;
}

}  // namespace quarn
