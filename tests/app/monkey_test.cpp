// Short runs of quarn-monkey, and proof that its checks can fail.
#include "app/program.h"

namespace quarn {
namespace {

// The first of the pair names the test, the second is the command line for quarn-monkey.
class Monkey : public testing::TestWithParam<std::pair<const char*, const char*>> {};

// Exit code 0 means that the run found nothing. Otherwise both output streams are shown, since
// they are the only trace of what went wrong.
TEST_P(Monkey, FindsNothing) {
    const Outcome outcome = RunShell(std::string("quarn-monkey ") + GetParam().second);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out << outcome.errors;
}

// The seed picks the back-end.
INSTANTIATE_TEST_SUITE_P(On, Monkey,
                         testing::Values(std::pair{"sql", "--seed 3 --rounds 1 --inputs 500"},
                                         std::pair{"document", "--seed 4 --rounds 1 --inputs 500"},
                                         std::pair{"web", "--seed 5 --rounds 1 --inputs 500"},
                                         std::pair{"a_full_disk", "--damage disk --rounds 2 --inputs 150"},
                                         std::pair{"damaged_saves", "--damage save --rounds 4 --inputs 50"},
                                         std::pair{"damaged_preferences",
                                                   "--damage preferences --rounds 3 --inputs 50"},
                                         std::pair{"damaged_answers", "--damage answers --rounds 2 --inputs 150"},
                                         std::pair{"damaged_content", "--damage content --rounds 2 --inputs 100"}),
                         [](const auto& test) { return test.param.first; });

// Empties one scene in a temporary copy of the content, so that the shipped files stay as they
// are, and expects the monkey to exit with 1 and name the problem.
TEST(MonkeysChecks, FindAScreenWithoutAWayOut) {
    const TempFolder content;
    // Copies what is in the folder, not the folder itself, so scenes/ ends up directly under the
    // temporary path.
    std::filesystem::copy("content", content.path, std::filesystem::copy_options::recursive);
    ReplaceFile(content.path + "/scenes/manage.xml", "<scene/>");
    // The quotes keep the path one argument in the shell.
    const Outcome outcome = RunShell("quarn-monkey --rounds 1 --inputs 5 --content '" + content.path + "'");
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_THAT(outcome.out, testing::HasSubstr("there is no way home"));
}

}  // namespace
}  // namespace quarn
