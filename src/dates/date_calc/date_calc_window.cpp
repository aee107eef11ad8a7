/*
 * Assembles the three panels into one window, opens the tables that they read and places the
 * window to the left of the main window. The day is read once, before the holiday and occasion
 * panels that receive it are built. The occasion panel can make the holiday panel choose its next
 * holiday, so the holiday panel is declared before it. Closing the window closes the editor and
 * then the tables.
 */
#include "dates/date_calc/date_calc_window.h"

#include "calc/names.h"
#include "dates/holidays/holiday_tables.h"
#include "dates/names.h"
#include "dates/occasions/occasion_table.h"
#include "dates/pickers.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

namespace nb::dates {
namespace {

constexpr int windowWidth = 410;
constexpr int gapToMainWindow = 10;
constexpr int leftMargin = 20;
constexpr int dropFromCentre = 40;

} // namespace

DateCalcWindow::DateCalcWindow(Context& context, const DateCalcVariant& variant, Arguments arguments)
    : Window(context, variant.caption),
      today_(context.desktop.clock.today()),
      dates_(*this, variant),
      holidays_(*this, today_),
      occasions_(*this, variant, today_, [this] { holidays_.chooseNext(); }) {
    // The other variant goes by the same name.
    context.windows.close(dateCalcName);
    setName("DAYSBETWEENDATES");
    setIcon(calendarIcon);
    addVariable("dtoday", today_);
    Column{dates_.layout(), holidays_.layout(), occasions_.layout(), Stretch{}}.attachTo(*this);
    resize(windowWidth, 0);

    // The tables must be open before the occasions are brought up to date.
    for (const Table* table : tables())
        table->open();
    occasions_.update();
    placeBesideMainWindow();
    if (conversion::valueAt(arguments, 0) == Value(true))
        startHidden();

    // The editor goes first, while the tables are still open. `this->` is needed because plain
    // `context` would name the constructor's parameter, which is not captured.
    onClose([this] {
        this->context().windows.close(modalEditorModule);
        for (Table* table : tables())
            table->close();
    });
}

void DateCalcWindow::placeBesideMainWindow() {
    center();
    // Without a main window the centred position stays, apart from the drop.
    int wantedLeft = left();
    if (Window* mainWindow = context().windows.find(calc::mainWindowName)) {
        // Makes room on the left. With a width of 410, a main window at 100 moves to 440 and this
        // one lands at 20; a main window at 420 stays and this one lands at 0.
        if (mainWindow->left() < width() + gapToMainWindow)
            mainWindow->moveTo(leftMargin + width() + gapToMainWindow, mainWindow->top());
        wantedLeft = mainWindow->left() - gapToMainWindow - width();
        if (const Control* launcher = mainWindow->findControl(launcherKey))
            addValue("nsavedcolor", colorNumber(launcher->backColor()));
    }
    moveTo(wantedLeft, top() + dropFromCentre);
}

std::vector<Table*> DateCalcWindow::tables() const {
    Store& store = context().store;
    return {&store[holidayTable], &store[dayOffTable], &store[occasionTable]};
}

} // namespace nb::dates
