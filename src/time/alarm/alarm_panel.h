#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/layouts.h"
#include "time/alarm/alarm_time.h"
#include "time/alarm/chime_phase.h"

#include <functional>
#include <optional>

namespace nb::time {

/// Where a countdown takes its length from, numbered as the option group shows them.
enum class CountdownSource { Seconds = 1, Difference = 2, Duration = 3, Total = 4 };

/// What the panel reads of the rest of the window.
struct AlarmSources {
    /// The seconds that a source other than Seconds starts from, and its text.
    std::function<qint64(CountdownSource)> seconds;
    std::function<QString(CountdownSource)> text;
    /// The minute of day of Time 1 or Time 2.
    std::function<int(int time)> minuteOfDay;
};

/// The countdown timer and the alarm, and the chimes that follow either. They exclude each other.
class AlarmPanel {
public:
    AlarmPanel(Window& window, AlarmSources sources);

    LayoutItem layout();
    /// Re-evaluates the Start key after a change elsewhere in the window.
    void update();

    /// What scripts do: a countdown of so many seconds, or the alarm at Time 1 or 2.
    void startCountdown(int seconds, bool closeAfter, bool withTicks, std::optional<int> length);
    void armAlarm(int time, bool closeAfter);

private:
    enum class Countdown { Idle, Running, Chiming };
    enum class Alarm { Idle, Armed, Ringing };

    void setUpControls();
    void connect();
    void addScriptMembers();
    CountdownSource source() const { return static_cast<CountdownSource>(source_.chosen()); }
    qint64 startSeconds() const;
    QString sourceName() const;
    QString startToolTip() const;
    QString alarmToolTip() const;
    int alarmTime() const { return alarmChoice_.chosen() == 2 ? 2 : 1; }
    void showAlarmKeyIdle();

    void pressStart();
    void start();
    void countDown();
    void stop();
    void pressAlarm();
    void arm();
    void watch();
    void disarm();
    void ring();
    void chime();
    void beginChimes();
    void stopCountdownChime();
    void stopAlarmChime();
    void endAlarm();

    void showCountdown();
    void restoreWhenMinimized();
    void playRing();
    void openClickSound();
    void play(const QString& path);

    Window& window_;
    AlarmSources sources_;
    Countdown countdown_ = Countdown::Idle;
    Alarm alarm_ = Alarm::Idle;
    qint64 secondsLeft_ = 0;
    int alarmSeconds_[2] = {0, 0};
    AlarmTime ringsAt_;
    std::optional<ChimePhase> phase_;
    bool flashing_ = false;
    bool closeAfter_ = false;
    /// The sound that a tick or a chime plays: the click sound or the ring.
    QString openSound_;

    Label sourceCaption_{window_, "Label45", "Time Source:"};
    OptionGroup source_{window_, "Optiongroup4", {"Secs", "A", "B", "C"}};
    Spinner seconds_{window_, "Spinner7", 0, 9999, "9999"};
    Key start_{window_, "Command2", "Start Countdown Timer"};
    CheckBox ticks_{window_, "Check2", "\"Tick sounds\""};
    Label soundCaption_{window_, "Label51", "Click Sound Select:"};
    DropDown sounds_{window_, "Combo7"};
    Key stopChime_{window_, "Command5", "Stop Chime", "Stop the Timer Chime and Reset Timer"};
    Label countdownText_{window_, "Label30"};

    Label alarmCaption_{window_, "Label31", "Set Alarm for:"};
    OptionGroup alarmChoice_{window_, "Optiongroup3", {"Time 1", "Time 2"}};
    Key alarmKey_{window_, "Command7", "Activate Alarm 1"};
    Panel alarmFrame_{window_, "Shape15"};
    Label alarmTimeText_{window_, "Label46"};
    Label clockText_{window_, "Label32"};
    Label toGo_{window_, "Label33"};
    Label toGoCaption_{window_, "Label34", "Secs to go"};

    CheckBox autoOff_{window_, "Check1", "Chime Auto Off", true};
    Spinner length_{window_, "Spinner3", 2, 60, "99"};
    OptionGroup counts_{window_, "StopChime", {"Secs", "# Chimes"}};
    CheckBox closeOnAutoOff_{window_, "CloseOnChimeOff", "Close on Chime Auto Off"};
    Label chimeText_{window_, "Label48"};

    WindowTimer countdownTimer_{window_, "Timer1", 1000};
    WindowTimer chimeTimer_{window_, "Timer2", 1000};
    WindowTimer alarmTimer_{window_, "Timer3", 500};
};

} // namespace nb::time
