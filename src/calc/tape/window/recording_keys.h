#pragma once

#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/window_timer.h"

namespace nb::calc {

class MainWindow;
class Recorder;
class TapeWindow;

/// The main window's recording switch and the key that shows the tape. The tape's window exists,
/// hidden at first, exactly while recording is on.
class RecordingKeys {
public:
    RecordingKeys(MainWindow& window, Recorder& recorder);

private:
    TapeWindow* tapeWindow() const;
    void switchOn();
    void switchOff();
    void stopRecording();
    void showOrHideTape();

    MainWindow& window_;
    Recorder& recorder_;
    CheckBox record_;
    Key show_;
    WindowTimer enabling_;
};

} // namespace nb::calc
