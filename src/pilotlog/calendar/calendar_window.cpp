/*
 * Draws one month of the year calendar and runs the keys that change it. The position in the month
 * list decides the page: the title, the painting and the trip key's date picker get their date
 * from `shownMonth`, which looks it up in the bid month table. Day texts, colours and preferences
 * are read from the store at each paint, so a handler that changes tables has to refresh the
 * canvas afterwards. Scripts reach the sounds and the list of windows through the members that
 * `describe` adds.
 */
#include "pilotlog/calendar/calendar_window.h"

#include "dates/names.h"
#include "dates/pickers.h"
#include "dialogs/dialogs.h"
#include "pilotlog/calendar/calendar_trips.h"
#include "pilotlog/calendar/month_grid.h"
#include "pilotlog/calendar/year_calendar.h"
#include "pilotlog/names.h"
#include "pilotlog/profile/display_preferences.h"
#include "pilotlog/tables/companion_tables.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/help/help_window.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/window_registry.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLocale>
#include <QPainter>

namespace nb::pilotlog {
namespace {

/// The sounds that dialogs ask for by number: 6 a warning, 9 a question.
const std::map<int, QString> sounds{{6, ":/pilotlog/notice.wav"}, {9, ":/pilotlog/question.wav"}};

// The band of weekday names; `paintMonth` takes it off the height before the six weeks share the
// rest.
constexpr int headerHeight = 24;

// Paints one cell from back to front: shade, frame, day number, then the lines. `content.shade`
// must lie from 1 to 6, because it indexes the two arrays of six colours less one.
void paintDay(QPainter& painter, const QRect& cell, const QDate& day, bool inMonth, const DayCell& content,
              const CalendarLook& look) {
    const QColor shade = look.shades[content.shade - 1];
    // A day of a neighbouring month, or a kind of day without a valid colour, as when there is no
    // profile record, takes the neutral ground.
    painter.fillRect(cell, inMonth && shade.isValid() ? shade : colors::readOnlyField);
    painter.setPen(colors::hairline);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle, so the frame is
    // pulled in by one to stay inside the cell.
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    const QColor text = inMonth ? look.texts[content.shade - 1] : colors::disabledText;
    painter.setPen(text);
    const QRect inner = cell.adjusted(5, 3, -5, -3);
    painter.drawText(inner, Qt::AlignTop | Qt::AlignRight, QString::number(day.day()));
    if (content.text.isEmpty())
        return;
    QFont small = painter.font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    painter.setFont(small);
    // The lines begin one line height below the top, which keeps them clear of the day number in
    // the right corner.
    painter.drawText(inner.adjusted(0, painter.fontMetrics().height(), 0, 0),
                     Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, content.text);
    // The same painter goes on to the next cell. Without this reset the reduction to 0.85 would
    // apply again there, and day numbers and lines would shrink from cell to cell.
    painter.setFont(QFont());
}

} // namespace

CalendarWindow::CalendarWindow(Context& context) : Window(context, "Plenmark Flight Calendar") {
    setName("flightcalendar");
    followHintsPreference(*this);
    // Open, the calendar takes the occasions that the date tools change; those entered in the
    // profile of a first run reach it here.
    if (Table* calendar = context.store.find(dayTable.tableName())) {
        calendar->open();
        addOccasions(context.store);
    }
    layOut();
    connectKeys();
    // The list is filled in row order from row 1, so a position in it is also a row number of the
    // bid month table. `shownMonth` relies on this.
    months_.setItems([&context] {
        QStringList items;
        for (int row = 1; row <= context.store[monthTable].count(); ++row)
            items << bidMonthCaption(context.store, row);
        return items;
    }());
    const QDate today = context.desktop.clock.today();
    // The month number serves as the row number: in March the caption of row 3 is looked up. If
    // the list does not hold it, the first entry is chosen.
    const int now = months_.indexOf(bidMonthCaption(context.store, today.month()));
    months_.setIndex(now > 0 ? now : 1);
    showMonth();
}

void CalendarWindow::layOut() {
    Column{
        Row{
            Group{"Months", Grow{months_}},
            Grow{Column{monthTitle_, Grow{page_}}},
        },
        Row{flightLog_, pairings_, trip_, profile_, occasions_, Stretch{}, "Windows", windows_, help_, quit_},
    }
        .attachTo(*this);
    monthTitle_.setHeading();
    months_.setHeightInLines(12);
    page_.onPaint([this](QPainter& painter, const QRect& area) { paintMonth(painter, area); });
    quit_.setPrimary();
}

// Reads the clipboard text before it asks for anything, so a text that cannot be read ends in the
// warning without a date picker. A "no" to the question leaves the store as it was. An `Error`
// from any step in the block is shown to the user here.
void CalendarWindow::addTrip() {
    const QString text = QGuiApplication::clipboard()->text();
    Store& store = context().store;
    try {
        const TripPlan plan = readTripPlan(text);
        const QDate start = dates::pickDate(
            context(), {.start = shownMonth(), .caption = "Select Trip Start Date", .anchor = &trip_});
        if (!dialogs::ask(context(), "Add Trip",
                          "Put trip " + plan.pairing + " on the calendar from " +
                              context().windows.shownDate(start) + "?"))
            return;
        Table& profile = store[profileTable];
        // The emptiness test comes first so that `first()` is not called on a table without
        // records; without a profile no extra day is asked for.
        const bool redeye = !profile.isEmpty() && profile.first()[profileTable.addRedeyeDay];
        // The count comes from the marking, not from the plan, since a trip landing after midnight
        // can take one day more than its text lists.
        const int days = addCalendarTrip(store, text, start, redeye);
        page_.refresh();
        dialogs::showBrief(context(),
                           "Trip " + plan.pairing + " is on the calendar for " + QString::number(days) +
                               (days == 1 ? " day." : " days."),
                           "Add Trip");
    } catch (const Error& error) {
        dialogs::warn(context(), "Add Trip", error.message());
    }
}

void CalendarWindow::connectKeys() {
    months_.onChange([this] { showMonth(); });
    flightLog_.onClick([this] { context().windows.open("pilotflightlog"); });
    pairings_.onClick([this] { context().windows.open(copyPairingModule); });
    trip_.onClick([this] { addTrip(); });
    profile_.onClick([this] {
        context().windows.run(profileModule);
        // A profile run can leave new occasions behind, so their lines are brought into the day
        // texts before the page is repainted.
        addOccasions(context().store);
        page_.refresh();
    });
    occasions_.onClick([this] {
        context().windows.run(dates::modalEditorModule);
        page_.refresh();
    });
    help_.onClick([this] { showHelp(context(), "plenmark"); });
    quit_.onClick([this] { close(); });
    windows_.onChange([this] {
        // A name in the list whose window cannot be found is passed over.
        if (Window* window = context().windows.find(windows_.text()))
            window->bringToFront();
    });
}

void CalendarWindow::describe(ScriptObject& members) {
    Window::describe(members);
    members.addMethod("PlaySoundNo(n)", [this](int number) { playSound(number); });
    members.addMethod("AddWindowItem(name)", [this](const QString& name) { addWindowItem(name); });
    members.addMethod("ReleWindowItem(name)", [this](const QString& name) { releaseWindowItem(name); });
    members.addProperty("SelectedMonth", [this] { return selectedMonth(); });
}

int CalendarWindow::selectedMonth() const {
    return months_.index();
}

// Gives the first day of the selected bid month. Today stands in when the position has no row or
// the row has no valid first day, so callers get a usable date.
QDate CalendarWindow::shownMonth() const {
    Table& months = context().store[monthTable];
    if (!months.has(months_.index()))
        return context().desktop.clock.today();
    const QDate begins = months[months_.index()][monthTable.begins];
    return begins.isValid() ? begins : context().desktop.clock.today();
}

void CalendarWindow::showMonth() {
    const QDate month = shownMonth();
    monthTitle_.setCaption(QLocale::c().standaloneMonthName(month.month()) + " " +
                           QString::number(month.year()));
    // The canvas keeps no month of its own: `paintMonth` asks `shownMonth` again, so a repaint is
    // enough to change the page.
    page_.refresh();
}

void CalendarWindow::paintMonth(QPainter& painter, const QRect& area) const {
    const QDate month = shownMonth();
    const auto days = monthPage(month);
    const CalendarLook look = calendarLook(context().store);
    // Whole-pixel division: an area of 700 by 510 gives cells of 100 by 81, and any remainder
    // stays blank at the right and the bottom.
    const int width = area.width() / 7;
    const int height = (area.height() - headerHeight) / 6;
    painter.setPen(colors::quietText);
    for (int column = 0; column < 7; ++column) {
        const QRect head(area.left() + column * width, area.top(), width, headerHeight);
        // `QLocale` numbers the days from Monday as 1 to Sunday as 7, so the Sunday column, 0,
        // asks for 7.
        painter.drawText(head, Qt::AlignCenter,
                         QLocale::c().dayName(column == 0 ? 7 : column, QLocale::ShortFormat));
    }
    // The remainder by 7 is the weekday column and the quotient is the week: day 9 of the page
    // falls in column 2 of week 1, both counted from 0.
    for (int k = 0; k < 42; ++k) {
        const QRect cell(area.left() + (k % 7) * width, area.top() + headerHeight + (k / 7) * height, width,
                         height);
        paintDay(painter, cell, days[k], days[k].month() == month.month(),
                 dayCell(context().store, days[k], look), look);
    }
}

// Stays silent for a number missing from the table of sounds, without a profile record, or when
// the profile has sound switched off.
void CalendarWindow::playSound(int number) {
    Table& profile = context().store[profileTable];
    const auto sound = sounds.find(number);
    if (sound != sounds.end() && !profile.isEmpty() && profile.first()[profileTable.soundOk])
        context().desktop.sound.play(sound->second);
}

// Names differing only in case count as one window, so a second announcement adds no entry.
// `windowItems_` is the master list from which the drop-down is refilled.
void CalendarWindow::addWindowItem(const QString& name) {
    if (!windowItems_.contains(name, Qt::CaseInsensitive))
        windowItems_ << name;
    windows_.setItems(windowItems_);
}

void CalendarWindow::releaseWindowItem(const QString& name) {
    windowItems_.removeIf(
        [&name](const QString& item) { return item.compare(name, Qt::CaseInsensitive) == 0; });
    windows_.setItems(windowItems_);
}

} // namespace nb::pilotlog
