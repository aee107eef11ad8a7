/*
 * Lets the pilot choose the first and last day that the flight log shows. The dialog takes its
 * dates from the open log, and each step or pick goes through `change` and `apply`, so the log
 * follows at once. The log is looked up anew each time and not kept, since it may be closed while
 * the dialog stays open.
 */
#include "pilotlog/flightlog/day_dialog.h"

#include "dates/pickers.h"
#include "pilotlog/flightlog/log_window.h"
#include "pilotlog/flightlog/range_dialog.h"
#include "pilotlog/profile/display_preferences.h"
#include "platform/desktop/desktop.h"
#include "platform/script/script_object.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::pilotlog {

DayDialog::DayDialog(Context& context, const Arguments& arguments) : Window(context, "Select Dates") {
    setName("PICKDATES");
    followHintsPreference(*this);
    // The dialog goes by the same published name as `RangeDialog`, so a lookup by that name can
    // find either.
    publishAs(RangeDialog::published);
    // A close box, so that the dialog can be left even where "Ok" cannot be reached.
    setFrame(Frame::CloseOnly);
    setAlwaysOnTop(true);
    layOut();
    const QDate today = context.desktop.clock.today();
    // The cast gives null when no log is open, and the dates then cover the last 30 days up to
    // today.
    const auto* log = dynamic_cast<LogWindow*>(context.windows.find(LogWindow::published));
    begins_.setDate(log ? log->rangeBegins() : today.addDays(-30));
    ends_.setDate(log ? log->rangeEnds() : today);
    if (arguments.size() >= 2)
        moveToGiven(arguments[1], arguments[0]);
    beginLater_.onClick([this] { change(begins_, begins_.date().addDays(1)); });
    beginEarlier_.onClick([this] { change(begins_, begins_.date().addDays(-1)); });
    endLater_.onClick([this] { change(ends_, ends_.date().addDays(1)); });
    endEarlier_.onClick([this] { change(ends_, ends_.date().addDays(-1)); });
    pickBegin_.onClick([this] { pick(begins_, pickBegin_, {380, 280}); });
    pickEnd_.onClick([this] { pick(ends_, pickEnd_, {480, 280}); });
    ok_.onClick([this] {
        // `this->` is needed because the constructor's parameter `context` hides the method, and
        // the lambda captures `this` alone.
        if (auto* open = dynamic_cast<LogWindow*>(this->context().windows.find(LogWindow::published)))
            open->showRange(begins_.date(), ends_.date());
        close();
    });
    // Comes last, because `apply` leaves the log untouched while the flag is set.
    isOpening_ = false;
}

void DayDialog::layOut() {
    Column{
        Grid{{begins_, beginEarlier_, beginLater_, pickBegin_}, {ends_, endEarlier_, endLater_, pickEnd_}},
        Row{Stretch{}, ok_},
    }
        .attachTo(*this);
    // With typing shut off, the dates change through the keys, whose handlers call `change` and so
    // reach the log.
    for (DateBox* box : {&begins_, &ends_})
        box->setReadOnly();
    for (Key* key : {&beginLater_, &beginEarlier_, &endLater_, &endEarlier_})
        key->setCompact();
    ok_.setPrimary();
    setDefaultKey(ok_);
}

void DayDialog::change(DateBox& box, const QDate& date) {
    box.setDate(date);
    apply();
}

// Opens the calendar on the date in the box and hands the result to `change` after the sized-up
// stretch has ended. `picked` is declared outside the lambda so that it outlives it.
void DayDialog::pick(DateBox& box, const Key& key, QSize framing) {
    // The calendar opens a little to the right of its key and below it, inside the dialog, which
    // grows to frame it while it is open.
    const QPoint at(left() + key.left() + 40, top() + key.top() + key.height() + 45);
    QDate picked;
    resize(framing.width(), framing.height());
    giveBackSizeAfter({283, 127}, [&] {
        picked = dates::pickDate(context(),
                                 {.start = box.date(), .at = at, .style = dates::PickerStyle::WithinForm});
    });
    change(box, picked);
}

// Without an open log the new dates stay in the boxes.
void DayDialog::apply() {
    if (isOpening_)
        return;
    if (auto* log = dynamic_cast<LogWindow*>(context().windows.find(LogWindow::published)))
        log->showRange(begins_.date(), ends_.date());
}

void DayDialog::describe(ScriptObject& members) {
    Window::describe(members);
    // Scripts can read the flag under this name; there is no setter.
    members.addProperty("licoff", [this] { return isOpening_; });
}

} // namespace nb::pilotlog
