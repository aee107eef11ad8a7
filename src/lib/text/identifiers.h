#pragma once

#include <QStringList>

namespace nb::lib {

/// Three candidates for the three-letter identifier of a place, the best first: "Denver" gives
/// DEN, DVR and DNR. A name of fewer than four characters gives only itself, padded with "X".
QStringList threeLetterIds(const QString& name);

} // namespace nb::lib
