/*
 * Builds the two stepping keys from one set of handlers, with a Direction record supplying the
 * operation, parameter, setter and wording in which they differ. A left click applies the unary
 * operation to the calculator, and a right click switches the step between 1 and the value of cell
 * 1. The step itself lives in the calculator's parameters and not in this class, so clicks,
 * messages and tips read the present one each time.
 */
#include "memory/panel/step_keys.h"

#include "calc/engine/calculator.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "memory/memory.h"

namespace nb::memory {

/// All that tells the two keys apart.
struct StepKeys::Direction {
    const char* operation;
    double calc::FunctionParameters::*step;
    void (calc::Calculator::*setStep)(double);
    const char* word;
    const char* brief;
    const char* tipOpening;
    const char* messageOpening;
};

StepKeys::StepKeys(Window& window, Memory& memory) : PanelPart(window, memory) {
    using calc::Calculator, calc::FunctionParameters;
    // Both records are static because the handlers made in connectKey keep references to them long
    // after this constructor has returned.
    static constexpr Direction up{
        "incx", &FunctionParameters::increment, &Calculator::setIncrement, "Increment", "Inc", "Click to ",
        "Inc"};
    static constexpr Direction down{
        "decx", &FunctionParameters::decrement, &Calculator::setDecrement, "Decrement", "Dec", "", "Decc"};
    connectKey(increment_, up);
    connectKey(decrement_, down);
}

Row StepKeys::layout() {
    return keyRow({increment_, decrement_});
}

void StepKeys::connectKey(Key& key, const Direction& direction) {
    makeNarrow(key);
    key.setToolTip([this, &direction] { return tip(direction); });
    key.onClick([this, &direction] { memory_.calculator().applyUnary(direction.operation); });
    key.onRightClick([this, &direction] { toggleStep(direction); });
}

double StepKeys::stepOf(const Direction& direction) const {
    return memory_.calculator().state().parameters.*direction.step;
}

QString StepKeys::quotedStep(const Direction& direction) const {
    return lib::quoted(memory_.calculator().format().decimalText(stepOf(direction)));
}

// Any step other than 1 goes back to 1, and only a step of 1 takes the value of cell 1. With 5 in
// cell 1, right clicks give 5, 1, 5; with 1 in cell 1 the step stays 1.
void StepKeys::toggleStep(const Direction& direction) {
    constexpr int seconds = 2;
    (memory_.calculator().*direction.setStep)(stepOf(direction) == 1 ? memory_.value(1) : 1);
    // The message comes after the setter because quotedStep reads the step back from the
    // calculator, so it shows the new value.
    dialogs::showBrief(context_,
                       QString(direction.messageOpening) + " Value set to: " + quotedStep(direction),
                       QString("New %1 Value").arg(direction.word), seconds);
}

QString StepKeys::tip(const Direction& direction) const {
    constexpr int ruleIndent = 10;
    constexpr int ruleLength = 50;
    const QString word = direction.word;
    // Must make the same choice as toggleStep, or the tip would promise another step than the
    // right click sets.
    const QString otherStep =
        stepOf(direction) == 1 ? lib::quoted(memory_.cells()[1][cellTable.text]) + ", the value in Mem Loc 1"
                               : lib::quoted("1");
    const QStringList lines{
        word + "s Value in the Active Calc Level",
        direction.tipOpening + word + ' ' + lib::quoted(memory_.calculator().text()) + " by " +
            quotedStep(direction),
        " --OR--",
        "Right-click to set the " + word.toLower() + " value to " + otherStep,
        QString(ruleIndent, ' ') + QString(ruleLength, '-'),
        QString(
            "Right-click over any memory value and select \"Set Inc/Dec Value...Set %1 Value to\" to set %2 "
            "value to that memory value")
            .arg(word, direction.brief),
    };
    return lines.join('\r');
}

} // namespace nb::memory
