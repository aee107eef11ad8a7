/*
 * Passes a request on to a key of the main window, which it finds by its program-wide name, and
 * reports whether that window was there.
 */
#include "calc/scripting/launcher_press.h"

#include "calc/names.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::calc {

bool pressLauncher(Context& context, LauncherKeys keys, bool close, bool hidden) {
    Window* mainWindow = context.windows.find(mainWindowName);
    if (!mainWindow)
        return false;
    if (close)
        mainWindow->control(keys.close).click();
    else
        mainWindow->control(keys.open).click({hidden});
    return true;
}

} // namespace nb::calc
