/*
 * Picks a text colour by the brightness of its ground and mixes colours channel by channel.
 */
#include "platform/ui/theme/colors.h"

namespace nb::colors {

QColor readableOn(const QColor& back) {
    constexpr double darkBelow = 0.5;
    // Red comes to 0.299 and gets white; yellow comes to 0.886 and gets the dark text.
    const double brightness = 0.299 * back.redF() + 0.587 * back.greenF() + 0.114 * back.blueF();
    return brightness < darkBelow ? white : text;
}

QColor blend(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int start, int end) { return qRound(start + (end - start) * share); };
    return {mix(from.red(), to.red()), mix(from.green(), to.green()), mix(from.blue(), to.blue())};
}

} // namespace nb::colors
