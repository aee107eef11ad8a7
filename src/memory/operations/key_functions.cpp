/*
 * Combines the active value, called the level, with one cell. A row of the table gives the
 * calculation and where its result goes: to the calculator, to the cell, or to both for a swap.
 * findKeyFunction turns a code into a row, and applyKeyFunction computes from both old values
 * before it writes either.
 */
#include "memory/operations/key_functions.h"

#include "calc/engine/calculator.h"
#include "memory/memory.h"
#include "memory/operations/transfers.h"

#include <algorithm>
#include <cmath>

namespace nb::memory {

namespace {

double sum(double level, double cell) {
    return level + cell;
}
double product(double level, double cell) {
    return level * cell;
}
// All these functions take the level first, whichever operand is subtracted or divided. With level
// 10 and cell 4 this gives 6, and cellLessLevel gives -6.
double levelLessCell(double level, double cell) {
    return level - cell;
}
double cellLessLevel(double level, double cell) {
    return cell - level;
}
double levelOverCell(double level, double cell) {
    return level / cell;
}
double cellOverLevel(double level, double cell) {
    return cell / level;
}
double cellAlone(double, double cell) {
    return cell;
}

using enum ResultGoesTo;

// The place of the m matters: with level 10 and cell 4, "-m" puts 6 in the cell and "m-" puts -6
// there, while "-" puts 6 on the level.
constexpr KeyFunction functions[] = {
    {"+", sum, Level, "Add {level} to {cell}"},
    {"-", levelLessCell, Level, "Subract {cell} from {level}"},
    {"*", product, Level, "Multiply {cell} by {level}"},
    {"/", levelOverCell, Level, "Divide {level} by{cell}"},
    {swapCode, cellAlone, Both, "Swap {cell} and {level}", true},
    {"+m", sum, Cell, "Add {cell} to {level}", true},
    {"-m", levelLessCell, Cell, "Subtract {cell} from {level}"},
    {"*m", product, Cell, "Multiply {cell} by {level}"},
    {"/m", levelOverCell, Cell, "Divide {level} by{cell}"},
    {"m-", cellLessLevel, Cell, "Subtract {level} from{cell}", true},
    {"m/", cellOverLevel, Cell, "Divide {cell} by {level}"},
};

void placeOnLevel(Memory& memory, double result, const QString& code, int cell) {
    const QString cellText = memory.cells()[cell][cellTable.text].trimmed();
    memory.calculator().place(result, {.keepForRecall = false, .asResult = true});
    // For a cell labelled 3 with the text abc, the code + gives "Mem(3)[abc]+ =".
    memory.calculator().writeTapeResult(QString("Mem(%1)[%2]%3 =").arg(memory.label(cell), cellText, code));
}

} // namespace

std::span<const KeyFunction> keyFunctions() {
    return functions;
}

const KeyFunction* findKeyFunction(const QString& code) {
    const QString wanted = code.trimmed();
    // Whole codes are compared, so "+" does not find "+m". The pointer leads into the constant
    // table and stays valid.
    const KeyFunction* found = std::ranges::find(
        functions, wanted, [](const KeyFunction& function) { return QString(function.code); });
    return found == std::end(functions) ? nullptr : found;
}

void applyKeyFunction(Memory& memory, const KeyFunction& function, int cell) {
    memory.change(Backup::Take, [&] {
        memory.calculator().finishEntry();
        const double level = memory.calculator().value();
        const double result = function.compute(level, memory.value(cell));
        // Dividing by 0 ends here, with cell and level not yet written.
        if (!std::isfinite(result))
            return;

        if (function.target == Cell) {
            memory.write(cell, result);
            endEntry(memory);
            return;
        }
        // The level goes into the cell while result still holds the cell's old value, which then
        // goes to the calculator. Level 10 and cell 4 become level 4 and cell 10.
        if (function.target == Both)
            storeInCell(memory, cell, level);
        placeOnLevel(memory, result, function.code, cell);
    });
}

} // namespace nb::memory
