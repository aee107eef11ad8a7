#pragma once

#include <QStringList>

namespace nb::expr {

/// The tests of the search window, in the order of its list.
enum class SearchTest { Equal = 1, Above, AtLeast, Below, AtMost, Differs, Between };

const QStringList& searchTestTexts();

/// A value with a tolerance, or for `Between` a lower and an upper bound. The bounds are inclusive.
struct SearchCondition {
    SearchTest test = SearchTest::Equal;
    double value = 0;
    double tolerance = 0;

    bool matches(double field) const;
};

} // namespace nb::expr
