/*
 * Reads whole files and replaces them so that the path holds either the old content or the new,
 * never half of it. `ReplaceFile` writes and syncs a draft, renames it over the target and then
 * syncs the folder; that order is what makes it hold.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace quarn {
namespace {

[[noreturn]] void ThrowLastError(const std::string& what) {
    throw std::system_error(errno, std::generic_category(), what);
}

void WriteAndSync(const std::string& path, std::string_view bytes) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600));
    if (file.number < 0)
        ThrowLastError(path);
    // `write` may take only some of the bytes, or be interrupted by a signal, so it goes on with
    // the rest.
    while (!bytes.empty()) {
        const ssize_t written = write(file.number, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            ThrowLastError(path);
    }
    // Without this, the rename could reach the disk before the content does.
    if (fsync(file.number) != 0)
        ThrowLastError(path);
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.number < 0)
        return {};
    std::string bytes;
    for (char block[16384];;) {
        const ssize_t count = read(file.number, block, sizeof block);
        // Only a count of 0 is the end, so an empty file gives an empty string and a failure gives
        // nothing.
        if (count == 0)
            return bytes;
        if (count > 0)
            bytes.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            return {};
    }
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
    // Lies in the same folder, as `rename` can't cross file systems.
    const std::string draft = path + ".new";
    try {
        WriteAndSync(draft, bytes);
        if (rename(draft.c_str(), path.c_str()) != 0)
            ThrowLastError(path);
    } catch (const std::system_error&) {
        // The exception already carries its error code, so `unlink` can't overwrite it.
        unlink(draft.c_str());
        throw;
    }
    // The rename itself lasts through a power cut only once the folder is synced.
    const std::string folder = std::filesystem::absolute(path).parent_path();
    fsync(FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)).number);
}

FileDescriptor::~FileDescriptor() {
    // A failed `open` leaves a negative number, which has nothing to close.
    if (number >= 0)
        close(number);
}

}  // namespace quarn
