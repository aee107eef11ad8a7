#pragma once

#include "platform/ui/controls.h"
#include "puzzles/aphorisms/sayings.h"

namespace nb::puzzles {

/// Shows one saying at a time in a fixed shuffled order, steps through them by hand or by a timer
/// with a visible count-down, and lets the user change a saying or add one.
class AphorismWindow : public Window {
public:
    static constexpr const char* module = "cycle";
    static constexpr const char* published = "oCycleF";

    /// Takes whether to start the cycle at once, and the seconds between sayings.
    AphorismWindow(Context& context, const Arguments& arguments);

private:
    void layOut();
    void describeKeys();
    void connectKeys();
    void start(const Arguments& arguments);
    void closing();

    Table& sayings() const;
    QString storedSaying() const;
    int interval() const;
    void showSaying();
    void showCountdown();
    void restartTimers();
    void step(int record);
    void setCycling(bool on);
    void pause();
    void resume();
    void cycleTick();
    void intervalChanged();

    void textEdited();
    void setCommandsEnabled(bool enabled);
    void showRememberedLook();
    void saveOrNew();
    void save();
    void startNew();
    void cancel();

    SayingOrder order_{sayings()};
    int current_ = 0;
    bool cycling_ = false;
    int countdown_ = 0;
    bool entering_ = false;
    /// Whether the New/Save key was last left reading "Save", with "Cancel" shown.
    bool lookIsSave_ = false;

    EditBox text_{*this, "Edit1"};
    Key cycle_{*this, "Command1", "Start Cycle"};
    Spinner interval_{*this, "Spinner1", 1, 15, "99"};
    Label countdownLabel_{*this, "Label1"};
    Key next_{*this, "Command2", "+", "Next Aphorism"};
    Key previous_{*this, "Command3", "-", "Previous Aphorism"};
    Key newOrSave_{*this, "Command4", "New"};
    Key cancel_{*this, "Command5", "Cancel", "Cancel Entry of new aphorism"};
    Key print_{*this, "Command6", {}, "Print all Aphorisms"};
    WindowTimer cycleTimer_{*this, "Timer1"};
    WindowTimer countdownTimer_{*this, "Timer2", 1000};
};

} // namespace nb::puzzles
