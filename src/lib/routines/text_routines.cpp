/*
 * Registers the script routines for texts, lists, flags and windows. Most are thin adapters that
 * pass a text to a phrase or list function and return a new text. A few reach further: one asks
 * the user for input, one fills the script array nnumlist, one closes a window and one measures a
 * caption with a font. The interpreter is held by reference in the array routine and has to
 * outlive it, whereas the input routine has its own copy of the host.
 */
#include "lib/routines/routine_groups.h"
#include "lib/text/identifiers.h"
#include "lib/text/lists.h"
#include "lib/text/phrases.h"
#include "platform/core/array.h"
#include "platform/core/text.h"
#include "platform/script/interpreter.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>

namespace nb::lib {
namespace {

/// Writes over the start of the program-wide array, which grows for a longer list.
int storeNumberList(Interpreter& interpreter, const QString& list) {
    constexpr auto name = "nnumlist";
    constexpr int usualLength = 10;
    // Makes the array only when the name is missing or holds something else. An existing array
    // keeps its size and contents.
    if (!interpreter.has(name) || !interpreter.get(name).isArray())
        interpreter.dimension(name, usualLength)->fill(0);

    const std::vector<double> numbers = wholeNumbersOf(list);
    const auto count = static_cast<int>(numbers.size());
    const ArrayRef array = interpreter.get(name).array();
    // The array grows but never shrinks. After a list of five numbers, a list of three leaves the
    // fourth and fifth in place, so a script has to go by the returned count and not by the
    // array's size.
    if (array->size() < count)
        array->resize(count);
    std::ranges::copy(numbers, array->elements().begin());
    return count;
}

// An empty text is contained in every text by Qt's rules, so it is ruled out first; otherwise an
// empty search would match everything.
bool containsIgnoringCase(const QString& sought, const QString& text) {
    return !sought.isEmpty() && text.contains(sought, Qt::CaseInsensitive);
}

// Puts the flag last for scripts and chooses between two label functions. The year is optional and
// is handed on as it came, present or not.
QString quarterText(int quarter, std::optional<int> year, bool spelledOut) {
    return spelledOut ? longQuarterLabel(quarter, year) : quarterLabel(quarter, year);
}

// A value can be of the object kind and still hold no object, so both are checked. releaseWindow
// relies on this before it calls a member.
bool isLiveObject(const Value& value) {
    return value.isObject() && value.object();
}

// Values without a live object are passed over silently, so a script need not test its window
// first. The closing itself is left to the window's own Release member.
void releaseWindow(const Value& window) {
    if (isLiveObject(window))
        window.object()->callMember("Release", {});
}

// Measures the caption in Arial, so the width fits a label that uses that font. The size is held
// between 1 and 1000, because Qt replaces a size of 0 or less with a default. The margin is added
// after rounding: a caption of 71.6 pixels gives 72 + 5 = 77.
int labelWidth(const QString& caption, int pointSize) {
    constexpr int margin = 5;
    constexpr int largestSize = 1000;
    const QFont font("Arial", std::clamp(pointSize, 1, largestSize));
    return qRound(QFontMetricsF(font).horizontalAdvance(caption)) + margin;
}

void addWrapping(const Routines::Category& texts) {
    texts.add("cAddQuotes(text)", quoted, "The trimmed text in double quotes.");
    texts.add(
        "cInQuotes(text)", [](const QString& text) { return quoted(text) + u' '; },
        "The trimmed text in double quotes, and a blank.");
    // The text goes in as it is, blanks included, and so it does in the parentheses below; the
    // quotes and square brackets trim it first.
    texts.add(
        "cInSingleQuotes(text)", [](const QString& text) { return u'\'' + text + u'\''; },
        "The text between apostrophes.");
    texts.add(
        "cInParenthesis(text)", [](const QString& text) { return u'(' + text + u')'; },
        "The text in parentheses.");
    texts.add(
        "cAddBrackets(text)", [](QStringView text) { return u'[' + trimBlanks(text) + u']'; },
        "The trimmed text in square brackets.");
    texts.add("cremovequotes(text)", unquoted, "The text without the quotes around it.");
}

void addPhrases(const Routines::Category& texts) {
    texts.add("cToolTip(first, second)", eitherTip, "A tooltip that offers either of two things.");
    texts.add("cToolTiptoo(click, rightClick)", clickToTip, "A tooltip: Click to …, or Right-click to ….");
    texts.add("cToolTipx(click, rightClick)", clickForTip, "A tooltip: Click for …, or Right-click for ….");
    texts.add("cDispDateTimeSec(text)", isoToTimeStamp, "2024-03-05T14:07:09 as 03/05/2024::14:07:09.");
    texts.add("cGetQuarter(quarter, year, spelledOut)", quarterText,
              "The label of a quarter, such as Q1 2024.");
    // The candidates come back as one text, joined by commas without blanks, since a script gets a
    // single value.
    texts.add(
        "cCreateThreeLetterID(name)", [](const QString& name) { return threeLetterIds(name).join(u','); },
        "Three candidates for the three-letter identifier of a place.");
    texts.add("lisCharMatch(sought, text)", containsIgnoringCase,
              "True when the text holds the sought one, in any case.");
    texts.add("lIsNumber(text)", isUnsignedNumber,
              "True when the text holds only digits, points and blanks.");
}

void addLists(const Routines::Category& texts, Interpreter& interpreter, const Host& host) {
    texts.add("cRemoveSpaces(list)", removeSpaces, "The list without blanks or a closing comma.");
    texts.add("cEliminateNonNumbers(list)", keepDigitsAndCommas,
              "Only the digits of a list and the commas between them.");
    texts.add("cPutValuesInQuotes(list)", quoteItems, "The list with each item in double quotes.");
    // The answer is filtered before the script sees it: typing 12, 7a gives 12,7.
    texts.add(
        "cGetValueList()",
        [host] { return keepDigitsAndCommas(host.askText("Input Values", "Comma separated values:")); },
        "Asks for a list of whole numbers.");
    texts.add(
        "cNumListToArray(list)",
        [&interpreter](const QString& list) { return storeNumberList(interpreter, list); },
        "Puts the whole numbers of a list into the array nnumlist, and gives their count.");
}

void addFlagsAndWindows(Routines& routines) {
    const auto values = routines.category("Values");
    values.add(
        "True(flag)", [](bool flag) { return flag ? 1 : 0; }, "1 for a true flag, else 0.");
    // Not the reverse of True for other numbers: only exactly 1 is true, so 2 and -1 give false.
    values.add(
        "LTRUE(number)", [](double number) { return number == 1; }, "True when the number is 1.");
    values.add("VartypeIsObject(value)", isLiveObject, "True for an open window or one of its controls.");

    const auto windows = routines.category("Windows");
    windows.add("ReleaseForm(window)", releaseWindow, "Closes the window if it is open.");
    windows.add("SetLabelWidth(caption, fontSize)", labelWidth,
                "The pixels that a label needs for its caption.");
}

} // namespace

void addTextRoutines(Interpreter& interpreter, const Host& host) {
    const auto texts = interpreter.routines().category("Texts");
    addWrapping(texts);
    addPhrases(texts);
    addLists(texts, interpreter, host);
    addFlagsAndWindows(interpreter.routines());
}

} // namespace nb::lib
