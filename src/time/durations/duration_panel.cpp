/*
 * Edits a duration in three spinners and works the keys of the stored list around it. A change of
 * a spinner goes through changed(), which settles the fields, looks the result up in the list,
 * sets the keys and then runs the window's handler. Recall takes a shorter way without the lookup,
 * so that the list keeps its place. The list object is shared between calculators, so open()
 * resets it first and then follows its table, and the keys stay right when the other window saves
 * or deletes.
 */
#include "time/durations/duration_panel.h"

#include "lib/text/phrases.h"
#include "platform/tables/store.h"
#include "time/durations/saved_times.h"

namespace nb::time {
namespace {

const QColor keyBack{255, 0, 0};
const QColor keyText{0, 0, 0};
const QColor actedBack{0, 0, 0};
const QColor actedText{255, 255, 255};

} // namespace

DurationPanel::DurationPanel(Window& window, StoredDurations& stored, DurationStyle style)
    : window_(window), style_(style), stored_(stored) {
    if (style_ == DurationStyle::RollingIntoDays) {
        inhibit_.emplace(window_, "Check1", "Inhibit hour to day rollover");
        inhibit_->onChange([this] { changed(); });
        // One step beyond each end lets an arrow reach a value that rollOver() turns into a carry
        // or a borrow. At 1:00 the minutes can go to -1, which becomes 0:59.
        hours_.setRange(-1, 200);
        minutes_.setRange(-1, 60);
        save_.setCaption("Save ");
        recall_.setToolTip("Cycle through previously saved times for \"B\" and recall");
    }
    for (Key* key : {&delete_, &clear_})
        key->setColors(keyBack, keyText);
    counter_.setReadout(5);
    window_.addProperty("lorderset", [this] { return stored_.isAscending(); });
    window_.addProperty("ldeleteall", [this] { return clearedAll_; });
    // The re-evaluations after a change of B, by the names that the window's steps have.
    window_.addMethod("checkdeletetime()", [this] { update(); });
    window_.addMethod("checksavetime()", [this] { refreshKeys(); });
    window_.addMethod("updatestorecount()", [this] { refreshKeys(); });
    connectEntry();
    connectList();
    setToolTips();
}

LayoutItem DurationPanel::entryLayout() {
    Grid grid{
        {"Days", "Hrs", "Min"},
        {days_, hours_, minutes_},
        {clearDays_, Span{clearClock_, 2}},
    };
    if (inhibit_)
        grid.addRow({Span{*inhibit_, 3}});
    return grid;
}

LayoutItem DurationPanel::listLayout() {
    return Column{
        Row{save_, recall_, counter_},
        Row{delete_, order_},
        clear_,
    };
}

Duration DurationPanel::duration() const {
    return {days_.integer(), hours_.integer(), minutes_.integer()};
}

void DurationPanel::set(const Duration& duration) {
    days_.setNumber(duration.days);
    hours_.setNumber(duration.hours);
    minutes_.setNumber(duration.minutes);
    changed();
}

QString DurationPanel::text() const {
    return style_ == DurationStyle::Hours ? duration().hoursText() : duration().daysText();
}

qint64 DurationPanel::totalMinutes() const {
    const Duration shown = duration();
    return style_ == DurationStyle::Hours ? shown.clockMinutes() : shown.totalSeconds() / 60;
}

void DurationPanel::setClock(qint64 hours, int minutes) {
    hours_.setNumber(static_cast<double>(hours));
    minutes_.setNumber(minutes);
    changed();
}

void DurationPanel::takeTotal(qint64 hours, int minutes) {
    // setClock() keeps the days and adds to them what rolls over, so the days have to be 0 first.
    // A total of 50:00 over 3 shown days would otherwise give 5 days 2:00 and not 2 days 2:00.
    if (style_ == DurationStyle::RollingIntoDays)
        days_.setNumber(0);
    setClock(hours, minutes);
}

void DurationPanel::connectEntry() {
    for (Spinner* spinner : {&days_, &hours_, &minutes_})
        spinner->onChange([this] { changed(); });
    clearClock_.onClick([this] { setClock(0, 0); });
    clearDays_.onClick([this] {
        days_.setNumber(0);
        changed();
    });
}

void DurationPanel::connectList() {
    save_.onClick([this] { save(); });
    recall_.onClick([this] { recall(); });
    delete_.onClick([this] { remove(); });
    clear_.onClick([this] { clearAll(); });
    order_.onClick([this] { putInOrder(); });
    feedback_.onTick([this] { endFeedback(); });
}

void DurationPanel::setToolTips() {
    save_.setToolTip([this] {
        return save_.isEnabled() ? "Save " + text() + " to stored times list" : text() + " Already Saved";
    });
    delete_.setToolTip([this] {
        return delete_.isEnabled()
                   ? "Delete stored time " + lib::quoted(text())
                   : QString("Cannot Delete stored time unless displayed and previously stored");
    });
    clear_.setToolTip([this] {
        return clear_.isEnabled() ? "Click to clear all stored time entries" : "No stored entries to delete";
    });
    order_.setToolTip([this] {
        return stored_.isAscending() ? "Times are in order" : "Put stored times in ascending order";
    });
    // The date-time calculator's keys keep the tooltips they were given.
    if (style_ == DurationStyle::RollingIntoDays) {
        delete_.setToolTip("Delete time if stored time displayed");
        clear_.setToolTip("Click to clear all add/subtract times previously saved");
    }
}

void DurationPanel::rollOver() {
    if (style_ != DurationStyle::RollingIntoDays)
        return;
    // Works on copies, minutes before hours, because a carry or borrow of the minutes can push the
    // hours out of range in turn: one day, 0 hours and -1 minutes become 59 minutes and -1 hours,
    // and then 0 days 23:59 when days roll.
    int days = days_.integer();
    int hours = hours_.integer();
    int minutes = minutes_.integer();
    if (minutes < 0) {
        // Minutes can borrow only when hours or days are left; at 0:00 without days they stop at
        // 0. Both tests need the hours as they were, so the minutes are set before the hours are
        // lowered.
        minutes = hours > 0 || days > 0 ? 59 : 0;
        hours -= hours > 0 || days > 0 ? 1 : 0;
    } else if (minutes >= 60) {
        hours += minutes / 60;
        minutes %= 60;
    }
    if (hours < 0) {
        const bool borrows = rolls() && days > 0;
        hours = borrows ? 23 : 0;
        days -= borrows ? 1 : 0;
    }
    // Repeats for more than one day: 50 hours become 2 days and 2 hours. With the rollover
    // inhibited the 50 hours stay.
    while (rolls() && hours > 23) {
        hours -= 24;
        ++days;
    }
    days_.setNumber(days);
    hours_.setNumber(hours);
    minutes_.setNumber(minutes);
}

void DurationPanel::changed() {
    // Rolls over before the lookup, so that the list is searched for the duration as it finally
    // stands.
    rollOver();
    update();
    if (changed_)
        changed_();
}

void DurationPanel::update() {
    // The current entry is settled before the keys are, since the counter shows its number.
    stored_.follow(duration());
    refreshKeys();
}

void DurationPanel::refreshKeys() {
    // Reads the list without moving its current entry, so it can run at any time, also when the
    // table changes elsewhere. Save is enabled for exactly those durations that the list would
    // accept: not zero and not stored yet.
    const Duration shown = duration();
    const bool isStored = stored_.contains(shown);
    save_.setEnabled(!shown.isZero() && !isStored);
    delete_.setEnabled(isStored);
    recall_.setEnabled(!stored_.isEmpty());
    clear_.setEnabled(!stored_.isEmpty());
    order_.setEnabled(stored_.count() > 1 && !stored_.isAscending());
    clearClock_.setEnabled(shown.hours != 0 || shown.minutes != 0);
    clearDays_.setEnabled(shown.days != 0);
    counter_.setCaption(stored_.counter());
}

void DurationPanel::open() {
    stored_.startAgain();
    // Recall moves on from the current entry, so with three stored durations this style opens on
    // the second, and with a single one it wraps round to that one. The hours style has none
    // current and opens on the first.
    if (style_ == DurationStyle::RollingIntoDays)
        stored_.makeFirstCurrent();
    if (!stored_.isEmpty())
        recall();
    refreshKeys();
    // The other calculator's keys follow what this one does to the list.
    window_.keep(stored_.table().changed.connect([this] { refreshKeys(); }));
}

void DurationPanel::save() {
    // A refused duration needs no branch of its own: update() makes an equal entry current, or
    // none for zero.
    stored_.save(duration());
    update();
}

void DurationPanel::recall() {
    // Sets the fields without changed(), whose lookup could lose the place. An entry of 30:00
    // without days is shown as 1 day 6:00, matches nothing, and would send the next Recall back to
    // the first entry.
    const std::optional<Duration> recalled = stored_.recall();
    if (!recalled)
        return;
    days_.setNumber(recalled->days);
    hours_.setNumber(recalled->hours);
    minutes_.setNumber(recalled->minutes);
    rollOver();
    // A recalled duration that rolled into days no longer equals its entry, and the next Recall
    // still goes on from it.
    refreshKeys();
    if (changed_)
        changed_();
}

void DurationPanel::remove() {
    // The list returns its current entry when nothing matches, so the test comes first and an
    // unstored duration stays on display. After a removal the first remaining entry is shown, or
    // zero when none is left.
    if (!stored_.contains(duration()))
        return;
    set(stored_.remove(duration()).value_or(Duration{}));
    clearedAll_ = false;
    showFeedback(delete_, "Deleted...");
}

void DurationPanel::clearAll() {
    const Duration shown = duration();
    // Has to be asked before the list is emptied. Hours and minutes that matched a stored entry go
    // to 0:00 and the days stay; others remain as typed.
    const bool clockIsStored = stored_.hasClock(shown);
    stored_.clear();
    clearedAll_ = true;
    showFeedback(clear_, "All Times Deleted");
    if (clockIsStored)
        setClock(0, 0);
    else
        changed();
    delete_.setEnabled(false);
}

void DurationPanel::putInOrder() {
    // The current entry is held by its record number, so the new order does not change which one
    // it is. setClock() then runs the lookup and sets the keys, which disables Order; with none
    // current the clock goes to 0:00.
    const std::optional<Duration> current = stored_.current();
    stored_.putInAscendingOrder();
    setClock(current ? current->hours : 0, current ? current->minutes : 0);
}

void DurationPanel::showFeedback(Key& key, const QString& caption) {
    key.setCaption(caption);
    key.setColors(actedBack, actedText);
    feedback_.start();
}

void DurationPanel::endFeedback() {
    feedback_.stop();
    // The flag tells which of the two keys showed the message, so remove() and clearAll() set it
    // before they start the timer.
    Key& key = clearedAll_ ? clear_ : delete_;
    key.setCaption(clearedAll_ ? "Clear All Stored Times" : "Delete Time");
    key.setColors(keyBack, keyText);
    update();
}

} // namespace nb::time
