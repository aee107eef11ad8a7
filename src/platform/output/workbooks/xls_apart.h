#pragma once

#include "platform/codecs/sheet_cells.h"
#include "platform/core/module_file.h"

#include <optional>

namespace nb::output {

/// The helper program that reads ".xls" files for the programs.
inline constexpr ModuleFile xlsReader{"numbrava-xls-reader", nullptr, "reads workbooks"};

/// The cells of the first sheet of an ".xls" file, read by `program` in a process of its own, so that
/// no file, however damaged, can reach this one: nothing when it cannot be read, or when the reading
/// takes too long or gives back too much.
std::optional<SheetCells> readCellsApart(const QString& program, const QString& path);

} // namespace nb::output
