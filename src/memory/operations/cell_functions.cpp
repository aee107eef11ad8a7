/*
 * Looks up functions by name and applies them, or scripts, to the values of cells. cellFunction
 * yields a callable that applyToCell, applyToDomain and transformCells run on cell values, writing
 * back finite results and leaving the cell alone otherwise. A script passes its result through
 * memory.scriptResult instead, which is reset before each run.
 */
#include "memory/operations/cell_functions.h"

#include "calc/engine/calculator.h"
#include "lib/math/powers.h"
#include "lib/math/trigonometry.h"
#include "lib/units.h"
#include "memory/memory.h"
#include "memory/operations/transfers.h"
#include "platform/core/rounding.h"
#include "platform/script/routines.h"
#include "platform/script/script.h"

#include <cmath>

namespace nb::memory {

namespace {

struct NamedFunction {
    const char* name;
    double (*plain)(double);
    // Null for functions that take or give no angle; plain then serves for either angle unit.
    double (*inDegrees)(double) = nullptr;
};

constexpr NamedFunction namedFunctions[] = {
    {"Sin", std::sin, lib::sinDegrees},
    {"Cos", std::cos, lib::cosDegrees},
    {"Tan", std::tan, lib::tanDegrees},
    {"ASin", std::asin, lib::asinDegrees},
    {"ACos", std::acos, lib::acosDegrees},
    {"ATan", std::atan, lib::atanDegrees},
    {"Exp", std::exp},
    {"Ln", std::log},
    {"Log10", std::log10},
    {"InvLog", [](double x) { return lib::power(10, x); }},
    {"Sqrt", std::sqrt},
    {"Sqr", [](double x) { return x * x; }},
    {"Cube", [](double x) { return x * x * x; }},
    {"CubeRoot", lib::cubeRoot},
    {"Integer", integerPart},
    {"Round", [](double x) { return roundTo(x); }},
};

/// These two are called as routines because one draws a random number and the other shows a notice.
constexpr std::pair<const char*, const char*> routineOfName[] = {{"GETPRIME", "GETPRIME"}, {"Fact", "FAC"}};

// Compares whole names, so " asin " finds ASin but not Sin.
bool sameName(const QString& name, const char* known) {
    return name.trimmed().compare(known, Qt::CaseInsensitive) == 0;
}

void runScriptOnCell(Memory& memory, const Script& script, Record cell) {
    memory.goTo(cell.number());
    // Cleared for each cell, so that a script which leaves no result does not hand on the number
    // of the cell before.
    memory.scriptResult = false;
    script.run();
    // The script may have changed the number of cells, so the cell must still exist before it is
    // written.
    if (memory.scriptResult.isNumber() && memory.cells().has(cell.number()))
        cell.set(cellTable.value, memory.scriptResult.number());
}

} // namespace

// Searches the function table first, then the routines, then Convert.
CellFunction cellFunction(const QString& name, calc::AngleUnit angleUnit, const Routines& routines,
                          double conversion) {
    for (const NamedFunction& function : namedFunctions) {
        if (sameName(name, function.name))
            return function.inDegrees && angleUnit == calc::AngleUnit::Degrees ? function.inDegrees
                                                                               : function.plain;
    }
    for (const auto& entry : routineOfName) {
        // The callable refers to routines without owning it, so routines must outlive the
        // callable. The routine's name is copied.
        if (sameName(name, entry.first))
            return [&routines, routine = QString(entry.second)](double x) {
                return routines.call(routine, {x}).number();
            };
    }
    if (sameName(name, "Convert"))
        return [conversion](double x) { return lib::convert(conversion, x); };
    return [](double x) { return x; };
}

void applyToCell(Memory& memory, const CellFunction& function, int cell) {
    memory.change(Backup::Take, [&] {
        memory.calculator().finishEntry();
        const double result = function(memory.value(cell));
        // Ln of 0 gives minus infinity and Sqrt of -4 gives NaN; both leave before the write and
        // before endEntry.
        if (!std::isfinite(result))
            return;
        memory.write(cell, result);
        endEntry(memory);
    });
}

void applyToDomain(Memory& memory, const CellFunction& function, int cell) {
    // applyToCell opens its own change, so this case leaves before the one below is opened.
    if (memory.domain() == Domain::Selected)
        return applyToCell(memory, function, cell);

    memory.change(Backup::Take, [&] {
        memory.calculator().finishEntry();
        // transformCells skips the backup because the surrounding change has asked for one.
        transformCells(memory, memory.cellsOf(memory.domain()), function);
    });
}

void transformCells(Memory& memory, const RecordFilter& matches, const CellFunction& function) {
    memory.recompute(Backup::Skip, matches, [&](Record cell) {
        // Each result comes from the cell's own value, so one that is not finite skips that cell
        // and the rest go on.
        const double result = function(cell[cellTable.value]);
        if (std::isfinite(result))
            cell.set(cellTable.value, result);
    });
}

void runScriptOnCells(Memory& memory, const Script& script, const RecordFilter& matches) {
    memory.recompute(Backup::Take, matches, [&](Record cell) { runScriptOnCell(memory, script, cell); });
}

} // namespace nb::memory
