/*
 * Reduces a text to characters that can be entered as a number, trying scientific notation first
 * because the filter would drop its exponent mark.
 */
#include "calc/engine/clipboard_number.h"

#include <QRegularExpression>

namespace nb::calc {

QString pastedNumber(const QString& clipboard) {
    static const QRegularExpression scientific(R"(^\s*\+?(-?(\d+\.?\d*|\.\d+)[Ee][+-]?\d+)\s*$)");
    if (const auto match = scientific.match(clipboard); match.hasMatch())
        return match.captured(1).toUpper();

    QString number;
    for (const QChar character : clipboard) {
        const bool isDigit = character >= '0' && character <= '9';
        // Later points are skipped but their digits kept: "1.2.3" gives "1.23".
        if (isDigit || (character == '.' && !number.contains('.')))
            number += character;
    }
    return clipboard.contains('-') ? '-' + number : number;
}

} // namespace nb::calc
