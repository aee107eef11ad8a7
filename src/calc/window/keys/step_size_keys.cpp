/*
 * Adds one key for each row of stepSizes. A row joins a key's name and word to the parameter to
 * read and the setter to call, so the same handlers serve both keys. A click stores the
 * calculator's value as the step and a right-click stores 1; both go through setStep(), which also
 * shows a brief message.
 */
#include "calc/window/keys/step_size_keys.h"

#include "calc/engine/calculator.h"
#include "calc/window/main_window.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/theme/theme.h"

namespace nb::calc {
namespace {

constexpr int messageSeconds = 2;

// The two member pointers of a row must belong to the same step, since the tooltip reads through
// value and the clicks write through set.
struct StepSize {
    const char* keyName;
    const char* word; ///< Its first letter is the key's caption, its first three its short form.
    double FunctionParameters::*value;
    void (Calculator::*set)(double);
};

constexpr StepSize stepSizes[] = {
    {"Command33", "Increment", &FunctionParameters::increment, &Calculator::setIncrement},
    {"Command26", "Decrement", &FunctionParameters::decrement, &Calculator::setDecrement},
};

// Only the number is stored; the text is just what the message shows. For "Increment" the message
// begins "Inc Value set to: " under the title "New Increment Value".
void setStep(MainWindow& window, const StepSize& step, double value, const QString& text) {
    (window.calculator().*step.set)(value);
    const QString word = step.word;
    dialogs::showBrief(window.context(), word.left(3) + " Value set to: " + lib::quoted(text),
                       "New " + word + " Value", messageSeconds);
}

QString toolTipOf(const StepSize& step, const Calculator& calculator) {
    const double present = calculator.state().parameters.*step.value;
    return QString("Current %1 Value = \"%2\"\n"
                   "Click to set %1 Value to \"%3\"\n"
                   " -- Or --\n"
                   "Right-click to set %1 Value to \"1\"")
        .arg(step.word, calculator.format().decimalText(present), calculator.text().trimmed());
}

} // namespace

LayoutItem addStepSizeKeys(MainWindow& window) {
    Calculator& calculator = window.calculator();
    Row row;
    for (const StepSize& step : stepSizes) {
        Key& key = window.add<Key>(step.keyName, QString(step.word).left(1));
        key.setFixedWidth(theme::controlHeight);
        key.setBackColor(colors::plainKey);
        // These captures by reference outlast the function because they name objects beyond it: a
        // row of the static table, the window and its calculator. A local object captured this way
        // would dangle.
        key.setToolTip([&] { return toolTipOf(step, calculator); });
        key.onClick([&] {
            // Closes the entry first, so that the number stored and the text shown are both read
            // after it.
            calculator.finishEntry();
            setStep(window, step, calculator.value(), calculator.text().trimmed());
        });
        key.onRightClick([&] { setStep(window, step, 1, calculator.format().decimalText(1)); });
        row.add(key);
    }
    return row.spacing(theme::keySpacing);
}

} // namespace nb::calc
