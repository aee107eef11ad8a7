#pragma once

#include <sys/resource.h>

#include <csignal>

namespace nb::test {

/// While it lives, no file may grow past `bytes`, as on a disk that is full: a write beyond fails
/// instead of ending the process.
class SmallDisk {
public:
    explicit SmallDisk(rlim_t bytes) : usualHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit small{bytes, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~SmallDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usualHandler_);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

private:
    rlimit usual_{};
    void (*usualHandler_)(int);
};

} // namespace nb::test
