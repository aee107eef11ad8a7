/*
 * Registers a report layout over the equation table, with three columns for each tab and a note
 * that lists the tab's variables. The note is built from the record the layout passes in, not from
 * a copy taken when the report is added.
 */
#include "expr/equations/tab_report.h"

#include "expr/equations/equation_tables.h"
#include "lib/display_format.h"
#include "platform/output/reports/reports.h"

namespace nb::expr {
namespace {

/// The slots in use as lines of "VR  Y = 1,210.00", each value in the tab's own decimals.
QString slotLines(Record tab) {
    const int count = slotsInUse(tab);
    // The stored position is one more than the number of decimals: position 3 gives 2 decimals.
    // The clamp keeps the outcome between 0 and 13.
    const int decimals = std::clamp(int(tab[equationList.decimalsPosition]), 1, 14) - 1;
    QStringList lines;
    for (int slot = 1; slot <= count; ++slot) {
        // Slot 1 holds the result, so variable tags lag one behind the slot number: slot 2 is V1,
        // slot 3 is V2.
        const QString tag = slot == 1 ? QString("VR") : QString("V%1").arg(slot - 1);
        // The result is taken as text already laid out for display; the other slots are numbers
        // and are formatted here.
        const QString value = slot == 1 ? QString(tab[equationList.shownResult]).trimmed()
                                        : lib::formatNumber(tab[equationList.slot[slot - 1].value],
                                                            {.commas = true, .decimals = decimals});
        lines << tag.leftJustified(4) + QString(tab[equationList.slot[slot - 1].name]) + " = " + value;
    }
    for (int number = 1; number <= tabStringCount; ++number) {
        const QString text = tab[equationList.strings[number - 1]];
        if (!text.isEmpty())
            lines << QString("SV%1 ").arg(number) + text;
    }
    return lines.join(u'\n');
}

} // namespace

void addTabReport(Context& context) {
    output::addLayout(
        context,
        {
            .name = tabReportName,
            .title = "Equation Processor",
            .table = equationList.tableName(),
            .columns = {{"Tab", [](Record tab) { return Value("Eq " + QString::number(tab.number())); }},
                        {"Name", equationList.description},
                        {"Equation", equationList.equation}},
            .note = [](Record tab) { return Value(slotLines(tab)); },
            .fixedFont = true,
        });
}

} // namespace nb::expr
