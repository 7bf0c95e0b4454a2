#include <filesystem>
#include <set>
#include <sstream>

#include "engine/content/element.h"
#include "engine/content/type_registry.h"
#include "support/game/game_test.h"

namespace quarn {
namespace {

/// The names of the elements in some files, and in all the files that their attributes lead to.
class ElementNames {
public:
    void AddFile(const std::string& id) {
        if (Content::Current().HasFile(id + ".xml") && files.insert(id).second)
            Add(Content::Current().File(id));
    }

    bool Has(const std::string& name) const { return names.contains(name); }

private:
    void Add(const Element& element) {
        names.insert(element.name);
        for (const Attribute& attribute : element.attributes) {
            std::istringstream entries(attribute.text);
            for (std::string entry; std::getline(entries >> std::ws, entry, ',');)
                AddFile(entry);
        }
        for (const Element& child : element.children)
            Add(child);
    }

    std::set<std::string> files, names;
};

using ShippedScenes = GameTest;

TEST_F(ShippedScenes, HoldEveryComponent) {
    Start();
    ElementNames used;
    // The first scene picks its service by an option, and definitions bring models and effects into the scenes.
    for (const char* folder : {"scenes", "services", "definitions"})
        for (const auto& file : std::filesystem::directory_iterator(Content::Current().PathOf(folder)))
            used.AddFile(std::string(folder) + "/" + file.path().stem().string());

    for (const TypeInfo* type : RegisteredTypes()) {
        if (!type->makeComponent || std::ranges::count(TypesWrittenOnObjects(), type))
            continue;
        EXPECT_TRUE(used.Has(type->name)) << type->name << " is in no scene; scenes/showcase.xml takes the spare ones";
    }
}

}  // namespace
}  // namespace quarn
