/*
 * Splits, cleans and rebuilds texts that hold numbers separated by commas. Most of the list
 * functions share one rule, that a single comma at the end adds nothing, while trimDecimalZeros
 * splits the text directly and so keeps such a comma.
 */
#include "lib/text/lists.h"

#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/core/text.h"

#include <algorithm>

namespace nb::lib {
namespace {

bool isDigit(QChar character) {
    return character >= u'0' && character <= u'9';
}

QString withoutTrailingComma(const QString& list) {
    return list.endsWith(u',') ? list.chopped(1) : list;
}

} // namespace

QStringList listItems(const QString& list) {
    // Only one comma is dropped, so "1,2,," still yields an empty third item.
    return list.isEmpty() ? QStringList() : withoutTrailingComma(list).split(u',');
}

std::vector<double> wholeNumbersOf(const QString& list) {
    std::vector<double> numbers;
    for (const QString& item : listItems(list))
        numbers.push_back(integerPart(leadingNumber(item)));
    return numbers;
}

QString removeSpaces(QString list) {
    return withoutTrailingComma(list.remove(u' '));
}

QString keepDigitsAndCommas(const QString& list) {
    QString kept;
    for (const QChar character : list) {
        // Compares with what was kept, not with the character before: "1,x,2" becomes "1,2".
        if (isDigit(character) || (character == u',' && !kept.endsWith(u',')))
            kept += character;
    }
    return withoutTrailingComma(kept);
}

QString quoteItems(const QString& list) {
    return u'"' + listItems(list).join(R"(",")") + u'"';
}

QString trimDecimalZeros(const QString& list) {
    QStringList items = list.split(u',');
    for (QString& item : items) {
        item = trimBlanks(item);
        // Without a point the zeros count, as in "100"; with an exponent, "1.5E10" would turn into
        // "1.5E1".
        if (item.contains(u'.') && !item.contains(u'E', Qt::CaseInsensitive))
            item = trimZeros(item);
    }
    return items.join(u',');
}

QString trimZeros(QString text) {
    while (text.endsWith(u'0'))
        text.chop(1);
    return text;
}

bool isUnsignedNumber(const QString& text) {
    // An empty text also passes, and so does one with several points.
    return std::ranges::all_of(text, [](QChar c) { return isDigit(c) || c == u'.' || c == u' '; });
}

} // namespace nb::lib
