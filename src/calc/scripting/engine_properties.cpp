/*
 * Exposes the calculator's levels, operators, flags, parameters and formats to scripts as
 * properties and indexed tables. Reading gives what the calculator holds at that moment. Writing
 * goes through `Calculator::edit` or one of the calculator's setters, so that it counts as a
 * proper change. Helper functions translate script column numbers into fields of an operand or an
 * operator row, and a template builds both reader and writer from one function that locates a
 * field.
 */
#include "calc/engine/calculator.h"
#include "calc/engine/engine.h"
#include "calc/scripting/engine_members.h"
#include "platform/core/error.h"
#include "platform/script/script_object.h"

namespace nb::calc {

namespace {

// `[[noreturn]]` lets functions that return a value end a `switch` with this call and no return
// statement after it.
[[noreturn]] void throwBadIndex(int index) {
    throw Error("Subscript is outside defined range.", QString::number(index));
}

/// The columns in which scripts see an operand.
enum Column { TextColumn = 1, ValueColumn, ModeColumn };

// Columns count from 1: 1 is the text, 2 the value and 3 the letter of the mode. Any other column
// throws.
Value cell(const Operand& operand, int column) {
    switch (column) {
    case TextColumn: return operand.text;
    case ValueColumn: return operand.value;
    case ModeColumn: return modeLetter(operand.mode);
    default: throwBadIndex(column);
    }
}

// Writes one field and leaves the other two alone, so a script that changes the value must also
// set the text if the two are to agree.
void setCell(Operand& operand, int column, const Value& value) {
    switch (column) {
    case TextColumn: operand.text = value.text(); break;
    case ValueColumn: operand.value = value.number(); break;
    case ModeColumn: operand.mode = modeOfLetter(value.text()); break;
    default: throwBadIndex(column);
    }
}

/// The current operand has its value first.
int columnOfCurrent(int item) {
    // The order is the reverse of a level's columns: item 1 is the value, which a level has in
    // column 2, and item 2 is the text, which a level has in column 1.
    if (item != 1 && item != 2)
        throwBadIndex(item);
    return item == 1 ? ValueColumn : TextColumn;
}

/// The columns are the operator, its tag and its position.
Value operatorCell(const OperatorStack& stack, int number, int column) {
    // The limit is the fixed number of rows, not the number in use, so a script can walk the whole
    // table without an error.
    if (number < 1 || number > Levels::rows)
        throwBadIndex(number);
    const bool inUse = number <= std::ssize(stack.rows());
    // A row that is not in use borrows the first row, which therefore must exist. With two rows in
    // use, number 3 reads row 0: column 1 is blank, and the other columns give what row 0 holds.
    const OperatorStack::Row row = stack.rows()[inUse ? static_cast<std::size_t>(number - 1) : 0];
    switch (column) {
    case 1: return inUse ? symbolOf(row.op) : QString();
    case 2: return row.level == 0 ? QString() : QString("L%1").arg(row.level);
    // A binary operator reports one position more than its level. On level 2 its tag is "L2" and
    // its position 3, while an operator that is not binary has position 2.
    case 3: return isBinary(row.op) ? row.level + 1 : row.level;
    default: throwBadIndex(column);
    }
}

/// Adds a property that reads a field of the state and writes it as one change.
template <class Locate>
void addField(ScriptObject& object, Calculator& calculator, const QString& name, Locate field) {
    using Type = std::remove_cvref_t<decltype(field(calculator.state()))>;
    object.addProperty(
        name, [&calculator, field]() -> Type { return field(calculator.state()); },
        [&calculator, field](const Type& value) {
            // The locator is called with the engine here and with the constant state in the
            // reader, so it has to be a generic lambda that suits both.
            calculator.edit([&](Engine& engine) { field(engine) = value; });
        });
}

void addLevels(ScriptObject& object, Calculator& calculator) {
    const CalculatorState& state = calculator.state();
    // Registered with a reader only: scripts can see which level is active but not choose another
    // through this name.
    object.addProperty("ValLevel", [&] { return calculator.level(); });
    object.addIndexed(
        "ValueStack(level, column)",
        [&](int level, int column) { return cell(state.levels.at(level), column); },
        [&](int level, int column, const Value& value) {
            calculator.edit([&](Engine& engine) {
                setCell(engine.levels.at(level), column, value);
                // The current operand mirrors the active level except during typing. A write to
                // another level must not disturb it, and neither must a write in the middle of an
                // entry.
                if (level == engine.levels.activeNumber() && !engine.isTyping())
                    engine.followLevel();
            });
        });
    object.addIndexed(
        "RestoreVal(level, column)",
        [&](int level, int column) { return cell(state.levels.at(level).recall, column); },
        [&](int level, int column, const Value& value) {
            calculator.edit([&](Engine& engine) { setCell(engine.levels.at(level).recall, column, value); });
        });
    object.addIndexed(
        "ValConverted(level)", [&](int level) { return state.levels.at(level).isFinal; },
        [&](int level, bool isFinal) {
            calculator.edit([&](Engine& engine) { engine.levels.at(level).isFinal = isFinal; });
        });
    object.addIndexed(
        "preconvertedcalclevelval(item)",
        [&](int item) { return cell(state.current, columnOfCurrent(item)); },
        [&](int item, const Value& value) {
            calculator.edit([&](Engine& engine) { setCell(engine.current, columnOfCurrent(item), value); });
        });
}

// The names registered here have readers only. Scripts change the stack through methods such as
// `PushOperator(operator)`.
void addOperators(ScriptObject& object, const OperatorStack& stack) {
    object.addIndexed("OpStack(row, column)",
                      [&](int row, int column) { return operatorCell(stack, row, column); });
    object.addProperty("OpNdx", [&] { return static_cast<int>(stack.rows().size()); });
    // The tape's brackets differ from the stack's only inside one step.
    for (const char* name : {"rpoffset", "lrparenpending"})
        object.addProperty(name, [&] { return stack.openBrackets(); });
}

void addFlags(ScriptObject& object, Calculator& calculator) {
    const std::pair<const char*, bool CalculatorState::*> stateFlags[] = {
        {"EqualPressed", &CalculatorState::showsResult},
        {"Efound", &CalculatorState::typingExponent},
        {"DividePending", &CalculatorState::dividePending},
        {"lfirstCalc", &CalculatorState::firstCalculation},
    };
    // The return type `auto&` yields the field itself; a copy could not be assigned to by the
    // writer. `flag = flag` stores the member pointer in the lambda, because the table ends with
    // this function.
    for (const auto& [name, flag] : stateFlags)
        addField(
            object, calculator, name, [flag = flag](auto& state) -> auto& { return state.*flag; });

    const std::pair<const char*, bool ValueFlags::*> valueFlags[] = {
        {"NEZ", &ValueFlags::nonZero},      {"LEZ", &ValueFlags::notPositive},
        {"LTZ", &ValueFlags::negative},     {"GEONE", &ValueFlags::atLeastOne},
        {"GEZLEO", &ValueFlags::withinOne}, {"GTMOneLTOne", &ValueFlags::strictlyWithinOne},
        {"lSinZ", &ValueFlags::sineIsZero}, {"lCOSZ", &ValueFlags::cosineIsZero},
    };
    for (const auto& [name, flag] : valueFlags)
        addField(
            object, calculator, name, [flag = flag](auto& state) -> auto& { return state.flags.*flag; });

    // These two hold something else only inside an operation, where no script can look.
    object.addProperty("crd", [] { return QString(); });
    object.addProperty("ldoingswap", [] { return false; });
}

void addParameters(ScriptObject& object, Calculator& calculator) {
    const std::pair<const char*, double FunctionParameters::*> numbers[] = {
        {"nlogn", &FunctionParameters::logarithmBase},
        {"nincval", &FunctionParameters::increment},
        {"ndecval", &FunctionParameters::decrement},
        {"nprime", &FunctionParameters::pickedPrime},
    };
    for (const auto& [name, number] : numbers)
        addField(
            object, calculator,
            name, [number = number](auto& state) -> auto& { return state.parameters.*number; });
    // Scripts see the unit as true or false, so it needs its own conversion in both directions.
    // Writing uses `setAngleUnit` instead of assigning the field.
    object.addProperty(
        "Radians", [&] { return calculator.state().parameters.angleUnit == AngleUnit::Radians; },
        [&](bool radians) { calculator.setAngleUnit(radians ? AngleUnit::Radians : AngleUnit::Degrees); });
}

void addFormat(ScriptObject& object, Calculator& calculator) {
    object.addProperty(
        "Mode", [&] { return modeLetter(calculator.mode()); },
        [&](const QString& letter) {
            // Writing the mode that is already set does nothing, so `setMode` runs only for a real
            // change.
            if (modeOfLetter(letter) != calculator.mode())
                calculator.setMode(modeOfLetter(letter));
        });
    object.addProperty("nsaveformat", [&] { return calculator.state().decimalModePosition; });
    addField(
        object, calculator, "FormatStr", [](auto& state) -> auto& { return state.picture.whole; });
    addField(
        object, calculator, "DecimalStr", [](auto& state) -> auto& { return state.picture.decimals; });
    addField(
        object, calculator, "cprevdecstr", [](auto& state) -> auto& { return state.unaryPictureDecimals; });
}

} // namespace

void addEngineProperties(ScriptObject& object, Calculator& calculator) {
    addLevels(object, calculator);
    addOperators(object, calculator.state().operators);
    addFlags(object, calculator);
    addParameters(object, calculator);
    addFormat(object, calculator);
}

} // namespace nb::calc
