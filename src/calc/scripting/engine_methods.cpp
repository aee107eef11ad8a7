/*
 * Gives a script object the methods by which scripts operate the calculator. Arguments are checked
 * or translated first where they need it. A method then calls the calculator directly, or hands
 * `Calculator::edit` a function that works on the engine, so that several steps count as one
 * change. Methods that only format or compute read the calculator's state instead. The registered
 * functions refer to the calculator rather than copy it, so it must outlive any call made through
 * the object.
 */
#include "calc/engine/calculator.h"
#include "calc/engine/engine.h"
#include "calc/engine/steps/formats.h"
#include "calc/engine/steps/precedence.h"
#include "calc/scripting/engine_members.h"
#include "lib/math/minutes_seconds.h"
#include "lib/math/powers.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/script/script_object.h"

#include <cmath>

namespace nb::calc {

namespace {

// Throws for a symbol that `operatorOf` does not know, so a caller that gets a result can use it
// without a further test.
Operator requireOperator(const QString& symbol) {
    if (const auto op = operatorOf(symbol))
        return *op;
    throw Error("This is not an operator of the calculator.", symbol);
}

// The length is tested as well because `contains` looks for a substring: an empty text or "12"
// would otherwise pass. The search is case-sensitive, so "e" is refused and "E" accepted.
QChar requireEntryCharacter(const QString& text) {
    if (text.size() != 1 || !QString("0123456789.-E").contains(text))
        throw Error(R"(An entry takes a digit, ".", "-" or "E".)", text);
    return text.front();
}

Taping tapingUnless(bool silent) {
    return silent ? Taping::Silent : Taping::Taped;
}

/// A number as it is, and 0 for anything else.
double numberOrZero(const Value& value) {
    return value.isNumber() ? value.number() : 0;
}

/// Adds a method without arguments that runs steps of the engine as one change.
void addStep(ScriptObject& object, Calculator& calculator, const QString& signature, void (*step)(Engine&)) {
    // `step` is a plain function pointer, held by value. Only lambdas without captures convert to
    // it, so a step cannot depend on locals that are gone when the script calls it.
    object.addMethod(signature, [&calculator, step] { calculator.edit(step); });
}

void addOperatorMethods(ScriptObject& object, Calculator& calculator) {
    object.addMethod("OrderOfPrec(operator)",
                     [](const QString& op) { return precedenceOf(requireOperator(op)); });
    object.addMethod("ProcBinaryOP(operator)",
                     [&](const QString& op) { calculator.press(requireOperator(op)); });
    object.addMethod("ChangeOperator(level, operator)", [&](const Value& level, const QString& op) {
        // The level may come as text or as a number. `toInt` gives 0 for text that is not a whole
        // number, so "2" means level 2 and "abc" level 0.
        const int number = level.isText() ? level.text().toInt() : clampedInt(level.number());
        calculator.changeOperator(number, requireOperator(op));
    });
    object.addMethod("PushOperator(operator)", [&](const QString& op) {
        // Tested before the edit begins, so a full stack is reported without starting a change.
        if (calculator.state().operators.isFull())
            throw Error("The operator stack is full.");
        calculator.edit([&](Engine& engine) { steps::push(engine, requireOperator(op)); });
    });
    object.addMethod("PopOperator()", [&] {
        // The symbol has to be read before the pop; afterwards `top` would give the operator
        // beneath it.
        const QString top = symbolOf(calculator.state().operators.top());
        calculator.edit(steps::pop);
        return top;
    });
    object.addMethod("DoBinaryOp(operator)", [&](const Value& op) {
        // A value that is not text is ignored without an error, whereas text that is no operator
        // throws.
        if (op.isText())
            calculator.edit([&](Engine& engine) { steps::apply(engine, requireOperator(op.text())); });
    });
    addStep(object, calculator, "ClearLeftParen()", [](Engine& engine) {
        // Pops only when the open bracket is on top. With another operator above it, the stack
        // stays as it is.
        if (engine.operators.top() == Operator::OpenBracket)
            steps::pop(engine);
    });
}

void addEntryMethods(ScriptObject& object, Calculator& calculator) {
    object.addMethod("Assemblenum(character)",
                     [&](const QString& text) { calculator.type(requireEntryCharacter(text)); });
    object.addMethod("Back()", [&] { calculator.back(); });
    object.addMethod("ClearLevel()", [&] { calculator.clearEntry(); });
    object.addMethod("ClearAllLevels(noTape)",
                     [&](bool noTape) { calculator.clearAll(tapingUnless(noTape)); });
    object.addMethod("DoValConversion()", [&] { calculator.finishEntry(); });
    object.addMethod("ConvertVal(noShow, noTape)", [&](bool noShow, bool noTape) {
        calculator.edit([&](Engine& engine) {
            // Finishing the entry may rewrite the level's display line, so a copy is taken first.
            // With `noShow` it is put back, and the conversion takes effect while the line looks
            // as before.
            const DisplayLine before = engine.active().display;
            engine.finishEntry(tapingUnless(noTape));
            if (noShow)
                engine.active().display = before;
        });
    });
    addStep(object, calculator, "ConvertValue()", steps::finishEntryForMode);
    addStep(object, calculator, "SetValConvertedTrue()", [](Engine& engine) { engine.markFinal(); });
    addStep(object, calculator, "SaveRestoreVal()",
            [](Engine& engine) { engine.keepForRecall(engine.levels.activeNumber()); });
    addStep(object, calculator, "AssignPreconvertedValuesToValueStack()",
            [](Engine& engine) { engine.adoptCurrent(); });
    addStep(object, calculator, "AssignValueStackToPreconvertedValues()",
            [](Engine& engine) { engine.followLevel(); });
    addStep(object, calculator, "ClearPreconvertedVals()", [](Engine& engine) { engine.current = {}; });
}

void addDisplayMethods(ScriptObject& object, Calculator& calculator) {
    object.addMethod("ValToStr(level, asError, noTape)", [&](int level, bool asError, bool noTape) {
        calculator.edit([&](Engine& engine) {
            // The text is rendered before the level is shown, within a single edit. `noTape`
            // affects the rendering alone, and `asError` the showing alone.
            engine.render(level, tapingUnless(noTape));
            engine.show(level, asError);
        });
    });
    object.addMethod("ShowValue(level, asError, noKeyCheck)", [&](int level, bool asError, bool) {
        // Level 0 makes the call do nothing; no edit is started for it.
        if (level != 0)
            calculator.edit([&](Engine& engine) { engine.show(level, asError); });
    });
    object.addMethod("CMode(mode)", [&](const QString& letter) { calculator.setMode(modeOfLetter(letter)); });
    object.addMethod("SetBinaryMode(on)", [&](bool on) {
        // Acts only when binary mode really has to be entered or left. Passing false in some other
        // mode leaves that mode alone instead of forcing decimal.
        if (on != (calculator.mode() == NumberMode::Binary))
            calculator.setMode(on ? NumberMode::Binary : NumberMode::Decimal);
    });
    object.addMethod("SetDecimalTo(position, noTape)", [&](int position, bool noTape) {
        calculator.setFormatPosition(position, tapingUnless(noTape));
    });
    object.addMethod("BaseConvert(direction)", [&](const QString& direction) {
        // Upper and lower case do not matter, so "dectohex" counts too. Any other text passes
        // false.
        calculator.showInBase(direction.compare("DecToHex", Qt::CaseInsensitive) == 0);
    });
}

// The functions capture `state` by reference, so each call formats with the settings in force at
// that moment, not those at registration.
void addTextMethods(ScriptObject& object, const CalculatorState& state) {
    for (const char* signature : {"TransferToChr(value)", "ValxToStr(value)"})
        object.addMethod(signature, [&](double value) { return state.format.text(value); });
    object.addMethod("FormatNumberStandard(value)",
                     [&](double value) { return state.format.decimalText(value); });
    object.addMethod("FormatResultForPT(level)",
                     [&](int level) { return tapeField(state.levels.at(level).text); });
    object.addMethod("chrmintonmin(text)", readHoursMinutes);
    object.addMethod("nmintochrmin(minutes)", hoursMinutesText);
    // Hours and minutes relate as minutes and seconds do.
    object.addMethod("hmtomin(time)", lib::mmssToSeconds);
    object.addMethod("mintohm(minutes)", lib::secondsToMmss);
}

// Works on the active level's value in place, with that value as the left operand: with 6 in the
// level, `DivideConv(3)` computes 6 / 3. No operator is pushed here.
void scaleActiveValue(Calculator& calculator, Operator op, double factor) {
    calculator.edit([&](Engine& engine) {
        engine.active().value = applyOperator(op, engine.active().value, factor);
        // While an entry is being typed, the current operand belongs to that entry and is left
        // alone. Otherwise it has to be brought into line with the changed level.
        if (!engine.isTyping())
            engine.followLevel();
    });
}

void addFunctionMethods(ScriptObject& object, Calculator& calculator) {
    object.addMethod("UnaryOperator(name, pasted)",
                     [&](const QString& name, bool pasted) { calculator.applyUnary(name, pasted); });
    object.addMethod("LogN(base, inverse)",
                     [&](double base, bool inverse) { calculator.applyLogarithm(base, inverse); });
    object.addMethod("Convert(code)", [&](const QString& code) { calculator.convert(code); });
    object.addMethod("MenuConvert(number)", [&](int number) { calculator.convertByNumber(number); });
    object.addMethod("MultipConv(factor)",
                     [&](double factor) { scaleActiveValue(calculator, Operator::Multiply, factor); });
    object.addMethod("DivideConv(factor)",
                     [&](double factor) { scaleActiveValue(calculator, Operator::Divide, factor); });
    object.addMethod("LoadConst(name, valueText)", [&](const QString& name, const QString& text) {
        calculator.loadConstant(name, readDecimal(text));
    });

    // Capturing this reference binds to the parameters inside the calculator's state, so the
    // functions stay valid after this one returns and use the logarithm base set at the time of
    // the call.
    const FunctionParameters& parameters = calculator.state().parameters;
    object.addMethod("LognX(x)", [&](double x) { return lib::logarithm(x, parameters.logarithmBase); });
    object.addMethod("InLognX(x)", [&](double x) { return lib::power(parameters.logarithmBase, x); });
    // The power is taken of the absolute value, and the sign of x is put on the result afterwards.
    // For x = -2 and y = 3 that is 8, then -8. The result carries the sign of x whatever the
    // exponent is.
    object.addMethod("XToTheY(x, y)",
                     [](double x, double y) { return std::copysign(lib::power(std::abs(x), y), x); });
}

void addKeyMethods(ScriptObject& object, Calculator& calculator) {
    using enum CalcKey;
    object.addMethod("EnableLeftParen()", [&] { calculator.setEnabled(OpenBracket, true); });
    object.addMethod("DisableLeftParen()", [&] { calculator.setEnabled(OpenBracket, false); });
    object.addMethod("EnableRightParen(enabled)",
                     [&](bool enabled) { calculator.setEnabled(CloseBracket, enabled); });
    object.addMethod("EnableClr(enabled)", [&](bool enabled) { calculator.setEnabled(Clear, enabled); });
    object.addMethod("EnabledCE()", [&] { calculator.setEnabled(ClearEntry, true); });
    object.addMethod("DisableCE()", [&] { calculator.setEnabled(ClearEntry, false); });
    object.addMethod("EnableDecimal(enabled)", [&](bool enabled) {
        // Binary mode overrules the script: the point key stays disabled there even when the
        // argument is true.
        calculator.setEnabled(Point, enabled && calculator.mode() != NumberMode::Binary);
    });
    addStep(object, calculator, "EnableBack()", [](Engine& engine) { engine.settleKeys(); });
    object.addMethod("EnableFn(value)", [&](const Value& value) {
        // A text or a flag counts as 0 here, so the keys are refreshed as for a zero value.
        calculator.edit([&](Engine& engine) { engine.refreshForValue(numberOrZero(value)); });
    });
    object.addMethod("EnableNoZero(nonZero)", [&](const Value& value) {
        calculator.edit([&](Engine& engine) {
            // A flag is taken as the answer itself, while a number is compared with zero: true and
            // 5 both give true, 0 gives false. The reciprocal key is set along with it because
            // zero has no reciprocal.
            engine.flags.nonZero = value.isFlag() ? value.flag() : value.number() != 0;
            engine.keys.set(Reciprocal, engine.flags.nonZero);
        });
    });
    // True enables the operator keys, whatever the method's name suggests. `DisableForTM` below
    // works the other way round: there, true disables.
    object.addMethod("DisableEq(enabled)", [&](bool enabled) {
        calculator.edit([&](Engine& engine) { engine.enableOperatorKeys(enabled); });
    });
    object.addMethod("DisableForTM(disabled)", [&](bool disabled) {
        calculator.edit([&](Engine& engine) { engine.enableNonTimeKeys(!disabled); });
    });
}

} // namespace

void addEngineMethods(ScriptObject& object, Calculator& calculator) {
    addOperatorMethods(object, calculator);
    addEntryMethods(object, calculator);
    addDisplayMethods(object, calculator);
    // These methods get the constant state instead of the calculator, so they cannot start an
    // edit.
    addTextMethods(object, calculator.state());
    addFunctionMethods(object, calculator);
    addKeyMethods(object, calculator);
}

} // namespace nb::calc
