#pragma once

#include <QStringList>

class QWidget;

namespace nb::driver {

/// Picks the bar that a path such as "File > mOde > Time" leads to in a menu bar or a menu.
/// A bar that is missing or disabled is an Error.
void pickBar(QWidget& menu, const QString& path);

/// The paths of every bar that acts in a menu bar or a menu, as `pickBar` takes them. Each popup is
/// shown once on the way, which fills it and tests its bars' conditions anew.
QStringList barPaths(QWidget& menu);

} // namespace nb::driver
