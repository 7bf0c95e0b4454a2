/*
 * Copies the content folder, harms files in the copy, then restores originals until the content
 * check has nothing left to say. What stays damaged is harm that the check cannot see, and its
 * names go back to the caller. All choices come from the dice, so a seed repeats them.
 */
#include "monkey/damaged_content.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/content/content.h"
#include "monkey/finding.h"
#include "monkey/mutations.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;

// A load that throws and a check that returns its complaints end up as the same list, so the
// caller needs one loop for both.
std::vector<std::string> ProblemsOf(const std::string& folder) {
    try {
        Content content(folder);
        content.LoadValues();
        return content.Check();
    } catch (const ContentError& error) {
        return error.problems;
    }
}

}  // namespace

std::string MakeDamagedContent(const std::string& original, const std::string& copy, Dice& dice) {
    constexpr int filesDamaged = 40;
    constexpr const char* subfolders[] = {"", "", "/definitions", "/definitions", "/effects", "/scenes", "/ui"};

    fs::copy(original, copy, fs::copy_options::recursive);
    std::set<std::string> damaged;
    for (int left = filesDamaged; left > 0; --left) {
        const bool isXml = !dice.OneIn(5);
        const auto files =
            isXml ? FilesUnder(copy + dice.Pick(subfolders), {".xml"}) : FilesUnder(copy, {".svg", ".png"});
        const std::string path = dice.Pick(files);
        MutateFile(path, isXml ? MutateXml : MutateBytes, dice);
        damaged.insert(fs::path(path).lexically_relative(copy));
    }

    for (auto problems = ProblemsOf(copy); !problems.empty(); problems = ProblemsOf(copy)) {
        std::set<std::string> blamed;
        for (const std::string& problem : problems) {
            // A usable problem starts like "ui/a.xml:12": a digit must follow ".xml:", and end + 4
            // cuts it to "ui/a.xml", the relative form that `damaged` holds. With nothing damaged
            // left to put back, a remaining problem is a finding too, which also ends the loop.
            const auto end = problem.find(".xml:");
            if (end == problem.npos || !std::isdigit(static_cast<unsigned char>(problem[end + 5])) || damaged.empty())
                throw Finding("the content check says: " + problem);
            blamed.insert(problem.substr(0, end + 4));
        }
        // A name that has gone is missed in other files than its own.
        const bool isGuess = std::ranges::none_of(damaged, [&](const auto& file) { return blamed.contains(file); });
        // copy_file answers true once the original is back, so the one condition both restores a
        // file and drops it from the set. When no blamed file is a damaged one, about half of the
        // set is restored at random; a pass that restores none is simply followed by another.
        std::erase_if(damaged, [&](const std::string& file) {
            return (isGuess ? dice.OneIn(2) : blamed.contains(file)) &&
                   fs::copy_file(original + "/" + file, copy + "/" + file, fs::copy_options::overwrite_existing);
        });
    }
    return fmt::to_string(fmt::join(damaged, " "));
}

}  // namespace quarn
