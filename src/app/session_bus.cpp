#include "app/session_bus.h"

#include <cstdlib>
#include <string>
#include <string_view>

#ifdef __linux__
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace nb::app {
namespace {

#ifdef __linux__

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

/// Whether the bus library could find its launcher, which it runs from its own folder or the path.
bool hasLauncher() {
    const char* path = std::getenv("PATH");
    std::string folders = std::string("/usr/bin:") + (path && *path ? path : "/bin:/usr/bin");
    std::string_view rest = folders;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(':'), rest.size());
        const std::string folder(rest.substr(0, end));
        if (!folder.empty() && access((folder + "/dbus-launch").c_str(), X_OK) == 0)
            return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

#endif

} // namespace

void markMissingSessionBus() {
#ifdef __linux__
    // The bus library looks for the address in the environment, then for the user's bus in the runtime
    // folder, and then, on a display, forks to ask its launcher. The fork marks every page of the program
    // copy-on-write while its threads run: each page written afterwards faults again, and each such
    // fault interrupts every processor that runs one of them. Where the launcher is missing as well, it
    // can only fail, and the address of the user's bus, which is not there either, fails without it.
    if (isSet("DBUS_SESSION_BUS_ADDRESS") || !isSet("DISPLAY") || !isSet("XDG_RUNTIME_DIR"))
        return;
    const std::string userBus = std::string(std::getenv("XDG_RUNTIME_DIR")) + "/bus";
    struct stat found {};
    if (stat(userBus.c_str(), &found) == 0 || hasLauncher())
        return;
    setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + userBus).c_str(), 0);
#endif
}

} // namespace nb::app
