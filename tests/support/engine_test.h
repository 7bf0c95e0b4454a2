// A fixture for tests that need the engine but not the shipped game.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/engine.h"
#include "harness/temp_folder.h"
#include "support/log_recorder.h"

namespace quarn {

/// A run with a fixed seed and clock, a data folder of its own, and the shipped pictures and sounds within reach.
/// The engine's types are registered; a fixture of a higher layer registers its own.
class EngineTest : public testing::Test {
protected:
    /// Monday 2027-01-04, 09:00.
    static constexpr std::int64_t startTime = 1799053200;

    EngineTest();

    /// Ends the run and starts another on the same data folder, with `platformSettings`.
    void Restart();

    /// Loads these definition elements.
    void Define(const std::string& xml);
    /// Loads a scene of these objects. Its components are created, but have had no frame yet.
    void LoadScene(const std::string& xml);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);

    Object& Find(const std::string& path);
    template <class T>
    T& Get(const std::string& path) {
        return *Ref<T>(Find(path).Get<T>());
    }

    TempFolder dataFolder;
    /// A fixture that changes them restarts. Nothing is drawn, unless `graphicsDevice` is set.
    PlatformSettings platformSettings{.dataFolder = dataFolder.path, .seed = 1, .now = startTime};
    std::unique_ptr<Engine> engine;

private:
    int fileCount = 0;
};

}  // namespace quarn
