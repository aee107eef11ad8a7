#pragma once

#include <QString>

namespace nb {

struct Context;

/// Registers the help window as the module "help", whose arguments are those of `showHelp`.
void installHelpWindow(Context& context);

/// Shows the Markdown page data/help/<page>.md, at the heading of that text if one is given.
void showHelp(Context& context, const QString& page, const QString& heading = {});

} // namespace nb
