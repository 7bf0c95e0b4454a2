// Whole-file reading and writing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

/// Writes a file that only its owner can read, by write, sync and rename: the path holds the old bytes or the new.
/// Throws `std::system_error`.
void ReplaceFile(const std::string& path, std::string_view bytes);

/// An open file, closed with its holder.
class FileDescriptor {
public:
    explicit FileDescriptor(int number) : number(number) {}
    ~FileDescriptor();
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    const int number;
};

}  // namespace quarn
