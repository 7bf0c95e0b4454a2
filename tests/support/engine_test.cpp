#include "support/engine_test.h"

#include <algorithm>
#include <cmath>

namespace quarn {
namespace {

int faultsAreExpected = 0;

}  // namespace

LogRecorder::LogRecorder(LogLevel lowest) {
    Log::Written().Add(this, [this, lowest](LogLevel level, std::string_view text) {
        if (level >= lowest)
            lines.emplace_back(text);
    });
}

bool LogRecorder::Has(std::string_view part) const {
    return std::ranges::any_of(lines, [part](const std::string& line) { return line.find(part) != line.npos; });
}

ExpectedFaults::ExpectedFaults() : LogRecorder(LogLevel::Fault) {
    ++faultsAreExpected;
}

ExpectedFaults::~ExpectedFaults() {
    --faultsAreExpected;
}

EngineTest::EngineTest() {
    Restart();
}

void EngineTest::Restart() {
    engine.reset();
    // Tests run from the top of the source tree.
    engine = std::make_unique<Engine>(PlatformSettings{.dataFolder = dataFolder.path, .seed = 1, .now = startTime},
                                      "content");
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

int main(int argc, char** argv) {
    using namespace quarn;
    testing::InitGoogleMock(&argc, argv);
    RegisterEngineTypes();
    Log::SetPrintedLevel(LogLevel::Warning);

    const Tracked run;
    Log::Written().Add(&run, [](LogLevel level, std::string_view text) {
        if (level == LogLevel::Fault && faultsAreExpected == 0)
            ADD_FAILURE() << "fault " << text;
    });
    return RUN_ALL_TESTS();
}
