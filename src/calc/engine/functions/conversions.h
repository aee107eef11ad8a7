#pragma once

#include <QString>

namespace nb::calc {

/// The value converted by a code such as "mi-km", whose case matters. An unknown code gives it back.
double convertedByCode(const QString& code, double value);

} // namespace nb::calc
