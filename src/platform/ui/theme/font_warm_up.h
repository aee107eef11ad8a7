#pragma once

#include <thread>

namespace nb::theme {

/// Reads the system's font configuration on a thread of its own while the program connects to the
/// display and opens its tables: the first text would otherwise wait for it, for several milliseconds.
/// Ending the warm-up waits for it, so end it before the first window is built.
class FontWarmUp {
public:
    FontWarmUp();

private:
    std::jthread reader_;
};

} // namespace nb::theme
