/*
 * Makes the data folder if need be, opens it and keeps an exclusive lock on that descriptor.
 */
#include "engine/platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <filesystem>
#include <system_error>

namespace quarn {
namespace {

int OpenFolder(const std::string& folder) {
    std::error_code error;
    // True only when a folder was really made, so the mode of one that was there already stays as
    // it is.
    if (std::filesystem::create_directories(folder, error))
        chmod(folder.c_str(), 0700);
    if (error)
        throw std::system_error(error, "The data folder " + folder + " cannot be made");
    const int opened = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // `errno` is copied first, because building the message could change it.
    if (const int reason = errno; opened < 0)
        throw std::system_error(reason, std::generic_category(), "The data folder " + folder + " cannot be opened");
    return opened;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : file(OpenFolder(folder)) {
    // A file system that has no locks must not keep the game from starting.
    if (flock(file.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("Quarn is already running on the data folder " + folder + ".");
}

}  // namespace quarn
