#pragma once

#include "driver/scenario.h"

#include <QHash>
#include <QStringList>

namespace nb::app {
struct Product;
}

namespace nb::driver {

/// Saves a picture of every registered window of both programs into a folder, and gives whether all
/// could be opened. A window that needs arguments or a setting has a case, named as its module, in a
/// file of `recipeFolder`: the driver's lines that open it.
bool makeGallery(const QString& folder, const QString& recipeFolder);

/// The module names of every window that a program registers.
QStringList modulesOf(const app::Product& product);

/// The cases of every file of a folder, by their names in lower case.
QHash<QString, ScenarioCase> readRecipes(const QString& folder);

} // namespace nb::driver
