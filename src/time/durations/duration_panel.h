#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"
#include "time/durations/stored_durations.h"

#include <optional>

namespace nb::time {

/// How the duration of a calculator behaves.
enum class DurationStyle {
    /// Hours up to 200 stay hours; texts name hours and minutes.
    Hours,
    /// More than 23 hours roll into days unless the user inhibits it; the arrows run past the ends
    /// of the hours and minutes; texts name days, hours and minutes.
    RollingIntoDays,
};

/// The duration B of days, hours and minutes, with the list of stored durations behind it.
class DurationPanel {
public:
    DurationPanel(Window& window, StoredDurations& stored, DurationStyle style = DurationStyle::Hours);

    LayoutItem entryLayout();
    LayoutItem listLayout();

    Duration duration() const;
    /// Shows a duration and re-evaluates everything that depends on it.
    void set(const Duration& duration);
    /// Sets the hours and minutes and keeps the days; hours may roll into days.
    void setClock(qint64 hours, int minutes);
    /// What the running total's Transfer puts in: the days stay, or start again from 0.
    void takeTotal(qint64 hours, int minutes);
    /// B as its texts show it: "h:mm" or "d:h:mm".
    QString text() const;
    /// B in minutes as the running total takes it.
    qint64 totalMinutes() const;
    /// Runs after every change of the duration.
    void onChange(Action handler) { changed_ = std::move(handler); }
    /// What the window does as it opens: the list in the order of saving, and one Recall. With days,
    /// the first duration is current before that Recall.
    void open();
    /// Finds the duration in the list again and sets the keys by it.
    void update();

private:
    /// Carries whole days out of the hours and the arrows' end points into the next field.
    void rollOver();
    bool rolls() const {
        return style_ == DurationStyle::RollingIntoDays && !(inhibit_ && inhibit_->isChecked());
    }
    void refreshKeys();
    void connectEntry();
    void connectList();
    void setToolTips();
    void changed();
    void save();
    void recall();
    void remove();
    void clearAll();
    void putInOrder();
    void endFeedback();
    void showFeedback(Key& key, const QString& caption);

    Window& window_;
    DurationStyle style_;
    StoredDurations& stored_;
    Action changed_;
    bool clearedAll_ = false;

    Spinner days_{window_, "Spinner6", 0, 720, "999"};
    Spinner hours_{window_, "Spinner1", 0, 200, "999"};
    Spinner minutes_{window_, "Spinner2", 0, 59, "99"};
    Key clearClock_{window_, "Command15", "Clr", "Set Hrs:Min to \"0:00\""};
    Key clearDays_{window_, "Command26", "Clr", "Set Days to \"0\""};
    std::optional<CheckBox> inhibit_;

    Key save_{window_, "Command11", "Save"};
    Key recall_{window_, "Command12", "Recall",
                "Click to cycle through previously saved times to add or subtract"};
    Key delete_{window_, "Command14", "Delete Time"};
    Key clear_{window_, "Command13", "Clear All Stored Times"};
    Key order_{window_, "Command16", "Order"};
    Label counter_{window_, "Label38"};
    WindowTimer feedback_{window_, "Timer4", 1500, WindowTimer::Ticks::Once};
};

} // namespace nb::time
