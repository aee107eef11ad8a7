#include "dates/pickers/calendar_window.h"

#include "dates/calendar.h"
#include "dates/pickers.h"
#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::dates {
namespace {

const DayLook dayOfMonthLook{colors::white, {0, 128, 0}};
const DayLook todayLook{{0, 64, 128}, {0, 245, 0}};
const DayLook otherMonthLook{colors::black, {120, 120, 120}, DayTone::Muted};
const DayLook givenDateLook{{0, 0, 128}, {245, 0, 245}, DayTone::Chosen};

const QStringList monthItems = QString("Jan,Feb,Mar,Apr,May,Jun,Jul,Aug,Sep,Oct,Nov,Dec").split(',');
const QStringList shortHeadings{"Su", "M", "T", "W", "Th", "F", "Sa"};
const QStringList longHeadings{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

constexpr int firstHeadingLabel = 2;
constexpr int firstCellLabel = 10;
constexpr int cellGap = 2;

constexpr int firstBoxYear = 1900;
constexpr int lastArrowYear = 2100;
constexpr int lastBoxYear = 2200;

QString cellName(int cell) {
    return QString("Label%1").arg(firstCellLabel + cell - 1);
}

QString dayCaption(QDate day) {
    return QString("%1").arg(day.day(), 2);
}

int daysInMonth(int month, int year) {
    return QDate(year, month == 0 ? monthsPerYear : month, 1).daysInMonth();
}

int pixels(const Value& value) {
    constexpr int farthest = 100'000;
    return value.isNumber() ? std::clamp(clampedInt(value.number()), -farthest, farthest) : 0;
}

/// The window that a modal window opening now would interrupt.
const Window* caller(const WindowRegistry& windows) {
    const auto active = std::ranges::find_if(windows.openWindows(), &Window::isActive);
    return active == windows.openWindows().end() ? windows.top() : *active;
}

} // namespace

QDate dateOrEmpty(const Value& value) {
    if (value.isDateTime())
        return value.dateTime().date();
    return value.isDate() ? value.date() : QDate();
}

CalendarWindow::CalendarWindow(Context& context, const CalendarWording& wording, QDate given)
    : Window(context, {}),
      wording_(wording),
      today_(context.desktop.clock.today()),
      given_(given.isValid() ? given : today_),
      month_(firstOfMonth(given_)) {
    setModal();
    setFrame(Frame::CloseOnly);
    setIcon(calendarIcon);
    todayLine_.setCaption(wording.todayLine.arg(weekdayName(today_), monthName(today_.month()),
                                                dayCaption(today_), QString::number(today_.year())));
    todayLine_.setAlignment(Qt::AlignHCenter);
    todayLine_.setForeColor(colors::quietText);
    addNavigation();
    addScriptMembers();
    onMouseMove([this](const MousePress& pointer) {
        if (!widget()->childAt(pointer.position))
            pointAt(0);
    });
    onOpen([this] { redraw(); });
    // A date as MM/DD/YYYY picks that day, and anything else closes without one.
    answerForStandIn([this](const QString& reply) {
        if (const QDate day = parseDate(reply); day.isValid())
            return pick(day);
        close();
    });
}

void CalendarWindow::addNavigation() {
    if (wording_.accessKeys) {
        previousMonth_.setAccessKey('P');
        nextMonth_.setAccessKey('N');
    }
    previousMonth_.onClick([this] { showMonth(month_.addMonths(-1)); });
    nextMonth_.onClick([this] { showMonth(month_.addMonths(1)); });
    previousYear_.onClick([this] { showYear(month_.year() - 1); });
    nextYear_.onClick([this] { showYear(month_.year() + 1); });

    monthList_.setItems(monthItems);
    monthList_.onChange([this] { showMonth({month_.year(), monthList_.index(), 1}); });

    yearBox_.setRange(firstBoxYear, lastBoxYear);
    yearBox_.setHighestByArrows(lastArrowYear);
    const auto followYearBox = [this] {
        const bool isHalfTyped = yearBox_.text().toInt() != yearBox_.integer();
        if (!isHalfTyped && yearBox_.integer() != month_.year())
            showYear(yearBox_.integer());
    };
    yearBox_.onAnyChange(followYearBox);
    yearBox_.onCommit(followYearBox);
}

void CalendarWindow::addScriptMembers() {
    addProperty(
        "XMonth1", [this] { return month_.month(); },
        [this](int month) {
            showMonth({month_.year(), month, 1});
        });
    addProperty(
        "XYear", [this] { return month_.year(); }, [this](int year) { showYear(year); });
    addProperty("Xmm", [this] { return today_.month(); });
    addProperty("Xyy", [this] { return today_.year(); });
    addProperty("Td", [this] { return inSameMonth(month_, today_) ? today_.day() : 0; });
    addProperty("dIndate", [this] { return given_; });
    addProperty("PrevButton", [this] { return cellUnderPointer_; });
    addIndexed("md(cell, column)", [this](int cell, int column) { return cellTableEntry(cell, column); });
    addIndexed("oLabelx(cell)", [this](int cell) -> Control& { return control(cellName(cell)); });
    addMethod("nDaysInMon(month, year)", daysInMonth);
    addMethod("NewMonth", [this] { redraw(); });
    addMethod("MouseOver(cell)", [this](int cell) { pointAt(cell >= 1 && cell <= cellsPerPage ? cell : 0); });
    addMethod("RetSelectedDate(cell)", [this](int cell) { pick(inCalendar(dateOf(cell))); });
}

void CalendarWindow::arrange(const LayoutItem& heading, const LayoutItem& footer) {
    Column{
        heading,
        Grid{{previousMonth_, monthList_, nextMonth_}, {previousYear_, yearBox_, nextYear_}}
            .spacing(theme::keySpacing)
            .equalColumns(),
        addPage(),
        todayLine_,
        footer,
    }
        .attachTo(*this);
    fitToContent();
}

LayoutItem CalendarWindow::addPage() {
    Grid page;
    const QStringList& headings = wording_.shortHeadings ? shortHeadings : longHeadings;
    for (int column = 0; column < daysPerWeek; ++column) {
        auto& heading = add<Label>(QString("Label%1").arg(firstHeadingLabel + column), headings[column]);
        heading.setAlignment(Qt::AlignHCenter);
        heading.setForeColor(colors::quietText);
        page.add(heading, 0, column);
    }
    for (int index = 0; index < cellsPerPage; ++index)
        page.add(addCell(index + 1), index / daysPerWeek + 1, index % daysPerWeek);
    return page.spacing(cellGap).equalColumns();
}

DayCell& CalendarWindow::addCell(int cell) {
    auto& day = add<DayCell>(cellName(cell));
    // The days that a page shows beyond the calendar's ends cannot be picked.
    day.onClick([this, cell] {
        if (isInCalendar(dateOf(cell)))
            pick(dateOf(cell));
    });
    day.on(EventKind::MouseEnter, [this, cell] { pointAt(cell); });
    cells_.push_back(&day);
    return day;
}

void CalendarWindow::placeAt(const Control& anchor, Qt::Corner corner) {
    const QWidget& widget = *anchor.widget();
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool below = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    const QPoint position = widget.mapToGlobal(QPoint(right ? widget.width() + theme::keySpacing : 0,
                                                      below ? widget.height() + theme::keySpacing : 0));
    moveTo(position.x(), position.y());
}

void CalendarWindow::placeAsAsked(const Value& left, const Value& top, bool withinCaller) {
    const Window* origin = withinCaller ? caller(context().windows) : nullptr;
    const bool isCentred = pixels(left) == 0 || pixels(left) == 1;
    if (!isCentred)
        moveTo(pixels(left) + (origin ? origin->left() : 0), pixels(top) + (origin ? origin->top() : 0));
    else if (origin)
        centerOn(*origin);
}

void CalendarWindow::showMonth(QDate month) {
    if (!isInCalendar(month))
        return;
    month_ = month;
    redraw();
}

void CalendarWindow::showYear(int year) {
    showMonth({year, month_.month(), 1});
}

void CalendarWindow::redraw() {
    if (!wording_.caption.isEmpty())
        setCaption(wording_.caption.arg(monthName(month_.month())).arg(month_.year()));
    monthList_.setIndex(month_.month());
    yearBox_.setNumber(month_.year());
    for (int cell = 1; cell <= cellsPerPage; ++cell)
        drawCell(cell);
    refresh();
}

void CalendarWindow::pointAt(int cell) {
    if (cell == cellUnderPointer_)
        return;
    if (const int before = std::exchange(cellUnderPointer_, cell))
        drawCell(before);
    if (cell != 0)
        drawCell(cell);
}

void CalendarWindow::drawCell(int cell) {
    const QDate day = dateOf(cell);
    DayLook look = lookOf(day, cell == cellUnderPointer_);
    look.isToday = day == today_ && inSameMonth(day, month_);
    cells_[cell - 1]->show(isInCalendar(day) ? dayCaption(day) : QString(), look);
}

DayLook CalendarWindow::plainLook(QDate day, bool marksGivenDate) const {
    if (marksGivenDate && day == given_)
        return givenDateLook;
    if (!inSameMonth(day, month_))
        return otherMonthLook;
    return day == today_ ? todayLook : dayOfMonthLook;
}

QDate CalendarWindow::dateOf(int cell) const {
    if (cell < 1 || cell > cellsPerPage)
        throw Error(QString("The calendar's cells are numbered from 1 to %1.").arg(cellsPerPage));
    return dateInCell(month_, cell);
}

Value CalendarWindow::cellTableEntry(int cell, int column) const {
    const QDate day = dateOf(cell);
    const std::vector<Value> columns{day.month(), dayCaption(day), day.year()};
    if (column < 1 || column > std::ssize(columns))
        throw Error("A cell's columns are 1 for the month, 2 for the day and 3 for the year.");
    return columns[column - 1];
}

} // namespace nb::dates
