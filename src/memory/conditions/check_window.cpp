/*
 * Builds the window that checks or unchecks the cells meeting a condition, and carries that out.
 * The choice, where 1 means checking, decides which operation `apply` calls, and `showChoice`
 * renews the heading and the button after each change of it.
 */
#include "memory/conditions/check_window.h"

#include "dialogs/dialogs.h"
#include "memory/conditions/condition_window.h"
#include "memory/memory.h"
#include "memory/operations/check_marks.h"
#include "platform/core/error.h"
#include "platform/ui/context.h"

namespace nb::memory {

CheckWindow::CheckWindow(Context& context, Memory& memory, Form form, Arguments arguments)
    : Window(context, form == Form::Newer ? "Checkconditional2" : "Checkconditional"),
      memory_(memory),
      form_(form),
      condition_(*this, displayedOnlyIn(arguments)) {
    setCaption("Conditional Check/Uncheck");
    standRaised(*this);
    heading_.setBold(true);
    // The choice is set before its handler is attached, so this line cannot run `showChoice`. The
    // newer form calls it once the rest is in place.
    choice_.setChosen(1);
    Column{heading_, choice_, condition_.layout(), Row{Stretch{}, apply_}}.attachTo(*this);

    // The tooltip is given as a function, so `action()` is asked when the function runs and not
    // once at construction.
    apply_.setToolTip([this] { return action() + " Mem Cells that meet the defined condition"; });
    apply_.onClick([this] { apply(); });
    choice_.onChange([this] { showChoice(); });
    if (form == Form::Newer)
        showChoice();
}

void CheckWindow::showChoice() {
    heading_.setCaption(action() + " Memory Cells that meet the following condition:");
    apply_.setCaption(action());
    if (form_ == Form::Newer) {
        apply_.paintExactColors();
        apply_.setBackColor(choice_.chosen() == 1 ? QColor(0, 0, 255) : QColor(255, 0, 0));
        apply_.setForeColor(QColor(255, 255, 255));
    }
}

void CheckWindow::apply() {
    RecordFilter cells;
    try {
        // The filter is built before any mark changes. If the condition is in error, the message
        // is shown, the marks stay as they are and the window remains open.
        cells = filterOf(condition_.condition(), memory_.displayed());
    } catch (const Error& error) {
        return dialogs::showError(context(), error.message());
    }
    if (choice_.chosen() == 1)
        checkOnly(memory_, Reach::Whole, cells);
    else
        setCheckedWhere(memory_, cells, false);
    close();
}

} // namespace nb::memory
