#pragma once

#include "dates/date_calc/countdown.h"
#include "platform/ui/window.h"

namespace nb::dates {

/// The part of Date Calc that counts the days to a holiday.
class HolidayPanel {
public:
    /// Counts from `today`, which must outlive it.
    HolidayPanel(Window& window, const QDate& today);

    LayoutItem layout();
    /// Chooses the next holiday: after the last of the year, the first of the following year.
    void chooseNext();

private:
    void showChosen();

    Window& window_;
    const QDate& today_;
    Table& holidays_;
    Countdown countdown_;
    Label nextMark_{window_, "Label20", "Next"};
};

} // namespace nb::dates
