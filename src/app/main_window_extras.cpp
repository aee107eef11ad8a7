/*
 * Registers the script routines and the About window directly, but hands the keys and the menu to
 * extendMainWindow as a callback, because they need a MainWindow to be built in.
 */
#include "app/main_window_extras.h"

#include "app/about/about_window.h"
#include "app/launchers/launchers.h"
#include "app/menu/main_menu.h"
#include "app/web/web_pages.h"
#include "calc/install.h"
#include "calc/window/main_window.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::app {

void installMainWindowExtras(Context& context, calc::Models& calc) {
    web::addWebRoutines(context);
    addLauncherRoutines(context);
    context.windows.add<AboutWindow>({"aboutcalc"});
    calc.extendMainWindow([](calc::MainWindow& window) {
        addFunctionsKey(window);
        addLauncherStrip(window);
        window.addPart<menu::MainMenu>();
    });
}

} // namespace nb::app
