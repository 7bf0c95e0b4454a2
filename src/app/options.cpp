/*
 * Declares the options on the CLI11 parser and runs the parsing. An option that stands for a
 * game.xml value is stored as text under that value's name; the content folder and the check flag
 * have fields of their own.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

namespace quarn {

void AddGameOptions(CLI::App& app, Options& options) {
    // The callback runs only for an option that was given, so an absent one leaves no entry and
    // the value in game.xml stands.
    const auto addValue = [&](const char* option, const char* name, const char* help) {
        return app.add_option_function<std::string>(
            option, [&options, name](const std::string& value) { options.values[name] = value; }, help);
    };
    addValue("--backend", "backend", "Where the player's records are kept (default sql)")
        ->check(CLI::IsMember(backEndNames));
    addValue("--service-url", "serviceUrl", "The address of the web service")->type_name("URL");
    addValue("--data-dir", "dataDir", "The folder of saves and settings (default: the XDG data folder)")
        ->type_name("DIR");
    app.add_option("--content", options.contentFolder, "The content folder")->type_name("DIR");
    addValue("--platform", "platform", "The kind of device to behave as (default android)")
        ->check(CLI::IsMember({"android", "ios", "desktop"}));
    addValue("--scene", "scene", "The first scene")->type_name("NAME");
    app.add_flag_callback(
        "--fullscreen", [&options] { options.values["fullscreen"] = "true"; }, "Let the game take the whole screen");
    app.add_flag("--check-content", options.checkContent, "Load all content, report every error and exit");
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, const char* const* argv) {
    try {
        app.failure_message(CLI::FailureMessage::help);
        app.parse(argc, argv);
        return {};
    } catch (const CLI::ParseError& ended) {
        // CLI11 reports a request for help as a ParseError too, with code 0. Its many codes for
        // mistakes all become 2.
        return app.exit(ended) == 0 ? 0 : 2;
    }
}

}  // namespace quarn
