/*
 * Makes the date features known to the program: install declares the tables, registers the windows
 * under their module names, then adds the report and the routines. One window class can serve
 * several modules, each with its own variant or mode.
 */
#include "dates/install.h"

#include "dates/date_calc/date_calc_window.h"
#include "dates/holidays/holiday_tables.h"
#include "dates/names.h"
#include "dates/occasions/occasion_editor.h"
#include "dates/occasions/occasion_report.h"
#include "dates/occasions/occasion_table.h"
#include "dates/pickers/date_picker.h"
#include "dates/pickers/range_picker.h"
#include "dates/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

namespace nb::dates {
namespace {

// The array lasts as long as the program, so a reference to a variant stays valid in any window.
const DateCalcVariant dateCalcVariants[]{
    {.module = "datecalc", .caption = "Date Calc"},
    {.module = "daysbetweendates",
     .caption = "Days Between Dates / Days Until Holiday",
     .weekdayLetters = 3,
     .isPlain = true},
};

void addWindows(WindowRegistry& windows) {
    for (const PickerVariant& variant : pickerVariants())
        windows.add<DatePicker>({variant.module, variant.published}, variant);
    windows.add<RangePicker>({RangePicker::moduleName});
    // Both variants share one published name, so a lookup by dateCalcName finds Date Calc
    // whichever of the two is open.
    for (const DateCalcVariant& variant : dateCalcVariants)
        windows.add<DateCalcWindow>({variant.module, dateCalcName}, variant);
    windows.add<OccasionEditor>({modalEditorModule, "oIdates"}, OccasionEditor::Mode::Modal);
    windows.add<OccasionEditor>({modelessEditorModule, "oIdatesM"}, OccasionEditor::Mode::Modeless);
}

} // namespace

void install(Context& context) {
    context.store.declare(holidayTable, dayOffTable, occasionTable);
    addWindows(context.windows);
    addOccasionReport(context);
    addRoutines(context);
}

} // namespace nb::dates
