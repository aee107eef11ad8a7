#pragma once

#include "time/alarm/alarm_panel.h"
#include "time/difference/time_entry.h"
#include "time/difference/total_panel.h"
#include "time/durations/duration_panel.h"
#include "tools/tool_window.h"

namespace nb::time {

/// The time difference calculator: two times of day and their difference A, a duration B that
/// moves one to the other, a running total C, and the countdown and alarm. Its one argument says
/// whether it opens hidden, as scripts open it for a countdown in the background.
class TimeCalcWindow : public tools::ToolWindow {
public:
    TimeCalcWindow(const tools::Suite& suite, const std::shared_ptr<StoredDurations>& stored,
                   const Arguments& arguments);

    AlarmPanel& alarm() { return alarm_; }
    /// B's minutes become `minutes` (its days and hours stay), and then Time 2 becomes Time 1 plus
    /// B, or Time 1 becomes Time 2 less B. Gives the time that moved, as HHMM.
    QString moveByMinutes(int minutes, bool subtract);

private:
    void connectTimes();
    void connectTransfers();
    void connectClockKeys();
    void addScriptMembers();
    LayoutItem layout();

    /// A in minutes, 0 to 1439.
    int difference() const { return difference_; }
    QString differenceText() const { return differenceLabel_.caption(); }
    void timesChanged();
    void durationChanged();
    void swapTimes();
    void add();
    void subtract();
    void showDays(Label& shown, qint64 days);
    void pressClockKey();
    QString clockTip() const;

    int difference_ = 0;
    std::shared_ptr<StoredDurations> stored_;

    TimeEntry time1_{
        *this, {"Time 1", "Combo1", "Combo2", "Combo3", "Optiongroup1", "Spinner4", "Command4", "Label27"}};
    TimeEntry time2_{
        *this, {"Time 2", "Combo4", "Combo5", "Combo6", "Optiongroup2", "Spinner5", "Command6", "Label28"}};
    Key swap_{*this, "Swap", "<-Swap->", "Swap Time 1 and Time 2 "};
    Label differenceLabel_{*this, "Label29"};
    Label carried_{*this, "Label37"};
    Label borrowed_{*this, "Label41"};
    Key add_{*this, "Command9", "Add"};
    Key subtract_{*this, "Command10", "Subtract"};
    DurationPanel duration_;
    TotalPanel total_{
        *this, duration_, {[this] { return qint64{difference_}; }, [this] { return differenceText(); }}};

    Key toCalculator_{*this, "Command1", ">> Calc"};
    Key toMemory_{*this, "Command27", ">> Mem"};
    Key fromCalculator_{*this, "Command23", "<< Calc"};
    Key clock_{*this, "Command24", "Disp Clock"};
    Key closeClock_{*this, "Command25", "X", "Close Analog Clock"};

    AlarmPanel alarm_;
};

} // namespace nb::time
