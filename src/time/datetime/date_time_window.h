#pragma once

#include "time/datetime/date_time_entry.h"
#include "time/datetime/difference_texts.h"
#include "time/difference/total_panel.h"
#include "time/durations/duration_panel.h"
#include "tools/tool_window.h"

namespace nb::time {

/// The date-time difference calculator: the signed difference between two date-times in four forms,
/// a duration B that moves one to the other, a running total C, and the logging of the interval.
/// Its one argument says whether it opens hidden.
class DateTimeWindow : public tools::ToolWindow {
public:
    static constexpr const char* moduleName = "datetimecalc";
    static constexpr const char* publishedName = "oDateTimeCalc";

    DateTimeWindow(const tools::Suite& suite, const std::shared_ptr<StoredDurations>& stored,
                   const Arguments& arguments);

private:
    /// What else a recompute does: bring the fields of Time 1 or Time 2 in line with its date-time.
    enum class Follow { None = 0, First = 1, Second = 2 };

    void connect();
    void connectTransfers();
    void connectLog();
    void addScriptMembers();
    LayoutItem layout();

    void recompute(Follow follow = Follow::None);
    void colorDisplays();
    void enableMoves();
    void swap();
    void add();
    void subtract();
    void logTimes();
    void openTimeLog();

    DifferenceTexts difference_;
    std::shared_ptr<StoredDurations> stored_;
    bool holdsFields_ = false;

    DateTimeEntry first_;
    DateTimeEntry second_;
    Key swap_{*this, "Swap", "<-Swap->", "Swap Datetime 1 and Datetime 2 "};
    Key calculate_{*this, "Command3", "Calc Difference"};
    Label seconds_{*this, "Seconds"};
    Label minutes_{*this, "Minutes"};
    Label hoursMinutes_{*this, "Label29"};
    Label daysHoursMinutes_{*this, "Label8"};

    Key toCalculator_{*this, "Command1", ">> Calc"};
    Key toMemory_{*this, "Command29", ">> Mem"};
    Key logTime_{*this, "LogTime", "Log Times"};
    Key openLog_{*this, "OpenTimeLog", "Open Time Log"};
    Key closeLog_{*this, "CloseTimeLog", "X", "Close Time Log Window"};

    Key add_{*this, "Command9", "Add"};
    Key subtract_{*this, "Command10", "Subtract"};
    Key fromCalculator_{*this, "Command23", "<< Calc"};
    DurationPanel duration_;
    TotalPanel total_;
};

} // namespace nb::time
