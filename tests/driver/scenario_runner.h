#pragma once

#include <QStringList>

namespace nb::driver {

/// Runs the cases of scenario files, and of all such files in folders, each on a fresh folder, and
/// prints what differed. A number above 0 picks that case alone. Files whose name or folder begins
/// with "companion" run in the companion program. Gives whether cases were found and all passed.
bool runScenarios(const QStringList& paths, int caseNumber);

} // namespace nb::driver
