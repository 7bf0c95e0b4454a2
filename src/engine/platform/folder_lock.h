// Keeps other copies of the game out of the data folder. The system lets go when the process dies.
#pragma once

#include <string>

#include "engine/platform/files.h"

namespace quarn {

class FolderLock {
public:
    /// Makes the folder if need be. Throws `std::runtime_error`, with a text for the player, when it is in use or
    /// cannot be made.
    explicit FolderLock(const std::string& folder);

private:
    FileDescriptor file;
};

}  // namespace quarn
