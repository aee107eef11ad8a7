#pragma once

#include <QString>

namespace nb::calc {

/// A tape text as time mode records it: "1.30" becomes "1 hr 30 min". A line about memory has only
/// the time that ends it reworded, and a text that does not begin with a number stays as it is.
QString inHoursAndMinutes(const QString& text);

} // namespace nb::calc
