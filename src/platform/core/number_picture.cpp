/*
 * Reads a picture into counts and flags, and uses them to format, round and check numbers. The
 * digits themselves come from the number text functions; the picture adds separators and the
 * currency sign afterwards. In scientific form the counts play no part.
 */
#include "platform/core/number_picture.h"

#include "platform/core/number_text.h"
#include "platform/core/rounding.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nb {

NumberPicture NumberPicture::parse(QStringView picture) {
    NumberPicture parsed{.wholeDigits = 0,
                         .grouped = picture.contains(u','),
                         .currency = picture.contains(u'$'),
                         .scientific = picture.contains(u'^')};
    if (parsed.scientific)
        return {.scientific = true};
    // Digits count as whole ones until a point redirects the pointer: "$999,999.99" gives 6 whole
    // digits and 2 decimals.
    int* count = &parsed.wholeDigits;
    for (const QChar character : picture) {
        if (character == u'.')
            count = &parsed.decimals;
        else if (character == u'9' || character == u'#')
            ++*count;
    }
    return parsed;
}

QString NumberPicture::toString() const {
    if (scientific)
        return "^";
    QString picture(wholeDigits, u'9');
    if (grouped)
        picture = groupInThrees(picture);
    if (decimals > 0)
        picture += u'.' + QString(decimals, u'9');
    return currency ? u'$' + picture : picture;
}

QString NumberPicture::format(double value) const {
    if (scientific)
        return scientificText(value);
    const int signAndPoint = 2;
    // A picture wider than the usual limit raises it, so that a number that fits keeps its
    // decimals: 15 whole digits and 6 decimals get 23 characters. Separators and the currency sign
    // come later and take no room.
    const int room = std::max(wholeDigits + decimals + signAndPoint, widestNumber);
    QString text = fixedText(value, decimals, room);
    if (grouped)
        text = groupThousands(text);
    return currency ? u'$' + text : text;
}

QString NumberPicture::formatPadded(double value) const {
    return format(value).rightJustified(toString().size());
}

double NumberPicture::round(double value) const {
    return scientific ? value : roundTo(value, decimals);
}

double NumberPicture::largest() const {
    if (scientific)
        return std::numeric_limits<double>::max();
    // Six whole digits and two decimals give 1000000 - 0.01 = 999999.99.
    return std::pow(10.0, wholeDigits) - std::pow(10.0, -decimals);
}

bool NumberPicture::accepts(QStringView typed) const {
    QString text = typed.trimmed().toString().remove(u',');
    if (currency && text.startsWith(u'$'))
        text.remove(0, 1);
    // An unfinished number is one that a further digit would finish.
    if (!parseNumber(text) && !parseNumber(QString(text + u'0')))
        return false;
    if (scientific)
        return true;
    // `parseNumber` skips a "$" before the first digit, so one that is left over has to be refused
    // here.
    if (text.contains(u'E', Qt::CaseInsensitive) || text.contains(u'$'))
        return false;
    const qsizetype point = text.indexOf(u'.');
    if (point < 0)
        return text.size() <= wholeDigits;
    // For "999.99", "-12.5" passes with its point at index 3, while "-123.5" has it at 4 and is
    // refused. Without decimals even the point is refused.
    return decimals > 0 && point <= wholeDigits && text.size() - point - 1 <= decimals;
}

QString pictureText(double value, QStringView picture) {
    return picture.isEmpty() ? shortestText(value) : NumberPicture::parse(picture).format(value);
}

} // namespace nb
