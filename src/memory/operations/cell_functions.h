#pragma once

#include "calc/engine/value_flags.h"
#include "platform/tables/record.h"

#include <QString>

#include <functional>

namespace nb {
class Routines;
class Script;
} // namespace nb

/// Functions and scripts that replace a cell's value by something worked out from it.
namespace nb::memory {

class Memory;

/// Gives NaN or infinity for a value outside its range; the cell then stays as it is.
using CellFunction = std::function<double(double)>;

/// The function of a name such as "Sqrt" or "ASin". An unknown name leaves every value as it is.
/// `conversion` is the code for the name "Convert".
CellFunction cellFunction(const QString& name, calc::AngleUnit angleUnit, const Routines& routines,
                          double conversion = 0);

/// Takes a backup, finishes the entry and applies a function to one cell.
void applyToCell(Memory& memory, const CellFunction& function, int cell);

/// The same for every cell of the domain, or for `cell` under `Domain::Selected`.
void applyToDomain(Memory& memory, const CellFunction& function, int cell);

/// Applies a function to the matching cells, without a backup.
void transformCells(Memory& memory, const RecordFilter& matches, const CellFunction& function);

/// Takes a backup and runs a script on each matching cell, which is the current record meanwhile. A number
/// that the script leaves in `Memory::scriptResult` becomes the cell's value. Stops at the first error.
void runScriptOnCells(Memory& memory, const Script& script, const RecordFilter& matches);

} // namespace nb::memory
