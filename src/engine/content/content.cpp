/*
 * Finds, parses and keeps the XML files of one folder, and makes definitions and object trees from
 * them. Files are parsed on first use; they, the values, the definitions and the originals are
 * kept for later calls. `Check` runs the same loading and building with `isChecking` set, so that
 * template uses are noted and then built in turn. A `ValueError` from here carries no place of its
 * own, while a `ContentError` carries finished lines.
 */
#include "engine/content/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/content/definition_loader.h"
#include "engine/content/references.h"
#include "engine/content/tree_builder.h"
#include "engine/platform/files.h"

namespace quarn {
namespace {

Content* current = nullptr;

/// A template that is used many times repeats its problems.
std::vector<std::string> WithoutRepeats(std::vector<std::string> lines) {
    std::set<std::string> seen;
    std::erase_if(lines, [&](const std::string& line) { return !seen.insert(line).second; });
    return lines;
}

}  // namespace

// The base is built before `problems`, so it gets a copy of the lines, and only then are they
// moved.
ContentError::ContentError(std::vector<std::string> lines)
    : std::runtime_error(fmt::to_string(fmt::join(WithoutRepeats(lines), "\n"))),
      problems(WithoutRepeats(std::move(lines))) {}

Content::Content(std::string folder) : folder(std::move(folder)) {
    current = this;
}

Content::~Content() {
    // A newer content may have taken over as the current one, which must then stay.
    if (current == this)
        current = nullptr;
}

Content& Content::Current() {
    if (!current)
        throw std::logic_error("no content is loaded");
    return *current;
}

std::string Content::PathOf(std::string_view relativePath) const {
    return fmt::format("{}/{}", folder, relativePath);
}

bool Content::HasFile(const std::string& relativePath) {
    // The disk is asked once for each path and the answer is kept, even if it is no; a path that
    // cannot be examined counts as no file.
    const auto [known, isNew] = knownFiles.try_emplace(relativePath);
    if (std::error_code unreadable; isNew)
        known->second = std::filesystem::is_regular_file(PathOf(relativePath), unreadable);
    return known->second;
}

void Content::AddFile(const std::string& id, std::string xml) {
    addedFiles[id] = std::move(xml);
    knownFiles[id + ".xml"] = true;
}

// Map nodes do not move, so `storedId` stays valid as more files are added. A failed read or parse
// leaves an empty entry, and the next call tries again.
const Element& Content::File(const std::string& id) {
    // The key is the id that the file's locations point at.
    auto& [storedId, file] = *files.try_emplace(id).first;
    if (!file) {
        const auto added = addedFiles.find(id);
        auto xml = added != addedFiles.end() ? added->second : ReadFile(PathOf(id + ".xml"));
        if (!xml)
            throw ValueError(fmt::format("there is no file '{}.xml'", id));
        file = std::make_unique<Element>(ParseXml(storedId, std::move(*xml)));
    }
    return *file;
}

const Element& Content::RequiredFile(const std::string& id) {
    try {
        return File(id);
    } catch (const ValueError& missing) {
        throw ContentError({fmt::format("{}: {}", folder, missing.what())});
    }
}

void Content::LoadValues() {
    for (std::vector<const Element*> open{&RequiredFile("game")}; !open.empty();) {
        const Element& element = *open.back();
        open.pop_back();
        for (const Attribute& attribute : element.attributes) {
            // A name counts as given once it has a location, and `SetValue` gives it one too, so a
            // value that overrides game.xml must be set after this.
            if (!valueLocations.try_emplace(attribute.name, attribute.where.Text()).second)
                throw ContentError({fmt::format("{}: '{}' is given twice", attribute.where.Text(), attribute.name)});
            values[attribute.name] = attribute.text;
        }
        for (const Element& child : element.children)
            open.push_back(&child);
    }
}

void Content::SetValue(const std::string& name, std::string value) {
    values[name] = std::move(value);
    // Gives `ReadValue` a place to report when the value is not from game.xml; one that is keeps
    // its location there.
    valueLocations.try_emplace(name, name);
}

const std::string* Content::FindValue(std::string_view name) const {
    const auto found = values.find(name);
    return found == values.end() ? nullptr : &found->second;
}

void Content::LoadDefinitions() {
    LoadDefinitions(IdsUnder("definitions"));
}

void Content::LoadDefinitions(const std::vector<std::string>& ids) {
    DefinitionLoader loader(*this);
    // All definitions are listed by name before `Fill` reads their fields, so that one can refer
    // to another that comes later.
    for (auto& definition : loader.Declare(ids)) {
        definitionsByName.emplace(definition->name, definition.get());
        definitions.push_back(std::move(definition));
    }
    loader.Fill();
}

std::vector<Definition*> Content::Named(std::string_view name) const {
    std::vector<Definition*> named;
    for (auto [at, end] = definitionsByName.equal_range(name); at != end; ++at)
        named.push_back(at->second);
    return named;
}

std::unique_ptr<Object> Content::Build(const std::string& id) {
    return TreeBuilder(*this).Build(RequiredFile(id));
}

Object& Content::Original(const std::string& id) {
    auto& original = originals[id];
    if (!original)
        original = Build(id);
    return *original;
}

void Content::NoteTemplateUse(const std::string& id, const TypeInfo& type, std::string where) {
    if (isChecking)
        templateUses.push_back({id, &type, std::move(where)});
}

std::vector<std::string> Content::Check(const std::vector<std::string>& otherTemplates) {
    std::vector<std::string> problems;
    const auto check = [&problems](const std::string& where, auto work) {
        try {
            work();
        } catch (const ContentError& error) {
            problems.insert(problems.end(), error.problems.begin(), error.problems.end());
        } catch (const ValueError& error) {
            // A `ContentError` has its places already; this one needs `where`.
            problems.push_back(where + ": " + error.what());
        }
    };

    isChecking = true;
    check(folder, [this] { LoadDefinitions(); });
    for (const std::string& id : IdsUnder("scenes"))
        check(id, [&] { Build(id); });
    for (const std::string& id : otherTemplates)
        check(id, [&] { Build(id); });
    // The list grows as templates name others. A broken one is built once, or it could name itself for ever.
    std::set<std::string> built;
    for (std::size_t i = 0; i < templateUses.size(); ++i) {
        // A copy, because building can add to `templateUses` and so move its elements.
        const TemplateUse use = templateUses[i];
        // The first use builds the template. Later uses only test the type, and are skipped if
        // that build failed, which leaves `originals` empty for the id.
        if (built.insert(use.id).second || originals[use.id])
            check(use.where, [&] { PickOfType(Original(use.id), *use.type); });
    }
    // What nothing uses must at least be XML.
    for (const std::string& id : IdsUnder(""))
        check(id, [&] { File(id); });
    isChecking = false;
    return WithoutRepeats(std::move(problems));
}

std::vector<std::string> Content::IdsUnder(const std::string& subfolder) const {
    namespace fs = std::filesystem;
    // Sorts the ids, and merges an added file with the one on the disk that it replaces.
    std::set<std::string> ids;
    std::error_code error;
    // With `error` passed in, a folder that is missing yields no ids instead of an exception.
    for (fs::recursive_directory_iterator at(PathOf(subfolder), error), end; !error && at != end; at.increment(error))
        if (at->path().extension() == ".xml")
            ids.insert(at->path().lexically_relative(folder).replace_extension().string());
    for (const auto& [id, xml] : addedFiles)
        if (id.starts_with(subfolder))
            ids.insert(id);
    return {ids.begin(), ids.end()};
}

}  // namespace quarn
