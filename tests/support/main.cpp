// The start of every test program. A fault in the log fails the test that is running.
#include <gmock/gmock.h>

#include "engine/engine_types.h"
#include "support/log_recorder.h"

int main(int argc, char** argv) {
    using namespace quarn;
    testing::InitGoogleMock(&argc, argv);
    RegisterEngineTypes();
    Log::SetPrintedLevel(LogLevel::Warning);

    const Tracked run;
    Log::Written().Add(&run, [](LogLevel level, std::string_view text) {
        if (level == LogLevel::Fault && !ExpectedFaults::AnyLives())
            ADD_FAILURE() << "fault " << text;
    });
    return RUN_ALL_TESTS();
}
