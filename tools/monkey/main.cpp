/*
 * Reads the command line into MonkeyOptions, runs the rounds and turns the number of findings into
 * an exit code. The log level is set after parsing, because it depends on --trace.
 */
#include <CLI/CLI.hpp>

#include "engine/content/values.h"
#include "engine/platform/log.h"
#include "monkey/monkey.h"

int main(int argc, char** argv) {
    using namespace quarn;
    MonkeyOptions options;
    CLI::App app("Plays Quarn at random, on data folders of its own, and reports what breaks.", "quarn-monkey");
    app.add_option("--seed", options.seed, "The first round's seed (default 1)")->type_name("N");
    app.add_option("--rounds", options.rounds, "Each starts on a new data folder")->capture_default_str();
    app.add_option("--inputs", options.inputs, "In each round")->capture_default_str();
    // The choices come from the enum itself, so a new kind of damage is accepted here without a
    // change.
    const auto damages = Split(EnumNames(Damage()));
    app.add_option_function<std::string>(
           "--damage", [&](const std::string& name) { ParseValue(name, options.damage); }, "What to harm meanwhile")
        ->check(CLI::IsMember(std::vector<std::string>(damages.begin(), damages.end())));
    app.add_option("--content", options.contentFolder, "The content folder")->type_name("DIR");
    app.add_flag("--trace", options.isTracing, "Print every input and the game's log");
    if (const auto exitCode = ParseCommandLine(app, argc, argv))
        return *exitCode;

    Log::SetPrintedLevel(options.isTracing ? LogLevel::Info : LogLevel::Fault);
    // The count itself would not do as an exit code: POSIX keeps eight bits of it, and 256
    // findings would look like success.
    return RunProgram(options, [&] { return RunMonkey(options) == 0 ? EXIT_SUCCESS : EXIT_FAILURE; });
}
