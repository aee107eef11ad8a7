#pragma once

#include <QString>

namespace nb::calc {

/// The number that pasting a text enters: its digits, its first point, and a leading minus when it
/// holds one anywhere ("$123.50-" gives "-123.50"). One number in scientific notation stays whole.
QString pastedNumber(const QString& clipboard);

} // namespace nb::calc
