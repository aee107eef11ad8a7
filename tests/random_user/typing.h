#pragma once

#include <QString>

#include <random>

class QWidget;

namespace nb::monkey {

/// What a box seems to want, as a person reads it from its look and its name.
enum class BoxKind { Formula, Number, Words };
BoxKind kindOf(const QWidget& box);

/// What a person types into such a box: mostly what it wants, now and then rubbish.
QString plausibleText(BoxKind kind, std::mt19937& random);

} // namespace nb::monkey
