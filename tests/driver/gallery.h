#pragma once

#include <QString>

namespace nb::driver {

/// Saves a picture of every registered window of both programs into a folder, and gives whether all
/// could be opened. A window that needs arguments or a setting has a case, named as its module, in a
/// file of `recipeFolder`: the driver's lines that open it.
bool makeGallery(const QString& folder, const QString& recipeFolder);

} // namespace nb::driver
