#include "math/functions/install.h"

#include "calc/engine/calculator.h"
#include "calc/install.h"
#include "calc/window/main_window.h"
#include "math/functions/functions_window.h"
#include "math/functions/script_commands.h"
#include "math/functions/settings.h"
#include "math/functions/udf_table.h"
#include "platform/tables/store.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/window_registry.h"

namespace nb::math {
namespace {

constexpr const char* module = "otherfunctions3";
constexpr const char* published = "oSciFm";

/// The calculator's f(x) key opens the window against its left edge, and closes it again.
void addFunctionsKey(calc::MainWindow& main) {
    Key& key = main.add<Key>("sci", "f(x)", "Open/Close Functions Window");
    key.setCompact();
    key.setExpanding();
    key.showsOpenWindow(published);
    key.onClick([&main] {
        WindowRegistry& windows = main.context().windows;
        if (windows.isOpen(published))
            windows.close(published);
        else
            windows.open(module, {main.top(), main.left()});
        main.dockCompanions();
    });
    main.followCalculator(
        [&main, &key] { key.setEnabled(main.calculator().mode() == calc::NumberMode::Decimal); });
    main.addAt(calc::Slot::FunctionKey, key);
}

} // namespace

void installFunctions(const tools::Suite& suite, calc::Models& calculator) {
    suite.context.store.declare(udfTable, functionsPage, statisticsScope);
    suite.addWindow<FunctionsWindow>({module, published});
    calculator.extendMainWindow(addFunctionsKey);
    addFunctionsCommands(suite.context);
}

} // namespace nb::math
