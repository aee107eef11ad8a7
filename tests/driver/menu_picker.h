#pragma once

#include <QString>

class QWidget;

namespace nb::driver {

/// Picks the bar that a path such as "File > mOde > Time" leads to in a menu bar or a menu.
/// A bar that is missing or disabled is an Error.
void pickBar(QWidget& menu, const QString& path);

} // namespace nb::driver
