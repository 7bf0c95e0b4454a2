// Plays every script in tests/journeys/ on both local back-ends.
#include <filesystem>

#include "support/game/game_test.h"

namespace quarn {
namespace {

// Runs while the tests are being registered, from a path relative to the working directory. The
// names are sorted because a directory is listed in no particular order.
std::vector<std::string> JourneyNames() {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator("tests/journeys"))
        if (file.path().extension() == ".play")
            names.push_back(file.path().stem());
    std::sort(names.begin(), names.end());
    return names;
}

class Journey : public GameTest, public testing::WithParamInterface<std::tuple<std::string, std::string>> {};

// The options are set before Play, so the whole script runs on that back-end.
TEST_P(Journey, PlaysToItsEnd) {
    const auto& [name, backend] = GetParam();
    const std::string path = "tests/journeys/" + name + ".play";
    SetOptions("--backend " + backend);
    Play(ReadFile(path).value(), path);
}

// A script "shop.play" would give "shop_sql" and "shop_document", so file names must keep to
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, Journey,
                         testing::Combine(testing::ValuesIn(JourneyNames()), testing::Values("sql", "document")),
                         [](const auto& test) { return std::get<0>(test.param) + "_" + std::get<1>(test.param); });

}  // namespace
}  // namespace quarn
