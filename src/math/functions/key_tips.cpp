/*
 * Builds tooltips from a key's row and the facts about the calculator, without touching a window.
 * topKeyTip chooses the wording by the row's tip kind and hands the longer cases to a helper.
 * Where a key has a second action, lib::eitherTip joins the two lines; a silent key gets an empty
 * text.
 */
#include "math/functions/key_tips.h"

#include "lib/text/phrases.h"
#include "math/functions/top_keys.h"
#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

namespace nb::math {
namespace {

/// The value between double quotes with a blank on each side.
QString spaced(const QString& text) {
    return " \"" + text.trimmed() + "\" ";
}

QString angleWords(const TopKey& key, const TipFacts& facts) {
    const QString unit = facts.inRadians ? " Radians" : " Degrees";
    switch (key.angle) {
    case AngleWords::Unit: return unit;
    case AngleWords::InUnit: return " in" + unit;
    case AngleWords::None: break;
    }
    return {};
}

// A row that names another key follows that key's state alone, whatever its own inverse phrase;
// without such a name, having an inverse phrase is enough.
bool offersInverse(const TopKey& key, const TipFacts& facts) {
    if (key.inverseWhileEnabled)
        return facts.isEnabled(key.inverseWhileEnabled);
    return key.inversePhrase != nullptr;
}

QString phraseTip(const TopKey& key, const TipFacts& facts) {
    const QString value = spaced(facts.text);
    QString first =
        key.tip == TipKind::Round
            ? "Click to Round " + value + " to the nearest whole integer value"
            : "Click to calculate " + QString(key.phrase) + " of" + value + angleWords(key, facts);
    if (!offersInverse(key, facts))
        return first;
    return lib::eitherTip(first, "Right-click to calculate " + QString(key.inversePhrase) + " of" + value);
}

QString primeTip(double value) {
    // No prime lies below zero or a negative value, so the tip then offers the random prime alone.
    if (value <= 0)
        return "Get Random Prime number from the set of the first five million prime numbers.";
    return "Click to Get Prime # (from set of first 5 million) nearest to but less than \"" +
           groupedText(roundTo(value)) +
           "\"\r -- OR --\rRight-click to get a random prime from the set of first five million primes";
}

// A closed window is opened, an open one in its normal state is minimized, and an open one in
// another state is activated.
QString matrixTip(const TopKey& key, const TipFacts& facts) {
    const QString verb = !facts.windowOpen ? "Open " : facts.windowNormal ? "Minimize " : "Activate ";
    return verb + key.windowWords;
}

} // namespace

QString topKeyTip(const TopKey& key, const TipFacts& facts) {
    switch (key.tip) {
    case TipKind::Phrase:
    case TipKind::Round: return phraseTip(key, facts);
    case TipKind::RandomWhole: {
        QString text = facts.text.trimmed();
        // The draw uses the size of the value and not its sign, so "-7" is shown as a range from 1
        // to "7".
        while (text.startsWith('-'))
            text.remove(0, 1);
        return lib::eitherTip("Click to Return a Random Integer between 1 and" + spaced(text),
                              "Right-click for a Random Integer between 1 and 10,000,000,000");
    }
    case TipKind::IsPrime:
        return lib::eitherTip(
            "Click to determine if" + spaced(facts.text) + "is among the first five million prime numbers",
            "Right-click to return 1 if" + spaced(facts.text) + "is prime and 0 if it is not");
    case TipKind::Prime: return primeTip(facts.value);
    case TipKind::Matrix: return matrixTip(key, facts);
    case TipKind::Constants: return "Click for e\r - Or -\rRight-click for Pi";
    case TipKind::Silent: break;
    }
    return {};
}

// Both lines quote the same value: 20 is read as Farenheit on a click and as Celcius on a
// right-click.
QString conversionTip(const QString& valueText, const QString& from, const QString& to) {
    const QString value = '"' + valueText.trimmed() + "\" ";
    return lib::eitherTip("Click to convert " + value + from + " to " + to,
                          "Right-click to convert " + value + to + " to " + from);
}

} // namespace nb::math
