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

DurationPanel::DurationPanel(Window& window, Table& storedTable) : window_(window), stored_(storedTable) {
    for (Key* key : {&delete_, &clear_})
        key->setColors(keyBack, keyText);
    counter_.setReadout(5);
    connectEntry();
    connectList();
    setToolTips();
}

LayoutItem DurationPanel::entryLayout() {
    return Grid{
        {"Days", "Hrs", "Min", {}},
        {days_, hours_, minutes_, {}},
        {clearDays_, Span{clearClock_, 2}, {}},
    };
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

void DurationPanel::setClock(qint64 hours, int minutes) {
    hours_.setNumber(static_cast<double>(hours));
    minutes_.setNumber(minutes);
    changed();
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
        return save_.isEnabled() ? "Save " + hoursText() + " to stored times list"
                                 : hoursText() + " Already Saved";
    });
    delete_.setToolTip([this] {
        return delete_.isEnabled()
                   ? "Delete stored time " + lib::quoted(hoursText())
                   : QString("Cannot Delete stored time unless displayed and previously stored");
    });
    clear_.setToolTip([this] {
        return clear_.isEnabled() ? "Click to clear all stored time entries" : "No stored entries to delete";
    });
    order_.setToolTip([this] {
        return stored_.isAscending() ? "Times are in order" : "Put stored times in ascending order";
    });
}

void DurationPanel::changed() {
    update();
    if (changed_)
        changed_();
}

void DurationPanel::update() {
    const Duration shown = duration();
    stored_.follow(shown);
    const bool isStored = stored_.currentPlace() > 0;
    save_.setEnabled(!shown.isZero() && !isStored);
    delete_.setEnabled(isStored);
    recall_.setEnabled(!stored_.isEmpty());
    clear_.setEnabled(!stored_.isEmpty());
    order_.setEnabled(stored_.count() > 1 && !stored_.isAscending());
    clearClock_.setEnabled(shown.hours != 0 || shown.minutes != 0);
    clearDays_.setEnabled(shown.days != 0);
    counter_.setCaption(stored_.counter());
}

void DurationPanel::recallFirst() {
    if (!stored_.isEmpty())
        recall();
    update();
}

void DurationPanel::save() {
    stored_.save(duration());
    update();
}

void DurationPanel::recall() {
    if (const std::optional<Duration> recalled = stored_.recall())
        set(*recalled);
}

void DurationPanel::remove() {
    if (!stored_.contains(duration()))
        return;
    set(stored_.remove(duration()).value_or(Duration{}));
    clearedAll_ = false;
    showFeedback(delete_, "Deleted...");
}

void DurationPanel::clearAll() {
    const Duration shown = duration();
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
    Key& key = clearedAll_ ? clear_ : delete_;
    key.setCaption(clearedAll_ ? "Clear All Stored Times" : "Delete Time");
    key.setColors(keyBack, keyText);
    update();
}

} // namespace nb::time
