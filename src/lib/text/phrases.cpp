/*
 * Builds the short texts of tips and labels: quoted words, two-click hints, quarter names, time
 * stamps and values with an affix. Each function depends on its arguments alone, and the public
 * variants differ mainly in the word they pass to a shared helper.
 */
#include "lib/text/phrases.h"

#include "platform/core/text.h"

namespace nb::lib {
namespace {

bool isQuote(QChar character) {
    return character == u'"' || character == u'\'';
}

QString twoClickTip(const QString& word, const QString& click, const QString& rightClick) {
    // One call fills all the markers together, so a percent sign in a passed text is not taken for
    // a marker.
    return QString("Click %1 %2\r - Or -\rRight-click %1 %3").arg(word, click, rightClick);
}

QString withYear(const QString& label, std::optional<int> year) {
    return year ? label + u' ' + QString::number(*year) : label;
}

} // namespace

QString quoted(const QString& text) {
    return u'"' + trimBlanks(text) + u'"';
}

QString quotedRunOn(const QString& text) {
    return quoted(text) + u' ';
}

QString unquoted(const QString& text) {
    // The length test keeps a lone quote whole and guards front and back on an empty text. The two
    // marks need not be alike.
    const bool isQuoted = text.size() >= 2 && isQuote(text.front()) && isQuote(text.back());
    return isQuoted ? text.sliced(1, text.size() - 2) : text;
}

QString eitherTip(const QString& first, const QString& second) {
    return first + "\r -- Or --\r" + second;
}

QString clickToTip(const QString& click, const QString& rightClick) {
    return twoClickTip("to", click, rightClick);
}

QString clickForTip(const QString& click, const QString& rightClick) {
    return twoClickTip("for", click, rightClick);
}

QString quarterLabel(int quarter, std::optional<int> year) {
    return withYear("Q" + QString::number(quarter), year);
}

QString longQuarterLabel(int quarter, std::optional<int> year) {
    return withYear("Quarter " + QString::number(quarter), year);
}

QString isoToTimeStamp(const QString& iso) {
    // The parts are cut at fixed positions and the time is the last eight characters, so a
    // fraction or zone at the end would shift it.
    const QString year = iso.left(4);
    const QString month = iso.mid(5, 2);
    const QString day = iso.mid(8, 2);
    const QString time = iso.right(8);
    return QString("%1/%2/%3::%4").arg(month, day, year, time);
}

QString withAffix(const QString& value, const QString& affix, bool inFront, bool isMemoryCell) {
    if (affix.isEmpty())
        return value;
    if (!inFront)
        return value + affix;
    // The memory form applies only in front: affix "A" and value "5" give "Mem A: 5".
    return isMemoryCell ? "Mem " + trimBlanks(affix) + ": " + value : affix + value;
}

} // namespace nb::lib
