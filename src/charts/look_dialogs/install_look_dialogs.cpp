/*
 * Declares the tables and settings of the look dialogs in the store, then registers their windows,
 * so that each dialog is opened by name with its data already declared.
 */
#include "charts/look_dialogs/install_look_dialogs.h"

#include "charts/look_dialogs/colors_dialog.h"
#include "charts/look_dialogs/labels_dialog.h"
#include "charts/look_dialogs/look_tables.h"
#include "charts/look_dialogs/titles_dialog.h"
#include "charts/names.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

namespace nb::charts {

void installLookDialogs(Context& context) {
    context.store.declare(chartParameters, chartParamsBackup, chartProfiles);
    context.store.declare(settings::autoRecall, settings::autoUpdate, settings::autoExit);
    context.windows.add<TitlesDialog>({names::titlesDialog, names::openTitlesDialog});
    context.windows.add<ColorsDialog>({names::colorsDialog, names::openColorsDialog}, ChartReach::Window);
    // The same dialog class and opening name as above, under a second window name: just the reach
    // handed to it differs.
    context.windows.add<ColorsDialog>({names::colorsDialogBySlot, names::openColorsDialog}, ChartReach::Slot);
    context.windows.add<LabelsDialog>({names::labelsDialog, names::openLabelsDialog});
}

} // namespace nb::charts
