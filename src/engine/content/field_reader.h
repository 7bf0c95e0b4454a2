// Sets described fields from elements and checks the result. It collects problems and carries on after each.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/scope.h"
#include "engine/content/type_info.h"
#include "engine/content/values.h"

namespace quarn {

class FieldReader {
public:
    /// A component, a definition or a record inside one.
    struct Target {
        const TypeInfo* type;
        void* value;
        /// What "self" means and names are looked for from; none in a definition.
        Object* object = nullptr;
    };

    explicit FieldReader(Content& content) : content(content) {}

    /// `handled` are the attributes that mean something to the caller and are not fields.
    void Read(Target target, const Element& element, const Scope& scope,
              std::initializer_list<std::string_view> handled = {});
    void Read(Target target, const Attribute& attribute, const Scope& scope);

    /// Once all is read: required fields and the types' own checks, down through records and lists.
    void Verify(Target target, Location where);

    void Report(Location where, std::string_view problem);
    /// Throws `ContentError` when anything was reported.
    void Finish();

    /// Reports what `work` throws, and answers whether it went well.
    template <class Work>
    bool Try(Location where, Work&& work) {
        try {
            work();
            return true;
        } catch (const ValueError& error) {
            Report(where, error.what());
        } catch (const ContentError& error) {
            problems.insert(problems.end(), error.problems.begin(), error.problems.end());
        }
        return false;
    }

private:
    /// A field, or an entry of one.
    struct Slot {
        const FieldInfo& field;
        const ValueKind& kind;
        void* value;
        Object* object;

        Slot Entry(std::size_t index) const { return {field, kind.entry(), kind.at(value, index), object}; }
        void Resize(std::size_t size) const;
    };

    static Slot SlotOf(Target target, std::string_view name);
    void ReadText(Slot slot, const Written& written);
    /// A record in a list's text is the values of its fields, in the order of its description.
    void ReadEntry(Slot slot, const Written& written);
    void ReadElement(Slot slot, const Element& element, const Scope& scope);
    void ReadPlain(Slot slot, const std::string& text);
    void* FindDefinition(const TypeInfo& type, const std::string& name) const;
    void ReadTemplate(Slot slot, const Written& written);
    void VerifyValue(const ValueKind& kind, void* value);

    Content& content;
    std::vector<std::string> problems;
    std::set<const void*> givenRequired;
    /// Checks may rely on a value whose fields were all read without a problem.
    std::set<const void*> spoiled;
    std::map<std::pair<const void*, const TypeInfo*>, Location> recordLocations;
};

}  // namespace quarn
