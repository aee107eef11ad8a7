/*
 * Declares the settings of the conditional windows, registers each window under its module and
 * published names, and adds the memory reports that the print window uses.
 */
#include "memory/conditions/condition_windows.h"

#include "memory/conditions/check_window.h"
#include "memory/conditions/clear_windows.h"
#include "memory/conditions/memory_reports.h"
#include "memory/conditions/print_window.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::memory {

void addConditionWindows(Context& context, Memory& memory) {
    // The constructor of ClearWindow reads compressAfterClearing from the store, so the settings
    // are declared before the windows are registered.
    context.store.declare(compressAfterClearing, printDomain, briefReport, closesAfterwards);
    WindowRegistry& windows = context.windows;
    windows.add<ConditionalClearWindow>({ConditionalClearWindow::moduleName, ClearWindow::publishedName},
                                        std::ref(memory));
    windows.add<ToleranceClearWindow>({ToleranceClearWindow::moduleName, ClearWindow::publishedName},
                                      std::ref(memory));
    // Both forms are one class with one published name; the module name decides which `Form` the
    // constructor gets.
    windows.add<CheckWindow>({CheckWindow::moduleName, CheckWindow::publishedName}, std::ref(memory),
                             CheckWindow::Form::Newer);
    windows.add<CheckWindow>({CheckWindow::olderModuleName, CheckWindow::publishedName}, std::ref(memory),
                             CheckWindow::Form::Older);
    windows.add<ConditionalPrintWindow>(
        {ConditionalPrintWindow::moduleName, ConditionalPrintWindow::publishedName}, std::ref(memory));
    addMemoryReports(context, memory);
}

} // namespace nb::memory
