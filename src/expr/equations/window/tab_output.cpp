/*
 * Prints the tab in front and opens the string variables for it.
 */
#include "expr/equations/equation_tables.h"
#include "expr/equations/tab_report.h"
#include "expr/equations/window/equation_window.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {

void EquationWindow::printTab() {
    const int number = activeNumber();
    Table& tabs = store()[equationList];
    output::printReport(context(), tabReportName,
                        {.table = &tabs, .filter = [number](Record tab) { return tab.number() == number; }});
    // The report runs over the table, so afterwards the table is selected again and returned to
    // the tab's record, where activate had put it.
    store().select(&tabs);
    tabs.goTo(number);
}

void EquationWindow::openStringVariables() {
    // A window already open is restored and raised instead of opened a second time.
    if (Window* open = context().windows.find("oStrDisp")) {
        open->setState(WindowState::Normal);
        return open->bringToFront();
    }
    context().windows.open("displystrvars", {false, double(activeNumber())});
}

} // namespace nb::expr
