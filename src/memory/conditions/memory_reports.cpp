#include "memory/conditions/memory_reports.h"

#include "calc/engine/calculator.h"
#include "memory/memory.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

namespace nb::memory {

namespace {

/// The memory's report: number, label, value as the calculator shows it and check mark, with the note
/// under each cell where notes are wanted.
output::Layout memoryReport(Context& context, Memory& memory, const QString& name, const QString& title,
                            bool notes) {
    output::Layout layout{
        .name = name,
        .title = title,
        .table = plotTable.tableName(),
        .columns = {{"Mem Loc", cellTable.number},
                    {"Label", cellTable.label},
                    {"Value",
                     cellTable.value,
                     {},
                     output::Total::Sum,
                     [&memory](double value) { return memory.calculator().format().decimalText(value); }},
                    {"Checked", cellTable.checked}},
        .prepare =
            [&context](output::Layout& layout) { layout.redNegatives = context.store.get(negativesInRed); },
    };
    if (notes)
        layout.note = cellTable.note;
    return layout;
}

} // namespace

void addMemoryReports(Context& context, Memory& memory) {
    context.store.declare(plotTable, negativesInRed, withNotes);
    const struct {
        const char* name;
        const char* title;
        bool notes;
    } layouts[] = {
        {memoryLayout::conditional, "Calc Memory", false},
        {memoryLayout::conditionalWithNotes, "Calc Memory", true},
        {memoryLayout::brief, "Calc Memory", false},
        {memoryLayout::briefWithNotes, "Calc Memory", true},
    };
    for (const auto& each : layouts)
        output::addLayout(context, memoryReport(context, memory, each.name, each.title, each.notes));
}

} // namespace nb::memory
