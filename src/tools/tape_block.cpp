/*
 * Lays a calculation out as lines of text and hands them to the calculator's tape one at a time,
 * from top to bottom.
 */
#include "tools/tape_block.h"

#include "calc/engine/calculator.h"

namespace nb::tools {
namespace {

QString dashes(int count) {
    return {count, u'—'};
}

} // namespace

void writeToTape(calc::Calculator& calculator, const TapeBlock& block) {
    // The same wing stands on both sides: with the default of 2 dashes, a title "Loan" becomes "——
    // Loan ——".
    const QString wing = dashes(block.titleDashes);
    QStringList lines{wing + ' ' + block.title + ' ' + wing};
    lines << block.inputs << dashes(block.ruleDashes) << block.result << dashes(TapeBlock::longRule);
    for (const QString& line : lines)
        calculator.writeTape(line);
}

} // namespace nb::tools
