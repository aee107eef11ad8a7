/*
 * Lets scripts hand a number to the calculator or format one as it does, and applies a formula
 * stored in a table. The interpreter evaluates that formula with `x` bound to the number the
 * calculator supplies. Errors raised on the way end in a warning instead of reaching the caller.
 */
#include "calc/scripting/engine_routines.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

namespace nb::calc {

void addEngineRoutines(Context& context, Calculator& calculator) {
    context.routines.category("Calculator")
        .add(
            "TransferValToCalc(value, caption)",
            [&](double value, const std::optional<QString>& caption) {
                // With the main window closed, the value is dropped without an error.
                if (context.windows.isOpen(mainWindowName))
                    calculator.transfer(value, caption.value_or(QString()));
            },
            "Puts a value into the active level, and on the tape behind a caption.");
    context.routines.category("Formatting")
        .add(
            "FormatNumberByCalc(number)",
            [&](double number) { return calculator.format().decimalText(number); },
            "The number with the calculator's commas and decimals.");
}

void applyCurrentUserFunction(Context& context, Calculator& calculator) {
    const Record slot = context.store.table("UDF").current();
    const QString formula = slot[TextField{"cfndef"}].trimmed();
    // Stays without a value when the record's `llnkscript` flag is set; otherwise it holds the
    // abbreviated name.
    std::optional<QString> name;
    if (!slot[FlagField{"llnkscript"}])
        name = slot[TextField{"cabrevname"}];

    try {
        calculator.applyUserFunction(name, [&](double x) {
            return context.interpreter.evaluate(formula, {{"x", x}}).number();
        });
    } catch (const Error& error) {
        // The window may be minimised or closed by now. If it exists, it is restored before the
        // warning appears.
        if (Window* mainWindow = context.windows.find(mainWindowName))
            mainWindow->setState(WindowState::Normal);
        dialogs::warnCounting(context, "Problem with function",
                              lib::quoted(formula) + " | " + error.message());
    }
}

} // namespace nb::calc
