/*
 * Ties the recording check box to the life of the tape window. Ticking begins a new tape and opens
 * the window, unticking closes it, and closing the window by another way also ends in
 * stopRecording. The show key's caption doubles as the record of whether the tape is showing.
 */
#include "calc/tape/window/recording_keys.h"

#include "calc/tape/recorder.h"
#include "calc/tape/window/tape_window.h"
#include "calc/window/main_window.h"
#include "platform/desktop/desktop.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::calc {
namespace {

constexpr const char* showCaption = "Show Papertape";
constexpr const char* hideCaption = "Hide Papertape";
constexpr int enablingMilliseconds = 500;
constexpr int showKeyDigits = 16;

} // namespace

RecordingKeys::RecordingKeys(MainWindow& window, Recorder& recorder)
    : window_(window),
      recorder_(recorder),
      record_(window, "Check9", "Save to Papertape"),
      show_(window, "Command54", showCaption),
      enabling_(window, "Timer6", enablingMilliseconds, WindowTimer::Ticks::Once) {
    window.addAt(Slot::Tape, Row{record_, Stretch{}, show_});
    show_.setWidthInDigits(showKeyDigits);
    show_.setEnabled(false);

    record_.onClick([this] { record_.isChecked() ? switchOn() : switchOff(); });
    show_.onClick([this] { showOrHideTape(); });
    enabling_.onTick([this] { show_.setEnabled(true); });

    WindowRegistry& windows = window.context().windows;
    window.keep(windows.closed.connect([this](Window& closed) {
        // The signal reports other windows too, so the module name is checked.
        if (closed.module() == TapeWindow::moduleName)
            stopRecording();
    }));
    window.onClose([&windows] { windows.close(TapeWindow::moduleName); });
}

TapeWindow* RecordingKeys::tapeWindow() const {
    return window_.context().windows.find<TapeWindow>(TapeWindow::moduleName);
}

void RecordingKeys::switchOn() {
    Context& context = window_.context();
    // A script may press the ticked box again, which begins another tape.
    context.windows.close(TapeWindow::moduleName);
    // Closing an open tape window runs stopRecording, which unticks the box, so it is ticked again
    // here.
    record_.setChecked(true);

    // The tape is begun before the window opens, so the window does not start on the old lines.
    recorder_.tape().begin(context.desktop.clock.now());
    recorder_.isRecording = true;
    context.windows.open(TapeWindow::moduleName, {false});
    show_.setCaption(showCaption);
    show_.setEnabled(true);
    enabling_.start();
}

// The caption is set last because stopRecording puts the show caption back.
void RecordingKeys::switchOff() {
    window_.context().windows.close(TapeWindow::moduleName);
    stopRecording();
    show_.setCaption("Papertape Off");
}

void RecordingKeys::stopRecording() {
    recorder_.isRecording = false;
    recorder_.tape().table().close();
    record_.setChecked(false);
    record_.setEnabled(true);
    // A tick still due from switchOn would otherwise enable the key after recording has ended.
    enabling_.stop();
    show_.setCaption(showCaption);
    show_.setForeColor(colors::blue);
    show_.setEnabled(false);
}

void RecordingKeys::showOrHideTape() {
    TapeWindow* tape = tapeWindow();
    if (tape == nullptr)
        return;
    // The show caption means that the tape is hidden now and this press shows it. Changing a
    // caption elsewhere therefore changes what the key does next.
    const bool showing = show_.caption() == showCaption;
    show_.setCaption(showing ? hideCaption : showCaption);
    show_.setForeColor(showing ? colors::red : colors::black);
    if (showing) {
        tape->present();
        window_.dockCompanions();
    } else {
        tape->hide();
    }
}

} // namespace nb::calc
