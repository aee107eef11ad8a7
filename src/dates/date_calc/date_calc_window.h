#pragma once

#include "dates/date_calc/date_panel.h"
#include "dates/date_calc/holiday_panel.h"
#include "dates/date_calc/occasion_panel.h"

namespace nb::dates {

/// The date calculator: two dates, the holidays and the occasions. Its one argument says whether
/// it opens hidden.
class DateCalcWindow : public Window {
public:
    DateCalcWindow(Context& context, const DateCalcVariant& variant, Arguments arguments);

private:
    void placeBesideMainWindow();
    std::vector<Table*> tables() const;

    /// The day on which the window was opened; holidays and occasions are counted from it.
    QDate today_;
    DatePanel dates_;
    HolidayPanel holidays_;
    OccasionPanel occasions_;
};

} // namespace nb::dates
