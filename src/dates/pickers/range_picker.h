#pragma once

#include "dates/pickers/calendar_window.h"
#include "dates/pickers/range_selection.h"

namespace nb::dates {

/// The calendar in which two clicks mark a range. Its result is an object with `StartDate` and
/// `EndDate`, or false.
class RangePicker : public CalendarWindow {
public:
    static constexpr const char* moduleName = "daterangeselect";

    /// The arguments are the date to open on, left and top.
    explicit RangePicker(Context& context, Arguments arguments = {});

    std::optional<DateRange> range() const { return selection_.range(); }

protected:
    DayLook lookOf(QDate day, bool underPointer) const override;
    void pick(QDate day) override;

private:
    void addSelectionMembers();
    void showSelection();
    void select();
    void fitIntoFlightLogDialog();

    RangeSelection selection_;

    Label startHeading_{*this, "Label1", "Start"};
    Label endHeading_{*this, "Label52", "End"};
    Label start_{*this, "startdate"};
    Label end_{*this, "enddate"};
    Key clear_{*this, "Clear", "Clear Dates"};
    Key select_{*this, "Command1", "Select"};
};

} // namespace nb::dates
