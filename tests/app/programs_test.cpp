// What quarn and quarn-play say, and how they exit.
#include <nlohmann/json.hpp>

#include "app/program.h"
#include "engine/content/values.h"

namespace quarn {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// Each test has its own temporary folder, which holds the programs' data and, where needed, a
// changed copy of the content.
class Programs : public testing::Test {
protected:
    // The video and audio drivers let the programs run without a display or a sound device. The
    // arguments go to the shell as they are, so callers quote whatever holds spaces.
    Outcome Run(const std::string& program, const std::string& arguments, const std::string& input = {}) {
        return RunShell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy " + program + " --data-dir '" + work.path +
                            "/data' " + arguments,
                        input);
    }

    /// Answers the option for a copy of the shipped content in which that file is replaced.
    std::string ContentWith(const std::string& file, const std::string& xml) {
        // There is one copy per test. A second call clears it first, so an earlier replacement
        // does not linger, but the option returned earlier then means the new copy.
        const std::string copy = work.path + "/content";
        std::filesystem::remove_all(copy);
        std::filesystem::copy("content", copy, std::filesystem::copy_options::recursive);
        ReplaceFile(copy + "/" + file, xml);
        return "--content '" + copy + "'";
    }

    static constexpr const char* both[] = {"quarn", "quarn-play"};
    const TempFolder work;
};

TEST_F(Programs, AnswerABadOptionWithTheUsage) {
    // Each case gives the program, its arguments and the word that the complaint must repeat, so
    // that users see which part was wrong.
    for (const auto& [program, arguments, word] : {std::tuple{"quarn", "--volume 3", "--volume"},
                                                   {"quarn", "--backend paper", "paper"},
                                                   {"quarn", "--scene", "--scene"},
                                                   {"quarn-play", "--now tomorrow", "tomorrow"},
                                                   {"quarn-play", "--size 0x720", "0x720"},
                                                   {"quarn-play", "no-such.play", "no-such.play"}}) {
        const Outcome outcome = Run(program, arguments);
        EXPECT_EQ(outcome.exitCode, 2) << arguments;
        EXPECT_THAT(outcome.errors, AllOf(HasSubstr(word), HasSubstr("Usage:")));
    }
    const Outcome help = Run("quarn", "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_THAT(help.out, HasSubstr("--check-content"));
    // Checked after all the runs: neither a bad option nor --help may get as far as creating the
    // data folder.
    EXPECT_FALSE(std::filesystem::exists(work.path + "/data"));
}

TEST_F(Programs, NameTheFileTheLineAndTheWordOfBrokenContent) {
    // A definition stops the start; the title is loaded only once the game runs.
    for (const auto& [file, xml] :
         {std::pair<std::string, std::string>{"definitions/extra.xml",
                                              "<definitions>\n<ItemTier name='a' wrong='1'/></definitions>"},
          {"scenes/login.xml", "<scene>\n<object><wrong/></object></scene>"}}) {
        // Both replacements have the wrong word on their second line, which is why ':2' is
        // expected after the file name.
        const std::string content = ContentWith(file, xml);
        // The fault must be reported alike by the check alone and by an ordinary start of either
        // program.
        for (const auto& [program, arguments] :
             {std::pair{"quarn", " --check-content"}, {"quarn", ""}, {"quarn-play", ""}}) {
            // The input gives quarn-play a command to carry out, so that the game runs long enough
            // to load the title.
            const Outcome outcome = Run(program, content + arguments, "wait 1\n");
            EXPECT_EQ(outcome.exitCode, 1) << program << arguments;
            EXPECT_THAT(outcome.errors, AllOf(HasSubstr(file + ":2"), HasSubstr("'wrong'"))) << program << arguments;
        }
    }
}

// No --backend is given here, yet the check must still read the web back-end's template and report
// the fault in it.
TEST_F(Programs, CheckTheBackEndsThatAreNotChosenToo) {
    const std::string content = ContentWith("services/web.xml", "<template>\n<object><wrong/></object></template>");
    const Outcome outcome = Run("quarn", content + " --check-content");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.errors, HasSubstr("services/web.xml:2"));
}

// The message must name the file that was looked for: game.xml for a missing content folder, the
// scene's own file for an unknown scene.
TEST_F(Programs, SayWhatTheyCannotFind) {
    for (const auto& [arguments, words] :
         {std::pair{"--content /no/such/folder", "game.xml"}, {"--scene nowhere", "scenes/nowhere.xml"}}) {
        const Outcome outcome = Run("quarn-play", arguments);
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_THAT(outcome.errors, HasSubstr(words));
    }
}

// The test's own process holds the lock while the programs run, so `first` has to outlive the
// loop. The errors are compared whole, so nothing else may be printed there.
TEST_F(Programs, RefuseADataFolderThatIsInUse) {
    const FolderLock first(work.path + "/data");
    for (const char* program : both) {
        const Outcome outcome = Run(program, "");
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.errors, "Quarn is already running on the data folder " + work.path + "/data.\n");
    }
    // The refused programs must not have left any file behind.
    EXPECT_TRUE(std::filesystem::is_empty(work.path + "/data"));
}

TEST_F(Programs, ThePlayerAnswersEachCommandWithALineAndGoesOnAfterAFailure) {
    // Each command is paired with a piece of the error it should give; an empty piece means
    // success. The first line ends in a carriage return, which must be tolerated. The order
    // matters: 'tap Guest' fails while the title is still up, and the tap at 640 360 then presses
    // the start button, so that the last command finds the guest button.
    const std::pair<std::string, std::string> script[] = {{"until 5 Tap to Start\r", ""},
                                                          {"look", ""},
                                                          {"shot " + work.path + "/title.png", ""},
                                                          {"shot " + work.path + "/no/title.png", "title.png"},
                                                          {"dance", "no command 'dance'"},
                                                          {"key Escpae", "no key 'Escpae'"},
                                                          {"tap", "lacks an argument"},
                                                          {"tap Guest", "cannot be tapped"},
                                                          {"drag 1 2 3", "X Y X Y"},
                                                          {"wait -1", "'-1'"},
                                                          {"until 0.1 Never \xff", "cannot be read"},
                                                          {"tap 640 360", ""},
                                                          {"until 5 Play as Guest", ""}};
    std::string input = "# Neither a comment nor a blank line is answered.\n\n";
    for (const auto& [line, error] : script)
        input += line + "\n";
    const Outcome outcome = Run("quarn-play", "", input);
    // One failed command is enough for exit code 1, although the later commands still ran and
    // succeeded.
    EXPECT_EQ(outcome.exitCode, 1);

    const auto lines = Split(outcome.out, "\n");
    // The input has 15 lines, of which the comment and the blank one get no answer, leaving 13
    // answers for the 13 commands. The loop below pairs them by index, so a mismatch must stop the
    // test.
    ASSERT_EQ(lines.size(), std::size(script)) << outcome.out << outcome.errors;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Parsing throws on malformed JSON, including invalid UTF-8, so the answer to the command
        // with the \xff byte must be valid as well.
        const auto answer = nlohmann::json::parse(lines[i]);
        EXPECT_EQ(answer.at("ok"), script[i].second.empty()) << lines[i];
        // An answer without an error counts as an empty text here, and an empty piece is found in
        // any text.
        EXPECT_THAT(answer.value("error", ""), HasSubstr(script[i].second));
    }
    EXPECT_EQ(lines[0], R"({"ok":true})");
    // The button's centre is the very point that the script taps later.
    EXPECT_THAT(lines[1], AllOf(HasSubstr(R"("scene":"login")"),
                                HasSubstr(R"(/Start","kind":"button","label":"Tap to Start","x":640,"y":360})")));
    // A PNG file starts with these bytes. The escape ends before the P, which is not a hexadecimal
    // digit.
    EXPECT_THAT(ReadFile(work.path + "/title.png").value(), testing::StartsWith("\x89PNG"));
}

// Bash runs the player as a coprocess: COPROC[1] writes to its input and COPROC[0] reads its
// output. The process id is saved at once, because bash drops the COPROC variables when the
// coprocess ends. Closing the input tells the player that there are no more commands, and `wait`
// then passes on its exit code. The read gives up after 300 seconds instead of hanging.
TEST_F(Programs, ThePlayerAnswersBeforeItReadsOnAndExitsWellWhenAllWentWell) {
    // An answer that was held back would leave both ends of this conversation waiting.
    const Outcome outcome = RunShell("coproc quarn-play --data-dir '" + work.path + R"(/data'
        player=$COPROC_PID
        echo 'until 5 Tap to Start' >&${COPROC[1]}
        read -t 300 -r answer <&${COPROC[0]} && echo "$answer"
        exec {COPROC[1]}>&-
        wait $player)");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.errors;
    EXPECT_EQ(outcome.out, "{\"ok\":true}\n");
}

}  // namespace
}  // namespace quarn
