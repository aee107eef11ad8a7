#pragma once

#include "memory/cells/cell_table.h"
#include "platform/tables/setting.h"

namespace nb {
struct Context;
}

namespace nb::memory {

class Memory;

/// The cells that the conditional print and chart took, copied afresh for each.
inline const CellSchema plotTable{"PlotCalc1"};

/// Whether memory reports print negative values in red, and show each cell's note.
inline const Setting<bool> negativesInRed{"lshowinred", false};
inline const Setting<bool> withNotes{"lwithnotes", false};

/// The names of the memory's report layouts.
namespace memoryLayout {
inline constexpr const char* cells = "TabrinthMemory";
inline constexpr const char* conditional = "CalcMemoryConditional";
inline constexpr const char* conditionalWithNotes = "CalcMemoryConditionalwithnotes";
inline constexpr const char* brief = "tabrinthmemoryrep";
inline constexpr const char* briefWithNotes = "tabrinthmemoryrepwithnotes";
inline constexpr const char* storedSet = "gridmemorynew";
inline constexpr const char* storedSetWithNotes = "gridmemorywithnotes";
} // namespace memoryLayout

/// Adds the report layouts over copied cells: one layout, over one table or another, with or without notes.
void addMemoryReports(Context& context, Memory& memory);

} // namespace nb::memory
