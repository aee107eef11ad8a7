#include "puzzles/aphorisms/aphorism_window.h"

#include "platform/core/number_text.h"
#include "platform/desktop/desktop.h"
#include "platform/output/reports/reports.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/help/help_window.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::puzzles {
namespace {

constexpr int msPerSecond = 1000;
constexpr int textColumns = 60;
constexpr int textLines = 6;
/// The companion program's calendar, which lists the windows that are open beside it.
constexpr const char* companionCalendar = "oFC";

} // namespace

AphorismWindow::AphorismWindow(Context& context, const Arguments& arguments)
    : Window(context, "Aphorism Dispay Screen") {
    setName("APHORISMS");
    setFrame(Frame::NoMaximize);
    layOut();
    describeKeys();
    connectKeys();
    start(arguments);
    onClose([this] { closing(); });
}

void AphorismWindow::layOut() {
    Column{
        Grow{text_},
        Row{cycle_, "Interval in Sec", interval_, countdownLabel_, Stretch{}, previous_, next_, print_},
        Row{newOrSave_, cancel_, Stretch{}},
    }
        .attachTo(*this);
    text_.setWordWrap(true);
    text_.setHeightInLines(textLines);
    text_.setMinimumSize(textColumns * text_.widget()->fontMetrics().averageCharWidth(), 0);
    text_.setFontSize(13);
    countdownLabel_.setReadout(3);
    countdownLabel_.keepSpaceWhenHidden();
    print_.setIcon(":/icons/print.svg");
}

void AphorismWindow::describeKeys() {
    interval_.setToolTip("Set length of aphorism display cycle in seconds");
    cycle_.setToolTip([this] {
        return cycle_.caption() == "Start Cycle"
                   ? "Start Automatic Aphorism Display " + shortestText(interval()) + " Second Cycle"
                   : QString("Stop Automatic Aphorism Display Cycle");
    });
    newOrSave_.setToolTip([this] {
        return newOrSave_.caption() == "New" ? "Click to Enter a new aphorism of your own"
                                             : "Click to Save a newly entered aphorism";
    });
}

void AphorismWindow::connectKeys() {
    cycle_.onClick([this] { setCycling(!cycling_); });
    next_.onClick([this] { step(order_.after(current_)); });
    previous_.onClick([this] { step(order_.before(current_)); });
    interval_.onChange([this] { intervalChanged(); });
    text_.onChange([this] { textEdited(); });
    newOrSave_.onClick([this] { saveOrNew(); });
    cancel_.onClick([this] { cancel(); });
    print_.onClick([this] { output::printReport(context(), "WiseQuotes", {.table = &sayings()}); });
    cycleTimer_.onTick([this] { cycleTick(); });
    countdownTimer_.onTick([this] {
        --countdown_;
        showCountdown();
    });
    onKey([this](const KeyStroke& stroke) {
        if (stroke.code != keycode::f1)
            return false;
        showHelp(context(), "puzzles", "Aphorisms");
        return true;
    });
}

void AphorismWindow::start(const Arguments& arguments) {
    Store& store = context().store;
    sayings().open();
    shuffle(sayings());
    order_.update();
    current_ = order_.startAfter(store.get(lastSaying));

    interval_.bind(intervalShown);
    const Value& given = conversion::valueAt(arguments, 1);
    interval_.setValue(given.isNumber() ? given.number() : store.get(cycleSeconds));
    countdown_ = interval();
    newOrSave_.setVisible(false);
    cancel_.setVisible(false);
    setCycling(false);
    showSaying();
    cycle_.setFocus();
    if (conversion::valueAt(arguments, 0) == Value(true))
        setCycling(true);
}

void AphorismWindow::closing() {
    Store& store = context().store;
    store.set(lastSaying, current_);
    store.set(cycleSeconds, interval_.number());
    sayings().close();
    if (Window* calendar = context().windows.find(companionCalendar))
        callMethod(*calendar, "ReleWindowItem", {Value(QString("APHORISMS"))});
}

Table& AphorismWindow::sayings() const {
    return context().store[sayingTable];
}

QString AphorismWindow::storedSaying() const {
    return current_ > 0 ? sayings().at(current_)[sayingTable.saying] : QString();
}

int AphorismWindow::interval() const {
    return static_cast<int>(interval_.number());
}

void AphorismWindow::showSaying() {
    text_.setText(storedSaying());
}

void AphorismWindow::showCountdown() {
    countdownLabel_.setCaption(QString::number(countdown_));
}

void AphorismWindow::restartTimers() {
    cycleTimer_.start(interval() * msPerSecond);
    countdownTimer_.start();
}

void AphorismWindow::step(int record) {
    cycleTimer_.stop();
    countdownTimer_.stop();
    current_ = record;
    showSaying();
    countdown_ = interval();
    if (cycling_)
        resume();
}

void AphorismWindow::setCycling(bool on) {
    cycling_ = on;
    countdownLabel_.setVisible(on);
    if (on) {
        resume();
    } else {
        cycleTimer_.stop();
        countdownTimer_.stop();
    }
    cycle_.setCaption(on ? "Stop Cycle" : "Start Cycle");
    cycle_.setBackColor(on ? colors::red : colors::green);
}

void AphorismWindow::pause() {
    cycleTimer_.stop();
    countdownTimer_.stop();
}

void AphorismWindow::resume() {
    countdown_ = interval();
    showCountdown();
    restartTimers();
}

void AphorismWindow::cycleTick() {
    current_ = order_.after(current_);
    showSaying();
    countdown_ = interval();
    showCountdown();
    countdownTimer_.start();
}

void AphorismWindow::intervalChanged() {
    const bool wasRunning = cycleTimer_.isRunning();
    cycleTimer_.setInterval(interval() * msPerSecond);
    countdown_ = interval();
    if (wasRunning) {
        showCountdown();
        restartTimers();
    }
}

} // namespace nb::puzzles
