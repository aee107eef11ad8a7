#pragma once

#include "dates/date_calc/date_calc_variant.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/spinner.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window.h"

#include <QDate>

namespace nb::dates {

class WorkDays;

/// The part of Date Calc that counts the days between two dates and moves either by a count.
class DatePanel {
public:
    DatePanel(Window& window, const DateCalcVariant& variant);

    LayoutItem layout();

private:
    /// One of the two dates with its controls.
    struct End {
        QString title;
        QString pickerCaption;
        Label label;
        Key calendar;
        Key today;
        Key earlier;
        Key later;
        QDate date = {};
    };

    void connectEnd(End& end);
    void connectRange();
    void connectCount();
    void addScriptMembers();

    QDate today() const;
    WorkDays workDays() const;
    bool countsWorkDays() const;
    QString withWeekday(QDate date) const;
    QString addTip() const;
    QString subtractTip() const;

    /// Sets and shows a date, and counts anew.
    void change(End& end, QDate date);
    void changeBoth(QDate first, QDate second);
    /// Puts `to` the count of days or work days after `from`, or before it.
    void move(const End& from, End& to, int direction);
    void moveByWorkDays(const End& from, End& to, int direction);
    void countDays();
    void countWorkDays();

    Window& window_;
    int weekdayLetters_;

    End first_{"Date 1",
               "Select Start Date",
               {window_, "Label1"},
               {window_, "Command1"},
               {window_, "Command13", "Today"},
               {window_, "Command19", "-"},
               {window_, "Command18", "+"}};
    End second_{"Date 2",
                "Select End Date",
                {window_, "Label2"},
                {window_, "Command2"},
                {window_, "Command14", "Today"},
                {window_, "Command17", "-"},
                {window_, "Command16", "+"}};
    /// Null in the plain variant.
    Key* range_ = nullptr;
    CheckBox* workDayMode_ = nullptr;
    Spinner count_{window_, "Spinner1", 0, 999, "999"};
    Key add_{window_, "Command11", "Add"};
    Key subtract_{window_, "Command12", "Subtract", "Subtract from Date2 to get Date 1"};
    Key clear_{window_, "Command15", "Clr"};
    Label totalDays_{window_, "Label3"};
    Label workDays_{window_, "Label9"};
    Key countDays_{window_, "Command3", "Calc "};
    Key countWorkDays_{window_, "Command6", "Calc  Working Days Only"};
};

} // namespace nb::dates
