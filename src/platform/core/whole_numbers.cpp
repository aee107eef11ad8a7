#include "platform/core/whole_numbers.h"

#include <algorithm>

namespace nb {
namespace {

/// The signs that stand among the figures of amounts, dates, times and angles.
bool isFigureSign(QChar character) {
    static const QString signs = QStringLiteral("+-\u2212.,:/%$\u20ac\u00a3\u00a5\u00b0'\"()# ");
    return signs.contains(character);
}

/// An "E" of scientific form: a digit before it, and a digit or sign after it.
bool isExponentMark(QStringView text, qsizetype at) {
    if (text[at] != u'E' && text[at] != u'e')
        return false;
    const bool digitBefore = at > 0 && text[at - 1].isDigit();
    const bool digitOrSignAfter =
        at + 1 < text.size() && (text[at + 1].isDigit() || text[at + 1] == u'+' || text[at + 1] == u'-');
    return digitBefore && digitOrSignAfter;
}

} // namespace

bool isFigures(QStringView text) {
    bool anyDigit = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar character = text[at];
        if (character.isDigit())
            anyDigit = true;
        else if (!isFigureSign(character) && !isExponentMark(text, at))
            return false;
    }
    return anyDigit;
}

QString numberMarker(double room, const TextWidth& width) {
    // A row of marks may be wider than so many times one mark, whose width is rounded.
    const double one = std::max(width(QStringLiteral("#")), 1.0);
    QString marker(std::max(static_cast<qsizetype>(room / one), qsizetype{1}), u'#');
    while (marker.size() > 1 && width(marker) > room)
        marker.chop(1);
    return marker;
}

QString fittedText(const QString& text, double room, const TextWidth& width) {
    if (width(text) <= room)
        return text;
    if (isFigures(text))
        return numberMarker(room, width);
    const QString ellipsis(u'\u2026');
    for (qsizetype kept = text.size() - 1; kept > 0; --kept) {
        const QString shortened = text.left(kept) + ellipsis;
        if (width(shortened) <= room)
            return shortened;
    }
    return ellipsis;
}

} // namespace nb
