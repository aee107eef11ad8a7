#pragma once

#include "calc/tape/tape_line.h"

namespace nb::calc {

/// A line as one block of HTML, with its label and value escaped.
QString markupOf(const TapeLine& line);

/// The complete page, style sheet included, around the markup of its lines.
QString tapePage(const QString& markup);

} // namespace nb::calc
