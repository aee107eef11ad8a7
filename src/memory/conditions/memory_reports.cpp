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
output::Layout memoryReport(Context& context, Memory& memory, const QString& name, const QString& table,
                            bool notes) {
    output::Layout layout{
        .name = name,
        .title = "Calc Memory",
        .table = table,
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
        const char* table;
        bool notes;
    } layouts[] = {
        {memoryLayout::cells, "Calc", false},
        {memoryLayout::conditional, "PlotCalc1", false},
        {memoryLayout::conditionalWithNotes, "PlotCalc1", true},
        {memoryLayout::brief, "PlotCalc1", false},
        {memoryLayout::briefWithNotes, "PlotCalc1", true},
        {memoryLayout::storedSet, "gridmemory", false},
        {memoryLayout::storedSetWithNotes, "gridmemory", true},
    };
    for (const auto& each : layouts)
        output::addLayout(context, memoryReport(context, memory, each.name, each.table, each.notes));
}

} // namespace nb::memory
