/*
 * Lets scripts drive the equation window from outside. The routines keep no window pointer: those
 * that select, calculate or set values look the window up by its published name on each call, so
 * it may open or close between calls. They reach its controls by name, which ties them to the
 * names given in EquationTab and EquationWindow. A script opens the window first, then selects a
 * tab, sets values and calculates.
 */
#include "expr/equations/window/equation_routines.h"

#include "calc/scripting/launcher_press.h"
#include "expr/equations/window/equation_window.h"
#include "platform/core/error.h"
#include "platform/script/routines.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::expr {
namespace {

/// The tab in front of the open Equation Processor.
Container* frontTab(Context& context) {
    Window* window = context.windows.find(EquationWindow::published);
    if (!window)
        return nullptr;
    // A member that is no object, or an object that is no container, gives null just as a closed
    // window does.
    const Value page = window->member("opagex");
    return page.isObject() ? dynamic_cast<Container*>(page.object().get()) : nullptr;
}

} // namespace

void addEquationWindowRoutines(Context& context) {
    const auto routines = context.routines.category("Equations");
    WindowRegistry& windows = context.windows;
    routines.add(
        "OpenEqProc(lClose)",
        [&context](bool close) {
            calc::pressLauncher(context, {"Command60", "Command67"}, close);
        },
        "Opens the Equation Processor hidden, for a script to drive, or closes it.");
    routines.add(
        "EqProcSelectEq(nTab)",
        [&windows](int tab) {
            Window* window = windows.find(EquationWindow::published);
            if (!window || tab < 1 || tab > 10)
                return;
            // Setting the page alone is not enough: the window hangs its loading on the page
            // frame's click, so the click must follow, when the new page is already in front.
            auto* frame = dynamic_cast<PageFrame*>(window->findControl("Pageframe1"));
            frame->setActivePage(tab);
            frame->click();
        },
        "Brings a tab of the Equation Processor to the front and loads its equation.");
    routines.add(
        "EqProcDoCalc()",
        [&context]() -> Value {
            Container* tab = frontTab(context);
            if (!tab)
                return true;
            tab->findControl("Command2")->click();
            return tab->findControl("Text1")->member("Value");
        },
        "Calculates the front tab of the Equation Processor and gives its result as shown; true when the "
        "window is closed.");
    routines.add(
        "EqProcSetVarVal(nVariable, nValue)",
        [&context](int variable, double value) {
            Container* tab = frontTab(context);
            // A closed window is an error, while a variable number outside 1 to 9 is ignored once
            // the window is open.
            if (!tab)
                throw Error("The Equation Processor is not open.");
            if (variable < 1 || variable > 9)
                return;
            // Text1 is the result, so variables are shifted by one: variable 1 goes to Text2 and
            // variable 9 to Text10.
            auto* box = dynamic_cast<Input*>(tab->findControl(QString("Text%1").arg(variable + 1)));
            if (box && box->isVisible())
                box->setValue(value);
        },
        "Sets variable 1 to 9 of the front tab of the Equation Processor, when its box is shown.");
}

} // namespace nb::expr
