/*
 * Builds the engine from the fixture's settings and feeds it XML as if it were content files. Each
 * snippet is wrapped in its root element, added under a name with a running number, and loaded by
 * that name at once.
 */
#include "support/engine_test.h"

#include <cmath>

namespace quarn {

EngineTest::EngineTest() {
    Restart();
}

void EngineTest::Restart() {
    // Ends the old engine first; the assignment alone would build the new one while the old still
    // lived.
    engine.reset();
    // Tests run from the top of the source tree.
    engine = std::make_unique<Engine>(platformSettings, "content");
    engine->content.LoadValues();
}

void EngineTest::Define(const std::string& xml) {
    const std::string id = "test_definitions_" + std::to_string(++fileCount);
    engine->content.AddFile(id, "<definitions>" + xml + "</definitions>");
    engine->content.LoadDefinitions({id});
}

void EngineTest::LoadScene(const std::string& xml) {
    const std::string name = "test_scene_" + std::to_string(++fileCount);
    engine->content.AddFile("scenes/" + name, "<scene>" + xml + "</scene>");
    engine->world.LoadSceneNow(name);
}

void EngineTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame)
        engine->Step(1.0f / 60);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

Object& EngineTest::Find(const std::string& path) {
    if (Object* found = engine->world.Find(path))
        return *found;
    throw std::runtime_error("there is no object '" + path + "'");
}

}  // namespace quarn
