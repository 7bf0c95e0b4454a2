// An empty folder, removed with its holder.
#pragma once

#include <string>

namespace quarn {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;

    const std::string path;
};

}  // namespace quarn
