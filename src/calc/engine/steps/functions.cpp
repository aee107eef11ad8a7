#include "calc/engine/steps/functions.h"

#include "calc/engine/functions/conversions.h"
#include "calc/engine/functions/unary_operations.h"
#include "calc/engine/whole_results.h"
#include "lib/units.h"
#include "platform/core/number_text.h"
#include "platform/core/text.h"

namespace nb::calc::steps {

namespace {

/// Whether the result is to complete a tape line that its caption has opened.
enum class Caption { Open, None };

/// Shows a function's result and completes the open tape line with it. A result that is not finite
/// leaves the value as it was, and the display and the tape say why.
void showResult(Engine& engine, double result, const QString& unitLetter = {},
                Caption caption = Caption::Open) {
    const QString failure = failureOf(result);
    engine.setValue(failure.isEmpty() ? settleWhole(result) : engine.active().value);
    if (failure.isEmpty()) {
        engine.write(tapeField(engine.active().text + unitLetter), {.keepBlanks = true});
    } else {
        if (caption == Caption::Open)
            engine.write({});
        engine.showError(engine.levels.activeNumber(), failure);
    }
    engine.showsResult = true;
    engine.offerValue();
}

QString angleLetter(const Engine& engine) {
    return engine.parameters.angleUnit == AngleUnit::Radians ? "R" : "D";
}

/// The operation as the tape writes it in front of " =", such as "Sin(30D)".
QString tapeCaption(const Engine& engine, const QString& name, UnaryKind kind) {
    QString arguments = engine.format.text(engine.levels.active().value);
    switch (kind) {
    case UnaryKind::Source: return name == "E" ? "e" : properCase(name);
    case UnaryKind::TakesAngle: arguments += angleLetter(engine); break;
    case UnaryKind::Increment: arguments += ',' + engine.format.text(engine.parameters.increment); break;
    case UnaryKind::Decrement: arguments += ',' + engine.format.text(engine.parameters.decrement); break;
    default: break;
    }
    return properCase(name) + '(' + arguments + ')';
}

/// "LOGN" and "INVLOGN" go by the name of their base: "LOG5".
QString withBaseNamed(const QString& name, double base) {
    return name == "LOGN" || name == "INVLOGN" ? name.chopped(1) + fixedText(base) : name;
}

void resetPicture(Engine& engine, UnaryKind kind) {
    if (kind == UnaryKind::GivesBinaryDigits)
        engine.unaryPictureDecimals = engine.picture.decimals;
    engine.picture = {engine.format.commas ? DisplayPicture{}.whole : "999999999999999999999.",
                      engine.unaryPictureDecimals};
}

/// Takes over a typed entry, opens the conversion's tape line and gives the value to convert.
double beginConversion(Engine& engine, const QString& name) {
    Level& level = engine.active();
    if (engine.isTyping())
        level.value = readDecimal(level.text);
    engine.writeOpenLine("Conv[" + engine.format.text(level.value) + ',' + name + "] =");
    return level.value;
}

} // namespace

void applyUnary(Engine& engine, const QString& name, bool pasted) {
    const QString fullName = withBaseNamed(name.toUpper(), engine.parameters.logarithmBase);
    const UnaryOperation& operation = unaryOperation(fullName);
    if (operation.kind == UnaryKind::Picked && !engine.host.pickPrime())
        return;

    const bool startsCalculation = engine.isTyping() || operation.kind == UnaryKind::Source;
    engine.keepForRecall(engine.levels.activeNumber());
    if (startsCalculation)
        engine.writeNewCalculationLine();
    const QString caption = tapeCaption(engine, fullName, operation.kind);
    engine.writeOpenLine(pasted ? "Paste[" + caption + ']' : caption + " =");

    const double result = operation.compute({engine.active().value, engine, engine.host});
    showResult(engine, result, operation.kind == UnaryKind::GivesAngle ? angleLetter(engine) : QString());
    if (operation.kind == UnaryKind::GivesBinaryDigits)
        engine.active().mode = NumberMode::Binary;
    resetPicture(engine, operation.kind);
    engine.firstCalculation = false;
}

void applyUserFunction(Engine& engine, const std::optional<QString>& name,
                       const std::function<double(double)>& function) {
    const QString argument = engine.active().text;
    engine.finishEntry(Taping::Taped);
    const double result = function(engine.active().value);
    if (name)
        engine.writeOpenLine("Udf[" + name->trimmed() + '(' + argument + ")] =");
    showResult(engine, result, {}, name ? Caption::Open : Caption::None);
}

void convert(Engine& engine, const QString& code) {
    showResult(engine, convertedByCode(code, beginConversion(engine, code)));
}

void convertByNumber(Engine& engine, int number) {
    if (const lib::Conversion* conversion = lib::findConversion(number))
        showResult(engine, conversion->apply(beginConversion(engine, conversion->shortName())));
}

} // namespace nb::calc::steps
