/*
 * Creates a folder with a unique name under the system's temporary directory, and deletes it with
 * its contents when the holder goes.
 */
#include "harness/temp_folder.h"

#include <cstdlib>
#include <filesystem>

namespace quarn {
namespace {

std::string MakeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quarn-XXXXXX";
    // mkdtemp writes the unique suffix over the X's in place, so afterwards `pattern` is the real
    // path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    return pattern;
}

}  // namespace

TempFolder::TempFolder() : path(MakeFolder()) {}

TempFolder::~TempFolder() {
    // A destructor must not throw, so a failed removal is dropped.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace quarn
