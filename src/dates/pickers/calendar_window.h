#pragma once

#include "dates/pickers/day_cell.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/controls/spinner.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window.h"

#include <QDate>

#include <vector>

namespace nb::dates {

/// The texts in which the calendars differ.
struct CalendarWording {
    bool shortHeadings = false;
    bool accessKeys = true;
    /// Takes the weekday, the month, the day and the year.
    QString todayLine = "Today is %1, %2 %3, %4";
    /// Takes the month and the year. Without one, turning the page leaves the caption alone.
    QString caption = {};
};

/// The day of a date or date-time that a script passed; the empty date for any other value.
QDate dateOrEmpty(const Value& value);

/// What every picker is built on: a modal page of 42 days with the controls that turn it.
class CalendarWindow : public Window {
public:
    /// Puts the top left corner of the calendar at a corner of a control.
    void placeAt(const Control& anchor, Qt::Corner corner);

protected:
    /// Opens on the month of `given`, or of today when that is empty.
    CalendarWindow(Context& context, const CalendarWording& wording, QDate given);

    /// Lays the window out, with the picker's own items above and below the page.
    void arrange(const LayoutItem& heading, const LayoutItem& footer);
    /// Takes a script's position, measured from the calling window if `withinCaller`.
    void placeAsAsked(const Value& left, const Value& top, bool withinCaller);
    void redraw();

    QDate givenDate() const { return given_; }
    QDate today() const { return today_; }
    /// The first day of the month that is shown.
    QDate month() const { return month_; }
    /// The look of a day before the picker adds its own marks.
    DayLook plainLook(QDate day, bool marksGivenDate) const;

    virtual DayLook lookOf(QDate day, bool underPointer) const = 0;
    virtual void pick(QDate day) = 0;

private:
    void addNavigation();
    void addScriptMembers();
    LayoutItem addPage();
    DayCell& addCell(int cell);
    void showMonth(QDate month);
    void showYear(int year);
    void pointAt(int cell);
    void drawCell(int cell);
    QDate dateOf(int cell) const;
    Value cellTableEntry(int cell, int column) const;

    CalendarWording wording_;
    QDate today_;
    QDate given_;
    QDate month_;
    int cellUnderPointer_ = 0;
    std::vector<DayCell*> cells_;

    Key previousMonth_{*this, "Command44", "Prev Month"};
    Key nextMonth_{*this, "Command43", "Next Month"};
    Key previousYear_{*this, "Command46", "Prev Year"};
    Key nextYear_{*this, "Command45", "Next Year"};
    DropDown monthList_{*this, "Combo1"};
    Spinner yearBox_{*this, "Spinner1", "9999"};
    Label todayLine_{*this, "Label9"};
};

} // namespace nb::dates
