/*
 * Edits the active level's text: each key builds a candidate from the entry so far, and showEntry
 * puts the accepted one into the level and into engine.current. During typing the level's own
 * value lags behind engine.current; back and clearEntry write it as well. A paste takes the same
 * typing path and then finishes the entry. Clearing also resets the keys, partly in a fixed order.
 */
#include "calc/engine/steps/entry.h"

#include "calc/engine/clipboard_number.h"
#include "calc/engine/steps/functions.h"

namespace nb::calc::steps {

namespace {

constexpr QChar point = u'.';
constexpr QChar minus = u'-';
constexpr QChar exponentMark = u'E';

/// Said when an entry would stand for a number that a double cannot hold.
constexpr const char* tooLargeToHold = "Too large a number: the calculator holds up to 1.79E+308";

// The point lands in front of an exponent: "1.5E3" becomes "15.E3", and "1.5" becomes "15.".
QString withPointMovedToEnd(QString entry) {
    entry.remove(point);
    const qsizetype mark = entry.indexOf(exponentMark);
    return entry.insert(mark < 0 ? entry.size() : mark, point);
}

QString withSignChanged(const QString& entry) {
    return entry.startsWith(minus) ? entry.mid(1) : minus + entry;
}

// An empty or zero entry is replaced, so "0" and "5" give "5" and not "05". On other entries a "-"
// toggles the sign instead of being appended: "12" becomes "-12", then "12" again.
QString extended(const QString& entry, QChar character, bool decimalOverwrite) {
    if (entry.isEmpty() || entry == "0")
        return character == point ? QString("0.") : QString(character);
    if (character == point && decimalOverwrite)
        return withPointMovedToEnd(entry);
    if (character == minus)
        return withSignChanged(entry);
    return entry + character;
}

// The level keeps the text exactly as typed, while engine.current holds the formatted number read
// in the current mode. The level's value is not touched here.
void showEntry(Engine& engine, const QString& entry) {
    Level& level = engine.active();
    level.text = entry;
    level.isFinal = false;
    const double value = engine.format.read(entry);
    engine.current = {engine.format.text(value), value, engine.format.mode};
    engine.show(engine.levels.activeNumber());
    engine.refreshForValue(readDecimal(entry));
}

// With more than one level in use, Clear stays available because pending levels can still be
// dropped.
void withholdClearKeys(Engine& engine) {
    engine.keys.set(CalcKey::ClearEntry, false);
    if (engine.levels.activeNumber() == 1)
        engine.keys.set(CalcKey::Clear, false);
}

void typeMagnitude(Engine& engine, const QString& magnitude) {
    if (magnitude.contains(exponentMark)) {
        // No key types a negative exponent, so the first character only starts the entry.
        type(engine, magnitude.front());
        // Typed key by key, the "-" of "2E-5" would flip the sign of "2E", so the whole text
        // replaces the entry at once.
        showEntry(engine, magnitude);
        return;
    }
    for (const QChar character : magnitude)
        type(engine, character);
}

} // namespace

void type(Engine& engine, QChar character) {
    // A zero that is typed or freshly shown is replaced by what is typed; an "E" over it is no
    // exponent mark, so that a "-" after it subtracts.
    const QString shown = engine.active().text.trimmed();
    const bool overZero = shown == "0" || (!engine.isTyping() && shown.isEmpty());
    QString entry;
    if (engine.isTyping())
        entry = engine.active().text;
    else
        engine.keepForRecall(engine.levels.activeNumber());

    // The first character after a result starts a new entry as it stands, without passing through
    // extended or the size check.
    if (engine.showsResult) {
        entry = character;
        engine.showsResult = false;
    } else {
        const QString extension = extended(entry, character, engine.decimalOverwrite);
        // A refused character leaves the text and the key states as they were: after "1E308"
        // another 0 would make "1E3080".
        if (!engine.format.holds(extension)) {
            engine.host.notify(tooLargeToHold);
            return;
        }
        if (character == exponentMark && !overZero)
            engine.typingExponent = true;
        entry = extension;
    }
    engine.keys.set({CalcKey::Clear, CalcKey::ClearEntry}, true);
    showEntry(engine, entry);
}

void back(Engine& engine) {
    engine.showsResult = false;
    if (engine.active().text.isEmpty())
        return;

    // The text may be a formatted value, so its commas go too: "1,234" becomes "123".
    QString entry = engine.active().text.chopped(1).remove(',');
    if (entry.isEmpty()) {
        entry = "0";
        withholdClearKeys(engine);
    }
    // The exponent ends only when its mark is erased: "2E5" to "2E" keeps the flag, "2E" to "2"
    // drops it.
    if (!entry.contains(exponentMark))
        engine.typingExponent = false;
    showEntry(engine, entry);
    engine.active().value = engine.current.value;
}

void clearEntry(Engine& engine) {
    const int number = engine.levels.activeNumber();
    // The old value has to be saved before the zero overwrites it.
    engine.keepForRecall(number);
    engine.active().text = "0";
    engine.active().value = 0;
    engine.followLevel();
    engine.show(number);
    engine.firstCalculation = true;

    withholdClearKeys(engine);
    engine.enableOperatorKeys(true);
    engine.refreshForValue(0);
    // A recall value of 0 counts as none, as it does in recall.
    engine.keys.set(CalcKey::Recall, engine.active().recall.value != 0);
}

void clearAll(Engine& engine, Taping taping) {
    engine.keepForRecall(1);
    // Operators are stacked with level numbers, so levels and operators have to be dropped
    // together.
    engine.levels.clear();
    engine.operators.clear();
    engine.followLevel();
    engine.showsResult = false;
    engine.dividePending = false;
    engine.firstCalculation = true;

    withholdClearKeys(engine);
    engine.refreshForValue(0);
    engine.enableOperatorKeys(true);
    // The divide guard lets go of the closing bracket too, so it has to go first.
    engine.settleKeys();
    engine.keys.set(CalcKey::OpenBracket, true);
    engine.keys.set(CalcKey::CloseBracket, false);
    if (taping == Taping::Taped)
        engine.write(tape_text::clear);
}

void paste(Engine& engine, const QString& clipboard) {
    const QString number = pastedNumber(clipboard);
    const bool negative = number.startsWith(minus);
    const QString magnitude = number.mid(negative ? 1 : 0);
    if (magnitude.isEmpty())
        return;
    // The number is checked as a whole, because type would refuse only the character that goes too
    // far and keep the shorter number before it, and an exponent entry bypasses that check.
    if (!engine.format.holds(magnitude)) {
        engine.host.notify(tooLargeToHold);
        return;
    }

    typeMagnitude(engine, magnitude);
    // The magnitude was typed unsigned; MINUS negates it and writes its own "Paste[" line, so the
    // steps below serve unsigned numbers only.
    if (negative) {
        applyUnary(engine, "MINUS", /*pasted=*/true);
        return;
    }
    engine.finishEntry(Taping::Silent);
    engine.writeNewCalculationLine();
    engine.writeOpenLine("Paste[" + number + "]");
    engine.writeLevel(engine.levels.activeNumber());
}

} // namespace nb::calc::steps
