/*
 * Tests a number against a search condition, comparing it with value less or plus tolerance,
 * except in Between, which takes the two as the ends of a range.
 */
#include "expr/tables/search_condition.h"

namespace nb::expr {

const QStringList& searchTestTexts() {
    static const QStringList texts{"=", ">", ">=", "<", "<=", "#", "Btwn"};
    return texts;
}

bool SearchCondition::matches(double field) const {
    const double low = value - tolerance;
    const double high = value + tolerance;
    switch (test) {
    case SearchTest::Equal: return low <= field && field <= high;
    case SearchTest::Above: return field > high;
    case SearchTest::AtLeast: return field >= high;
    case SearchTest::Below: return field < low;
    case SearchTest::AtMost: return field <= low;
    case SearchTest::Differs: return field < low || field > high;
    // With value 2 and tolerance 5 this matches 2 to 5, both ends included.
    case SearchTest::Between: return value <= field && field <= tolerance;
    }
    return false;
}

} // namespace nb::expr
