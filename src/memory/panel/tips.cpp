/*
 * Writes the tooltips and box texts of the memory panel from the present state of the calculator
 * and the cells, changing neither. The tips for moving values are lists of possible actions joined
 * by a separator, and each has a predicate that tells cheaply whether the list would be empty. Tip
 * and predicate are separate code, so a condition changed in one must be changed in the other.
 * Cell and selector tips share the same helpers and differ in the cell and in whether clearing by
 * right click is listed.
 */
#include "memory/panel/tips.h"

#include "calc/engine/calculator.h"
#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "memory/operations/global_functions.h"
#include "memory/operations/key_functions.h"

#include <QStringList>

namespace nb::memory {

namespace {

using lib::quoted;

constexpr const char* redefineHint = "\r --Or --\rRight-Click to change button function";

QString levelText(const Memory& memory) {
    return quoted(memory.calculator().text());
}

// Cells that hold 0 may have blank text, which would leave nothing between the quotes.
QString quotedOrZero(const QString& text) {
    return quoted(text.trimmed().isEmpty() ? "0" : text);
}

/// A cell's text, but in binary mode its binary digits whatever mode the text was written in.
QString operandText(const Memory& memory, int cell, const QString& text) {
    const calc::DisplayFormat& format = memory.calculator().format();
    return format.mode == calc::NumberMode::Binary ? format.text(memory.value(cell)) : text;
}

QString formatFirstAction(const Memory& memory) {
    return "Shift-Click to format value " + levelText(memory) + " and then transfer to ";
}

// Lists what a left click does. The test for equal values must come first: with 0 on the level and
// an empty cell there is nothing to clear. With 0 on the level and 5 in the cell, the click
// clears; with 7 on the level, it transfers. Formatting first is offered only while a number is
// being typed.
QStringList clickActions(const Memory& memory, int cell) {
    const double active = memory.calculator().value();
    const QString target = QString("Mem Cell # %1").arg(cell);
    if (active == memory.value(cell))
        return {};
    if (active == 0)
        return {"Click to Clear " + target};

    QStringList actions{"Click to Tranfer " + levelText(memory) + " to " + target};
    if (memory.calculator().isTyping())
        actions << formatFirstAction(memory) + target;
    return actions;
}

// Has to be true exactly when toMemoryTip finds an action: the values differ, a filled cell can be
// cleared, or the label lacks the cell's number. The label test looks only at the beginning, so
// for cell 3 both "3" and "3 rent" count as numbered.
bool offersToMemory(const Memory& memory, int cell, bool offersClearing) {
    const bool isFilled = memory.value(cell) != 0;
    return memory.calculator().value() != memory.value(cell) || (isFilled && offersClearing) ||
           !memory.label(cell).startsWith(QString::number(cell));
}

QString toMemoryTip(const Memory& memory, int cell, bool offersClearing) {
    if (!offersToMemory(memory, cell, offersClearing))
        return {};
    const bool isFilled = memory.value(cell) != 0;
    const QString clearing = QString("Clear Cell # %1").arg(cell);
    const QString label = memory.label(cell);

    QStringList actions = clickActions(memory, cell);
    if (isFilled && offersClearing)
        actions << "Right-Click to " + clearing;
    // Replacing the label also clears a filled cell, and the wording says so. Cell 3 with the
    // label "Rent" and a value gives "Clear Cell # 3 and replace label "Rent" with "3""; if the
    // cell holds 0, the clearing part is left out.
    if (!label.startsWith(QString::number(cell))) {
        const QString replaced = label.isEmpty() ? "blank label" : "label " + quoted(label);
        actions << "Shift-Right-Click to " + (isFilled ? clearing + " and " : "") + "replace " + replaced +
                       " with " + quotedNumber(cell);
    }
    return actions.join(tipSeparator);
}

} // namespace

QString boxText(const Memory& memory, int cell) {
    const Record record = memory.cells()[cell];
    if (isEmpty(record))
        return {};
    // A script may have written a value without its text.
    const QString text = record[cellTable.text].trimmed();
    return text.isEmpty() ? memory.calculator().format().text(memory.value(cell)) : text;
}

// Formats the number anew and ignores the cell's stored text, which may have been written in
// another number mode.
QString selectorText(const Memory& memory) {
    const double value = memory.value(memory.selected());
    return value == 0 ? QString() : memory.calculator().format().text(value);
}

QString toCellTip(const Memory& memory, int cell) {
    // With 0 on the level, the plain click clears already.
    return toMemoryTip(memory, cell, memory.calculator().value() != 0);
}

bool offersToCell(const Memory& memory, int cell) {
    return offersToMemory(memory, cell, memory.calculator().value() != 0);
}

// Clearing by right click is listed here even with 0 on the level, so a filled selected cell then
// shows both a click and a right click that clear it.
QString toSelectedTip(const Memory& memory) {
    return toMemoryTip(memory, memory.selected(), true);
}

bool offersToSelected(const Memory& memory) {
    return offersToMemory(memory, memory.selected(), true);
}

// With equal values, neither a transfer nor a swap would change a number, so nothing is offered.
bool offersFromCell(const Memory& memory, int cell) {
    return memory.calculator().value() != memory.value(cell);
}

QString fromCellTip(const Memory& memory, int cell) {
    if (!offersFromCell(memory, cell))
        return {};
    const QString text = quotedOrZero(operandText(memory, cell, memory.cells()[cell][cellTable.text]));
    return "Click to Transfer " + text + " To Calc level " + quotedNumber(memory.calculator().level()) +
           tipSeparator + "Right-Click to swap " + text + " and " + levelText(memory);
}

bool offersFromSelected(const Memory& memory) {
    return offersFromCell(memory, memory.selected());
}

QString fromSelectedTip(const Memory& memory) {
    if (!offersFromSelected(memory))
        return {};
    const QString text = quotedOrZero(selectorText(memory));
    return "Transfer " + text + " to Calc Level " + QString::number(memory.calculator().level()) +
           "\rRight-Click to Swap" + text + " and " + levelText(memory);
}

bool offersStore(const Memory& memory) {
    return memory.calculator().value() != 0 || memory.cells().firstFilled();
}

// With 0 active there is nothing to store, so the tip offers at most clearing the first filled
// cell, and is empty if no cell is filled. Otherwise it names two different cells: the next free
// one as the target of a store, and the first filled one, if any, for the right click.
QString storeKeyTip(const Memory& memory) {
    const std::optional<int> filled = memory.cells().firstFilled();
    if (memory.calculator().value() == 0)
        return filled ? "Click to clear memory cell " + quotedNumber(*filled) + ' ' : QString();

    const QString target = "cell " + quotedNumber(memory.nextFreeCell()) + ' ';
    QStringList actions{"Click to transfer " + levelText(memory) + " to memory " + target,
                        formatFirstAction(memory) + target};
    if (filled)
        actions << "Right-click to clear mem cell " + quotedNumber(*filled) + ' ';
    return actions.join(tipSeparator);
}

QString functionKeyTip(const Memory& memory, const KeyFunction& function, int cell) {
    const QString cellName = QString(" Mem Cell %1 ").arg(cell);
    QString tip = function.description;
    // The function's description is a template. For cell 3 holding 5, "{cell}" becomes " Mem Cell
    // 3 value "5"", and "{level}" becomes the quoted text of the active level. A description
    // without a placeholder passes through unchanged.
    tip.replace("{cell}", cellName + "value " + quoted(operandText(memory, cell, boxText(memory, cell))));
    tip.replace("{level}", levelText(memory));

    if (function.target == ResultGoesTo::Level)
        tip += " and return result to Calc Level " + QString::number(memory.calculator().level());
    if (function.target == ResultGoesTo::Cell)
        tip += " and transfer back to" + cellName;
    return tip + redefineHint;
}

QString globalKeyTip(const Memory& memory, const QString& code) {
    // A code without a description yields an empty tip, and the hint must not be added to it,
    // since an empty tip means that there is nothing to offer.
    const QString sentence = describeGlobalCode(code, levelText(memory));
    return sentence.isEmpty() ? sentence : sentence + redefineHint;
}

QString valueBoxTip(const Memory& memory) {
    const QString wheelHint = "Use mouse wheel to scroll memory either up or down";
    if (memory.calculator().mode() == calc::NumberMode::Decimal)
        return "Right Click for Memory Functions Menu" + QString(tipSeparator) + wheelHint;
    return "Menu Functions available only in Decimal Mode\r" + wheelHint;
}

QString checkBoxTip(bool checked) {
    return QString(checked ? "Uncheck" : "Check") + " this memory location";
}

QString alternatives(const QStringList& actions) {
    return actions.join("\r -- Or --\r");
}

QString quotedNumber(int number) {
    return quoted(QString::number(number));
}

} // namespace nb::memory
