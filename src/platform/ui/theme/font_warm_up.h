#pragma once

#include <future>
#include <thread>

namespace nb::theme {

/// Reads the system's font configuration and then, once the display is open, the list of its fonts,
/// on a thread of its own while the program opens its tables and builds its first window: the first
/// text would otherwise wait for both. Qt's font database takes a lock while it reads the list, so a
/// text measured meanwhile waits for it there. Ending the warm-up waits for the thread.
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
