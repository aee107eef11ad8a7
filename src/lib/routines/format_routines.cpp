/*
 * Registers the routines that turn numbers into text, and number texts into other texts, for
 * formulas and scripts. Each entry pairs a signature with a function and a description, all in one
 * category. The display forms follow the calculator's settings for commas and decimals, the plain
 * forms produce bare digits, and the last group edits separators and zeros in existing text. Small
 * helpers accept a Value where a script may pass either a number or a text.
 */
#include "lib/display_format.h"
#include "lib/routines/routine_groups.h"
#include "lib/text/lists.h"
#include "lib/text/phrases.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/core/text.h"
#include "platform/script/interpreter.h"

#include <algorithm>

namespace nb::lib {
namespace {

/// The most characters of a long number text.
constexpr int wideField = 30;

// A text counts as the number it begins with, so "2" and 2 ask for the same decimals.
int decimalsOf(const Value& decimals) {
    return clampedInt(decimals.isText() ? leadingNumber(decimals.text()) : decimals.number());
}

QString formatValue(const Value& value, bool commas, const Value& decimals, bool currency) {
    // Text counts as already formatted, so commas, decimals and currency have no effect on it.
    // "$1,250.00" gives "1,250.00"; the cut to 30 characters applies only after a dollar sign.
    if (value.isText())
        return value.text().startsWith(u'$') ? value.text().mid(1, wideField) : value.text();
    // A flag shows as 0 whether it is true or false.
    const double number = value.isFlag() ? 0 : value.number();
    const DisplayFormat format{commas, decimalsOf(decimals)};
    return currency ? formatCurrency(number, format) : formatNumber(number, format);
}

QString roundedText(double number) {
    return fixedText(number);
}

QString trimmedField(double number, int width, bool inQuotes) {
    // The requested width can only widen the field: anything below widestNumber has no effect.
    const QString text = fixedText(number, 0, std::max(width, widestNumber));
    return inQuotes ? quoted(text) : text;
}

QString wholeNumberText(const Value& number, const Value& commas) {
    // The type tests come first because the values are read as a number and a flag afterwards. A
    // commas argument that is not a flag also gives the empty text, even for a whole number.
    if (!number.isNumber() || !isWhole(number.number()) || !commas.isFlag())
        return {};
    return formatNumber(number.number(), {.commas = commas.flag(), .decimals = 0});
}

double integerOf(const Value& value) {
    // A text such as "12.7 km" gives 12.
    return integerPart(value.isText() ? leadingNumber(value.text()) : value.number());
}

void addDisplayForms(const Routines::Category& format, Interpreter& interpreter, const Host& host) {
    format.add("FormatNumber(value, commas, decimals, currency)", formatValue,
               "The value as the displays show it; 13 decimals give scientific form.");
    // The lambda holds the interpreter by reference, so the interpreter must outlive the routine,
    // but it keeps its own copy of the host's callbacks.
    format.add(
        "FormatAsInCalc(value, decimals, affix, inFront, memory)",
        [&interpreter, host](const Value& value, const Value& decimals, const std::optional<QString>& affix,
                             bool inFront, bool isMemoryCell) {
            // A text is evaluated as a formula first. If the outcome is itself a text, formatValue
            // passes it on without number formatting.
            const Value shown = value.isText() ? interpreter.evaluate(value.text()) : value;
            // The host is asked on every call, so the result follows the main window's present
            // setting. showsCommas must be set, since calling an empty std::function throws.
            const QString number = formatValue(shown, host.showsCommas(), decimals, false);
            // A missing affix is treated as an empty one.
            return withAffix(number, affix.value_or(QString()), inFront, isMemoryCell);
        },
        "A number or formula with the calculator's commas, and a text before or after it.");
    format.add("ConvertToEFormat(number)", eFormat, "The number in the form 1.23456000E+05.");
}

void addPlainForms(const Routines::Category& format) {
    format.add(
        "nvaltostr(number)", [](double number) { return fixedText(number, 0, wideField); },
        "The rounded whole number as a text of up to 30 digits.");
    format.add(
        "nvaltostrd(number, decimals)",
        [](double number, const Value& decimals) {
            return fixedText(number, decimalsOf(decimals), wideField);
        },
        "The number as a text with that many decimals.");
    format.add("nIntToStr(number)", roundedText, "The rounded whole number as a text.");
    format.add("cNumtoStr(number)", roundedText, "The same as nIntToStr.");
    // This cuts the fraction off where nIntToStr rounds: 2.7 gives "2" here and "3" there.
    format.add(
        "INTSTR(number)", [](double number) { return fixedText(integerPart(number)); },
        "The integer part as a text.");
    format.add("cConvTrim(number, width, quotes)", trimmedField,
               "The rounded whole number as a text, in double quotes if asked.");
    format.add("nIntToStrl(number, commas)", wholeNumberText,
               "The digits of a whole number; empty for any other.");
    format.add("INTVAL(value)", integerOf,
               "The integer part of a number, or of the number that a text begins with.");
}

void addSeparators(const Routines::Category& format) {
    format.add("AddCommas(digits)", groupInThrees, "The digits of a whole number grouped in threes.");
    format.add("CommaFormat(text)", groupThousands, "A number text with commas in its whole part.");
    // Blanks at the ends go as well, which RemoveCommas leaves in place.
    format.add(
        "StripCommas(text)", [](QStringView text) { return trimBlanks(text).remove(u','); },
        "The trimmed text without commas.");
    format.add(
        "RemoveCommas(text)", [](QString text) { return text.remove(u','); }, "The text without commas.");
    format.add("cRTZ(text)", trimZeros, "The text without the zeros at its end.");
    format.add("cRemoveTrailingZeros(list)", trimDecimalZeros,
               "Each number of a list without its closing decimal zeros.");
}

} // namespace

void addFormatRoutines(Interpreter& interpreter, const Host& host) {
    // The three helpers share this category, so their routines are all listed under one heading.
    const auto format = interpreter.routines().category("Formatting");
    addDisplayForms(format, interpreter, host);
    addPlainForms(format);
    addSeparators(format);
}

} // namespace nb::lib
