/*
 * Registers the script members that choose a domain of cells and run functions, statistics and
 * stored scripts on it. The memory keeps two domains, one for cell functions and one for
 * statistics, and setting either leaves the other to its own setter. Functions given by name are
 * turned into a CellFunction and then applied to one cell or to the cells of the domain.
 */
#include "calc/engine/calculator.h"
#include "memory/commands.h"
#include "memory/operations/cell_functions.h"
#include "memory/operations/global_functions.h"
#include "memory/operations/key_functions.h"
#include "memory/scripting/arguments.h"
#include "memory/scripting/members.h"
#include "memory/statistics/regression_command.h"
#include "memory/statistics/statistic.h"
#include "platform/script/formula.h"
#include "platform/script/script_object.h"
#include "platform/ui/context.h"

namespace nb::memory {

namespace {

// The angle unit is read at each call, so a function follows the calculator's present setting. A
// conversion that is missing or not a number counts as 0.
CellFunction functionNamed(Context& context, const Memory& memory, const QString& name,
                           const Value& conversion) {
    const calc::AngleUnit angleUnit = memory.calculator().state().parameters.angleUnit;
    return cellFunction(name, angleUnit, context.routines, numberIn(conversion).value_or(0));
}

void addDomainMembers(ScriptObject& window, Memory& memory) {
    const auto setDomain = [&](Domain domain) { memory.setDomain(domain); };
    window.addProperty(
        "nmemcalcdomain", [&] { return memory.domain(); }, setDomain);
    window.addMethod("SetMemCalcDomain(code)", setDomain);
    // Scripts get the domain's condition text here, while the property "nmemcalcdomain" gives the
    // domain itself.
    window.addMethod("Getmemscandomain", [&] { return wordsOf(memory.domain()).condition; });
    window.addProperty("ccelldomain", [&] { return memory.domainWords().full; });
    window.addProperty("ccelldomainbrief", [&] { return memory.domainWords().brief; });

    const auto setStatisticsDomain = [&](Domain domain) { memory.setStatisticsDomain(domain); };
    window.addProperty(
        "nstatmenumemdomain", [&] { return memory.statisticsDomain(); }, setStatisticsDomain);
    window.addMethod("SetStatFnCalcDomain(code)", setStatisticsDomain);
    window.addMethod("getstatfnmemdomain", [&] { return wordsOf(memory.statisticsDomain()).condition; });
}

void addStatisticMembers(ScriptObject& window, Context& context, Memory& memory) {
    window.addMethod("DoStatFN(name, condition, words)",
                     [&](const QString& name, const QString& condition, const QString& words) {
                         // The condition arrives as text and is bound to the interpreter for this
                         // call only.
                         placeStatistic(memory, name, Condition(context.interpreter, condition), words);
                     });
    // With send the count goes to the calculator as a value with its caption; without it the count
    // is just shown.
    window.addMethod("CountMemory(send)", [&](bool send) {
        if (send)
            memory.calculator().transfer(countDomain(memory), "Mem Count =");
        else
            showCount(context, memory);
    });
    window.addMethod("LinRegression(allCells, onDesktop)", [&](bool allCells, bool onDesktop) {
        showRegression(context, memory, {allCells, onDesktop});
    });
}

} // namespace

void addFunctionMembers(ScriptObject& window, Context& context, Memory& memory) {
    addDomainMembers(window, memory);
    addStatisticMembers(window, context, memory);

    window.addMethod(
        "Memfn(code, position, fromCellMenu, conversion)",
        [&](const QString& code, const Value& position, bool fromCellMenu, const Value& conversion) {
            const int cell = cellShownAt(memory, position);
            // Key functions take precedence: a code found among them is applied to the one cell,
            // and neither fromCellMenu nor conversion matters. Only other codes are looked up as
            // cell functions.
            if (const KeyFunction* function = findKeyFunction(code))
                return applyKeyFunction(memory, *function, cell);
            // A choice from the cell menu works on the domain, with the cell passed along;
            // otherwise only that cell is the target.
            const auto apply = fromCellMenu ? applyToDomain : applyToCell;
            apply(memory, functionNamed(context, memory, code, conversion), cell);
        });
    window.addMethod("GlobalMemfn(code)", [&](const QString& code) { applyGlobalCode(memory, code); });
    // Unlike "Memfn", this takes no position: the domain in force at the time of the call decides
    // which cells are transformed.
    window.addMethod("cGlobalMemFn(name, conversion)", [&](const QString& name, const Value& conversion) {
        transformCells(memory, memory.cellsOf(memory.domain()),
                       functionNamed(context, memory, name, conversion));
    });
    window.addVariable("nmemscriptresult", memory.scriptResult);
    window.addMethod("DoGlobalCustomMemFn(script)",
                     [&](int script) { runStoredScriptOnDomain(context, memory, script); });
}

} // namespace nb::memory
