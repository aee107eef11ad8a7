#pragma once

#include <future>
#include <thread>

namespace nb::theme {

/// Reads the system's font configuration and then, once the display is open, the list of its fonts,
/// on a thread of its own while the program opens its tables: the first text would otherwise wait for
/// both. Ending the warm-up waits for it, so end it before the first window is built.
class FontWarmUp {
public:
    FontWarmUp();
    ~FontWarmUp();

    /// The application object exists, and with it the font list.
    void displayOpened();

private:
    std::promise<bool> displayOpened_;
    bool told_ = false;
    std::jthread reader_;
};

} // namespace nb::theme
