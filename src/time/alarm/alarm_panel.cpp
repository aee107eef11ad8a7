/*
 * Runs a countdown, a clock alarm and the chimes that both end in. The countdown moves from Idle
 * through Running to Chiming and the alarm from Idle through Armed to Ringing, each on a timer of
 * its own; a third timer drives the chimes through phase_, which is set when they begin and
 * cleared when they end. Countdown and alarm shut each other out by disabling the other's key.
 * They share openSound_, the path to play, which holds the click during a countdown with ticks and
 * the ring once the chimes begin.
 */
#include "time/alarm/alarm_panel.h"

#include "lib/text/phrases.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/theme/colors.h"
#include "time/alarm/alarm_settings.h"
#include "time/difference/clock_time.h"

#include <QDir>
#include <QFile>

namespace nb::time {
namespace {

const QColor green{0, 255, 0};
const QColor red{255, 0, 0};
const QColor white{255, 255, 255};
const QColor black{0, 0, 0};
const QColor dark{40, 44, 52};
constexpr int mostSecondsByArrows = 999;
constexpr int shortestChime = 10;
constexpr int warningSeconds = 10;

QString secondsText(qint64 seconds) {
    return QString::number(seconds);
}

} // namespace

AlarmPanel::AlarmPanel(Window& window, AlarmSources sources) : window_(window), sources_(std::move(sources)) {
    // The controls get their starting values before the handlers are connected, so choosing the
    // stored click sound here can't play it. update comes last and sets the Start key from those
    // values.
    setUpControls();
    connect();
    addScriptMembers();
    update();
}

void AlarmPanel::setUpControls() {
    Store& store = window_.context().store;
    // Written before length_ is bound below, so the field starts from 10 rather than 0.
    if (store.get(chimeLength) == 0)
        store.set(chimeLength, shortestChime);
    seconds_.bind(countdownSeconds);
    seconds_.setHighestByArrows(mostSecondsByArrows);
    ticks_.bind(time::ticks);
    length_.bind(chimeLength);
    counts_.bind(chimeCount);
    closeOnAutoOff_.bind(closeOnChimeOff);
    source_.setChosen(static_cast<int>(CountdownSource::Difference));
    seconds_.setEnabled(false);

    Table& chimes = store[chimesTable];
    chimes.open();
    const std::vector<QString> names = chimes.column(chimesTable.name);
    sounds_.setItems(QStringList(names.begin(), names.end()));
    sounds_.setIndex(std::max(1, store.get(clickSound)));

    start_.setColors(green, black);
    showAlarmKeyIdle();
    countdownText_.setReadout(10);
    countdownText_.setFontSize(14);
    toGo_.setReadout(6);
    clockText_.setReadout(8);
    chimeText_.setReadout(4);
    for (Control* hidden : std::initializer_list<Control*>{&countdownText_, &stopChime_, &alarmFrame_,
                                                           &clockText_, &toGo_, &toGoCaption_, &chimeText_})
        hidden->setVisible(false);
    // Hidden readouts keep their room, so the groups don't shift when a countdown or alarm shows
    // them.
    for (Control* kept : std::initializer_list<Control*>{&countdownText_, &stopChime_, &clockText_, &toGo_,
                                                         &toGoCaption_, &chimeText_})
        kept->keepSpaceWhenHidden();
    for (Control* kept : std::initializer_list<Control*>{&alarmFrame_, &soundCaption_, &sounds_})
        kept->keepSpaceWhenHidden();
    Row{alarmTimeText_}.attachTo(alarmFrame_);
}

LayoutItem AlarmPanel::layout() {
    return Row{
        Group{"Countdown Timer",
              Column{
                  Row{sourceCaption_, source_, seconds_, Stretch{}},
                  Row{start_, countdownText_, Stretch{}, stopChime_},
                  Row{ticks_, Stretch{}, soundCaption_, sounds_},
              }},
        Group{"Alarm",
              Column{
                  Row{alarmCaption_, alarmChoice_},
                  Row{alarmKey_, Stretch{}},
                  Row{alarmFrame_, clockText_, toGo_, toGoCaption_, Stretch{}},
              }},
        Group{"Chimes",
              Column{
                  Row{autoOff_, Stretch{}, chimeText_},
                  Row{length_, counts_, Stretch{}},
                  closeOnAutoOff_,
              }},
    };
}

void AlarmPanel::connect() {
    source_.onChange([this] {
        if (countdown_ == Countdown::Idle)
            seconds_.setEnabled(source() == CountdownSource::Seconds);
        update();
    });
    seconds_.onChange([this] { update(); });
    sounds_.onChange([this] {
        // openClickSound turns the chosen row into a path, so it must run before play; the user
        // hears the sound just picked.
        window_.context().store.set(clickSound, sounds_.index());
        openClickSound();
        play(openSound_);
    });
    start_.onClick([this] { pressStart(); });
    start_.setToolTip([this] { return startToolTip(); });
    stopChime_.onClick([this] { stopCountdownChime(); });
    alarmChoice_.onChange([this] { showAlarmKeyIdle(); });
    alarmKey_.onClick([this] { pressAlarm(); });
    alarmKey_.setToolTip([this] { return alarmToolTip(); });
    countdownTimer_.onTick([this] { countDown(); });
    chimeTimer_.onTick([this] { chime(); });
    alarmTimer_.onTick([this] { watch(); });
}

void AlarmPanel::addScriptMembers() {
    window_.addProperty("ntimerstart", [this] { return static_cast<double>(secondsLeft_); });
    window_.addProperty("calarm1", [this] { return alarmSeconds_[0]; });
    window_.addProperty("calarm2", [this] { return alarmSeconds_[1]; });
    window_.addProperty("nchimes", [this] { return phase_ ? phase_->shown() : 0.0; });
    window_.addProperty("nchimecountdown",
                        [this] { return phase_ ? phase_->secondsLeft() : length_.integer(); });
    window_.addProperty(
        "lcloseaftertimer", [this] { return closeAfter_; }, [this](bool close) { closeAfter_ = close; });
}

qint64 AlarmPanel::startSeconds() const {
    if (source() == CountdownSource::Seconds)
        return seconds_.integer();
    return sources_.seconds(source());
}

QString AlarmPanel::sourceName() const {
    return source_.chosenCaption();
}

void AlarmPanel::update() {
    // The one key starts and stops, so it stays on while running. While chiming it is off, since
    // the stop key for the chimes has taken over. When idle it needs more than 0 seconds and an
    // alarm that isn't active.
    switch (countdown_) {
    case Countdown::Running: start_.setEnabled(true); break;
    case Countdown::Chiming: start_.setEnabled(false); break;
    case Countdown::Idle: start_.setEnabled(alarm_ == Alarm::Idle && startSeconds() > 0); break;
    }
}

QString AlarmPanel::startToolTip() const {
    // Tested first, since an active alarm also disables the Start key and would otherwise be
    // reported as a zero time.
    if (alarm_ != Alarm::Idle)
        return "Cannot Activate Countdown Timer when Alarm is active";
    if (countdown_ == Countdown::Running)
        return "Click to stop countdown timer now";
    if (!start_.isEnabled())
        return "Unable to activate timer if selected timer value " + lib::quoted(sourceName()) + " is " +
               lib::quoted("0:00");
    const QString value =
        source() == CountdownSource::Seconds ? secondsText(seconds_.integer()) : sources_.text(source());
    return "Set Countdown Timer " + lib::quoted(sourceName()) + " to " + lib::quoted(value) +
           " and start countdown timer";
}

QString AlarmPanel::alarmToolTip() const {
    if (alarm_ != Alarm::Idle)
        return "Click to deactivate alarm now";
    if (alarmKey_.isEnabled())
        return "Activate Alarm with time " + twentyFourHourText(sources_.minuteOfDay(alarmTime()));
    return "Cannot activate alarm when countdown timer is active";
}

void AlarmPanel::showAlarmKeyIdle() {
    alarmKey_.setCaption("Activate Alarm " + QString::number(alarmTime()));
    alarmKey_.setColors(green, black);
}

// The countdown

void AlarmPanel::pressStart() {
    // startCountdown comes here without a click, so the key's state is checked again to refuse a
    // start with no time or with an alarm active.
    if (!start_.isEnabled())
        return;
    if (countdown_ == Countdown::Running)
        stop();
    else if (countdown_ == Countdown::Idle)
        start();
}

void AlarmPanel::start() {
    secondsLeft_ = startSeconds();
    countdown_ = Countdown::Running;
    countdownText_.setColors(dark, white);
    showCountdown();
    countdownText_.setVisible(true);
    start_.setCaption("Stop Countdown Timer");
    start_.setColors(red, white);
    soundCaption_.setVisible(false);
    sounds_.setVisible(false);
    // Without ticks no click sound is opened, so the box is locked until the countdown ends. With
    // ticks the path is ready, and the box can be cleared and set again as the countdown runs.
    if (ticks_.isChecked())
        openClickSound();
    else
        ticks_.setEnabled(false);
    countdownTimer_.start();
    chimeTimer_.stop();
    alarmKey_.setEnabled(false);
    update();
}

void AlarmPanel::countDown() {
    // One tick takes one second off: from 3 the readout shows 2, 1 and 0, and the chimes begin on
    // the tick that reaches 0.
    --secondsLeft_;
    showCountdown();
    if (ticks_.isChecked())
        play(openSound_);
    if (secondsLeft_ > 0)
        return;
    countdownTimer_.stop();
    countdown_ = Countdown::Chiming;
    start_.setCaption("Start Countdown Timer");
    start_.setColors(green, black);
    stopChime_.setVisible(true);
    countdownText_.setColors(red, white);
    beginChimes();
    update();
}

void AlarmPanel::stop() {
    window_.context().desktop.sound.stop();
    openSound_.clear();
    countdown_ = Countdown::Idle;
    start_.setCaption("Start Countdown Timer");
    start_.setColors(green, black);
    countdownTimer_.stop();
    alarmKey_.setEnabled(true);
    countdownText_.setVisible(false);
    soundCaption_.setVisible(true);
    sounds_.setVisible(true);
    ticks_.setEnabled(true);
    update();
}

void AlarmPanel::showCountdown() {
    countdownText_.setCaption(hoursMinutesSeconds(secondsLeft_));
}

void AlarmPanel::startCountdown(int seconds, bool closeAfter, bool withTicks, std::optional<int> length) {
    closeAfter_ = closeAfter;
    source_.setChosen(static_cast<int>(CountdownSource::Seconds));
    seconds_.setEnabled(countdown_ == Countdown::Idle);
    seconds_.setNumber(seconds);
    ticks_.setChecked(withTicks);
    if (length)
        length_.setNumber(*length);
    // Must come before pressStart, which obeys the key's state: for an idle countdown, update
    // turns the key on when the number is above 0 and leaves it off while an alarm is active.
    update();
    pressStart();
}

// The alarm

void AlarmPanel::pressAlarm() {
    if (!alarmKey_.isEnabled())
        return;
    switch (alarm_) {
    case Alarm::Idle: arm(); break;
    case Alarm::Armed: disarm(); break;
    case Alarm::Ringing: endAlarm(); break;
    }
}

void AlarmPanel::armAlarm(int time, bool closeAfter) {
    closeAfter_ = closeAfter;
    alarmChoice_.setChosen(time == 2 ? 2 : 1);
    // A ringing alarm is ended first, which puts the alarm and its controls back to idle; an armed
    // one is simply armed again with the new time.
    if (alarm_ == Alarm::Ringing)
        endAlarm();
    if (alarmKey_.isEnabled())
        arm();
}

void AlarmPanel::arm() {
    alarm_ = Alarm::Armed;
    alarmChoice_.setEnabled(false);
    alarmKey_.setCaption("Deativate Alarm " + QString::number(alarmTime()));
    alarmKey_.setColors(red, white);
    // Both times are kept, though one is used, since calarm1 and calarm2 report them. They are
    // seconds after midnight: 07:30 is minute 450, thus 27000.
    for (int time : {1, 2})
        alarmSeconds_[time - 1] = 60 * sources_.minuteOfDay(time);
    const QDateTime now = window_.context().desktop.clock.now();
    ringsAt_ = alarmFor(now, alarmSeconds_[alarmTime() - 1]);
    alarmTimeText_.setCaption(QTime(0, 0).addSecs(ringsAt_.secondOfDay).toString("HH:mm"));
    alarmFrame_.setVisible(true);
    alarmTimeText_.setVisible(true);
    for (Label* label : {&clockText_, &toGo_, &toGoCaption_})
        label->setVisible(true);
    clockText_.setColors({}, {});
    toGo_.setColors({}, {});
    // The timer starts before watch is called, because watch may ring at once and ring stops the
    // timer; the other way round it would go on running.
    alarmTimer_.start();
    update();
    watch();
}

void AlarmPanel::watch() {
    const QDateTime now = window_.context().desktop.clock.now();
    clockText_.setCaption(now.time().toString("HH:mm:ss"));
    // A tick that comes late still rings, and so does one after the clock has jumped over the
    // alarm's time: the alarm sounds at the first tick at or after its time.
    const qint64 toGo = secondsToAlarm(now, ringsAt_);
    // On a late tick toGo may be below 0, but the readout stops at 0. From ten seconds before the
    // alarm it is shown in red.
    toGo_.setCaption(secondsText(std::max<qint64>(0, toGo)));
    if (toGo <= warningSeconds)
        toGo_.setColors(red, white);
    if (toGo <= 0)
        ring();
}

void AlarmPanel::ring() {
    // Set before the chimes begin, since chime reads it to flash the alarm's clock too and to end
    // the alarm rather than the countdown.
    alarm_ = Alarm::Ringing;
    alarmKey_.setCaption("Stop Chime");
    alarmKey_.setColors(red, white);
    alarmTimer_.stop();
    clockText_.setColors(dark, white);
    beginChimes();
}

void AlarmPanel::disarm() {
    alarm_ = Alarm::Idle;
    alarmChoice_.setEnabled(true);
    showAlarmKeyIdle();
    alarmTimer_.stop();
    stopAlarmChime();
    update();
}

void AlarmPanel::endAlarm() {
    // This turns the alarm key on and hides the countdown's readout, but its own update still sees
    // the alarm as ringing and keeps Start off. So update runs again below, once alarm_ is idle.
    stopCountdownChime();
    stopAlarmChime();
    alarm_ = Alarm::Idle;
    showAlarmKeyIdle();
    alarmChoice_.setEnabled(true);
    update();
}

// The chimes

void AlarmPanel::beginChimes() {
    // A new phase takes the length, count and auto-off as they are set now; changes made during
    // the chimes wait for the next ring.
    phase_.emplace(length_.integer(), static_cast<ChimeCount>(counts_.chosen()), autoOff_.isChecked());
    chimeText_.setCaption(chimeDisplay(phase_->shown()));
    chimeText_.setVisible(autoOff_.isChecked());
    flashing_ = false;
    restoreWhenMinimized();
    playRing();
    chimeTimer_.start();
}

void AlarmPanel::chime() {
    // beginChimes sets this to false, so the first tick shows the countdown in white and the
    // alarm's clock in red, and each later tick swaps them.
    flashing_ = !flashing_;
    const QColor first = flashing_ ? white : red;
    const QColor second = flashing_ ? red : white;
    countdownText_.setColors(first, colors::readableOn(first));
    if (alarm_ == Alarm::Ringing) {
        clockText_.setColors(second, colors::readableOn(second));
        toGo_.setColors(second, colors::readableOn(second));
    }
    if (!phase_)
        return;
    const ChimePhase::Step step = phase_->tick();
    if (step == ChimePhase::Step::Quiet)
        return;
    chimeText_.setCaption(chimeDisplay(phase_->shown()));
    if (step == ChimePhase::Step::RingAgain) {
        play(openSound_);
        return;
    }
    // A step that is neither quiet nor another ring ends the chimes. endAlarm stops the
    // countdown's side as well, so one call is enough.
    if (alarm_ == Alarm::Ringing)
        endAlarm();
    else
        stopCountdownChime();
    // The window closes only when the chimes run out by themselves; stopping them by key doesn't
    // come through here.
    if (closeAfter_ || closeOnAutoOff_.isChecked())
        window_.close();
}

void AlarmPanel::stopCountdownChime() {
    window_.context().desktop.sound.stop();
    countdown_ = Countdown::Idle;
    stopChime_.setVisible(false);
    countdownText_.setVisible(false);
    countdownText_.setColors(dark, white);
    alarmKey_.setEnabled(true);
    chimeTimer_.stop();
    phase_.reset();
    chimeText_.setVisible(false);
    ticks_.setEnabled(true);
    soundCaption_.setVisible(true);
    sounds_.setVisible(true);
    update();
}

void AlarmPanel::stopAlarmChime() {
    window_.context().desktop.sound.stop();
    ticks_.setEnabled(true);
    for (Label* label : {&clockText_, &toGo_}) {
        label->setVisible(false);
        label->setColors({}, {});
    }
    toGoCaption_.setVisible(false);
    alarmFrame_.setVisible(false);
    alarmTimeText_.setVisible(false);
    chimeTimer_.stop();
    phase_.reset();
    chimeText_.setVisible(false);
}

void AlarmPanel::restoreWhenMinimized() {
    // A hidden window is left alone; only a visible one that is minimized comes up for the chimes.
    if (window_.isVisible() && window_.state() == WindowState::Minimized)
        window_.setState(WindowState::Normal);
}

// Sounds

void AlarmPanel::playRing() {
    const QString own = QDir(window_.context().desktop.folders.working).filePath(ringFile);
    openSound_ = QFile::exists(own) ? own : QString(shippedRing);
    play(openSound_);
}

void AlarmPanel::openClickSound() {
    Table& chimes = window_.context().store[chimesTable];
    const int row = std::max(1, sounds_.index());
    // Cleared first, so a missing row or a name found in neither place leaves no path, and play
    // stays silent instead of repeating the last sound.
    openSound_.clear();
    if (!chimes.has(row))
        return;
    const QString name = chimes.at(row)[chimesTable.file].trimmed();
    const QString own = QDir(window_.context().desktop.folders.working).filePath(name);
    if (QFile::exists(own))
        openSound_ = own;
    else if (QFile::exists(shippedSounds + name))
        openSound_ = shippedSounds + name;
}

void AlarmPanel::play(const QString& path) {
    if (path.isEmpty())
        return;
    // Opened only to see that it can be read; the file closes at the end of this if, before the
    // sound is played.
    if (QFile file(path); !file.open(QIODevice::ReadOnly)) {
        window_.context().prompts.notice("Problem playing chime", 5);
        return;
    }
    window_.context().desktop.sound.play(path);
}

} // namespace nb::time
