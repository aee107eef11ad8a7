#pragma once

#include <QString>

namespace nb {

/// The release number, such as "1.0.0".
QString version();

} // namespace nb
