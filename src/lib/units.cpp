/*
 * Finds a conversion by its code and applies its rule to a value.
 */
#include "lib/units.h"

#include <algorithm>

namespace nb::lib {

QString Conversion::description() const {
    return QString("%1 to %2").arg(from.name, to.name);
}

QString Conversion::shortName() const {
    return QString("%1-%2").arg(from.symbol, to.symbol);
}

double Conversion::apply(double value) const {
    // Code 1 turns 50 into (50 - 32) * 5 / 9 + 0 = 10.
    return (value - rule.minus) * rule.times / rule.over + rule.plus;
}

const Conversion* findConversion(double code) {
    const std::span all = conversions();
    const auto found = std::ranges::lower_bound(all, code, std::less{}, &Conversion::code);
    // The search gives the first code not below the one asked for, so 5.5 lands on 6 and is
    // refused here.
    return found != all.end() && found->code == code ? &*found : nullptr;
}

double convert(double code, double value) {
    const Conversion* conversion = findConversion(code);
    return conversion ? conversion->apply(value) : 0;
}

} // namespace nb::lib
