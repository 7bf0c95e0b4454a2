// A disk with no room left, for as long as a test needs one.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace quarn {

/// While it lives the process cannot write past this offset of any file.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit limit{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

private:
    rlimit before;
};

}  // namespace quarn
