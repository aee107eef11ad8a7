#include "memory/conditions/memory_reports.h"

#include "calc/engine/calculator.h"
#include "memory/memory.h"
#include "memory/sets/set_tables.h"
#include "platform/output/reports/reports.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

namespace nb::memory {

namespace {

/// What a memory layout prints.
struct MemoryLook {
    const char* name;
    const char* table;
    /// A stored set prints the values as its window rounds them.
    const NumberField& value;
    bool notes;
};

/// The memory's report: number, label, value as the calculator shows it and check mark, with the note
/// under each cell where notes are wanted.
output::Layout memoryReport(Context& context, Memory& memory, const MemoryLook& look) {
    output::Layout layout{
        .name = look.name,
        .title = "Calc Memory",
        .table = look.table,
        .columns = {{"Mem Loc", cellTable.number},
                    {"Label", cellTable.label},
                    {"Value",
                     look.value,
                     {},
                     output::Total::Sum,
                     [&memory](double value) { return memory.calculator().format().decimalText(value); }},
                    {"Checked", cellTable.checked}},
        .prepare =
            [&context](output::Layout& layout) { layout.redNegatives = context.store.get(negativesInRed); },
    };
    if (look.notes)
        layout.note = cellTable.note;
    return layout;
}

} // namespace

void addMemoryReports(Context& context, Memory& memory) {
    context.store.declare(plotTable, negativesInRed, withNotes);
    const MemoryLook looks[] = {
        {memoryLayout::cells, "Calc", cellTable.value, false},
        {memoryLayout::conditional, "PlotCalc1", cellTable.value, false},
        {memoryLayout::conditionalWithNotes, "PlotCalc1", cellTable.value, true},
        {memoryLayout::brief, "PlotCalc1", cellTable.value, false},
        {memoryLayout::briefWithNotes, "PlotCalc1", cellTable.value, true},
        {memoryLayout::storedSet, "gridmemory", shownSet.shownValue, false},
        {memoryLayout::storedSetWithNotes, "gridmemory", shownSet.shownValue, true},
    };
    for (const MemoryLook& look : looks)
        output::addLayout(context, memoryReport(context, memory, look));
}

} // namespace nb::memory
