// The content folder: definitions, scenes and templates in XML. docs/content.md gives the format.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/definition.h"
#include "engine/content/values.h"

namespace quarn {

class Object;
struct Element;
struct TypeInfo;

/// One line a problem, each as "file:line: what is wrong".
class ContentError : public std::runtime_error {
public:
    explicit ContentError(std::vector<std::string> problems);

    std::vector<std::string> problems;
};

/// A file's id is its path in the folder without ".xml": "ui/page".
class Content {
public:
    explicit Content(std::string folder);
    ~Content();

    static Content& Current();

    std::string PathOf(std::string_view relativePath) const;
    bool HasFile(const std::string& relativePath);
    /// Adds a file that is not on the disk, or stands in for one that is. Call it before the id is used.
    void AddFile(const std::string& id, std::string xml);

    /// Reads every attribute in game.xml as a value that all files can write as `$name`.
    void LoadValues();
    void SetValue(const std::string& name, std::string value);
    const std::string* FindValue(std::string_view name) const;

    /// Leaves `value` alone when there is none of that name. Throws `ContentError`.
    template <class V>
    void ReadValue(std::string_view name, V& value) const {
        try {
            if (const std::string* text = FindValue(name))
                ParseValue(*text, value);
        } catch (const ValueError& error) {
            throw ContentError({valueLocations.at(std::string(name)) + ": " + error.what()});
        }
    }

    /// Loads all files under `definitions/`. Throws `ContentError`.
    void LoadDefinitions();
    /// Loads just these files, which may refer to each other and to what is loaded already.
    void LoadDefinitions(const std::vector<std::string>& ids);

    /// In the order of the files, by id, and of their elements.
    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> all;
        for (const auto& definition : definitions)
            if (auto* found = dynamic_cast<T*>(definition.get()))
                all.push_back(found);
        return all;
    }

    template <class T>
    T* Find(std::string_view name) const {
        for (Definition* definition : Named(name))
            if (auto* found = dynamic_cast<T*>(definition))
                return found;
        return nullptr;
    }

    /// Definitions of unrelated types may share a name.
    std::vector<Definition*> Named(std::string_view name) const;

    /// A new tree, outside the world: a template's top object, or an object that holds a scene's.
    /// Throws `ContentError`.
    std::unique_ptr<Object> Build(const std::string& id);
    /// The same, built once and kept, to be copied.
    Object& Original(const std::string& id);

    /// Loads the definitions, every scene and every template that they use, and answers all problems found.
    /// `otherTemplates` are those that the scenes would use with other values.
    std::vector<std::string> Check(const std::vector<std::string>& otherTemplates = {});

    /// The parsed file. Throws `ValueError` when there is none, `ContentError` when it is not XML.
    const Element& File(const std::string& id);
    /// Notes a template that a field names, for `Check`.
    void NoteTemplateUse(const std::string& id, const TypeInfo& type, std::string where);

private:
    struct TemplateUse {
        std::string id;
        const TypeInfo* type;
        std::string where;
    };

    const Element& RequiredFile(const std::string& id);
    std::vector<std::string> IdsUnder(const std::string& subfolder) const;

    std::string folder;
    std::map<std::string, std::string> addedFiles;
    std::map<std::string, bool> knownFiles;
    std::map<std::string, std::unique_ptr<Element>> files;
    std::map<std::string, std::string, std::less<>> values;
    std::map<std::string, std::string> valueLocations;
    std::vector<std::unique_ptr<Definition>> definitions;
    std::multimap<std::string, Definition*, std::less<>> definitionsByName;
    std::map<std::string, std::unique_ptr<Object>> originals;
    std::vector<TemplateUse> templateUses;
    bool isChecking = false;
};

}  // namespace quarn
