/*
 * Turns numbers into display text by choosing between scientific, grouped and plain fixed form,
 * with variants for currency and table labels.
 */
#include "lib/display_format.h"

#include "platform/core/number_text.h"

#include <cmath>

namespace nb::lib {

QString formatNumber(double value, DisplayFormat format) {
    constexpr double smallestGrouped = 1000;
    // This test must come first, or the marker 13 would be taken as a real count of decimals.
    if (format.decimals == DisplayFormat::scientific)
        return scientificText(value);
    if (format.commas && std::abs(value) >= smallestGrouped)
        return groupedText(value, format.decimals);
    return fixedText(value, format.decimals);
}

double shownNumber(double value, int decimals) {
    return decimals == DisplayFormat::scientific ? scientificNumber(value) : fixedNumber(value, decimals);
}

QString formatCurrency(double value, DisplayFormat format) {
    const QString text = formatNumber(value, format);
    return format.decimals == DisplayFormat::scientific ? text : u'$' + text;
}

QString eFormat(double value) {
    constexpr int decimalsOfZero = 10;
    // Zero needs its own count because other values use the shared scientific default.
    return scientificText(value, value == 0 ? decimalsOfZero : scientificDecimals);
}

} // namespace nb::lib
