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
    publishAs(RangeDialog::published);
    setFrame(Frame::TitleOnly);
    setAlwaysOnTop(true);
    layOut();
    const QDate today = context.desktop.clock.today();
    const auto* log = dynamic_cast<LogWindow*>(context.windows.find(LogWindow::published));
    begins_.setDate(log ? log->rangeBegins() : today.addDays(-30));
    ends_.setDate(log ? log->rangeEnds() : today);
    if (arguments.size() >= 2)
        moveToGiven(arguments[1], arguments[0]);
    beginLater_.onClick([this] { change(begins_, begins_.date().addDays(1)); });
    beginEarlier_.onClick([this] { change(begins_, begins_.date().addDays(-1)); });
    endLater_.onClick([this] { change(ends_, ends_.date().addDays(1)); });
    endEarlier_.onClick([this] { change(ends_, ends_.date().addDays(-1)); });
    pickBegin_.onClick([this] { pick(begins_, pickBegin_); });
    pickEnd_.onClick([this] { pick(ends_, pickEnd_); });
    ok_.onClick([this] {
        if (auto* open = dynamic_cast<LogWindow*>(this->context().windows.find(LogWindow::published)))
            open->showRange(begins_.date(), ends_.date());
        close();
    });
    isOpening_ = false;
}

void DayDialog::layOut() {
    Column{
        Grid{{begins_, beginEarlier_, beginLater_, pickBegin_}, {ends_, endEarlier_, endLater_, pickEnd_}},
        Row{Stretch{}, ok_},
    }
        .attachTo(*this);
    for (DateBox* box : {&begins_, &ends_})
        box->setReadOnly();
    for (Key* key : {&beginLater_, &beginEarlier_, &endLater_, &endEarlier_})
        key->setCompact();
    ok_.setPrimary();
}

void DayDialog::change(DateBox& box, const QDate& date) {
    box.setDate(date);
    apply();
}

void DayDialog::pick(DateBox& box, const Key& key) {
    // The calendar opens a little to the right of its key and below it.
    const QPoint at(left() + key.left() + 40, top() + key.top() + key.height() + 45);
    change(box, dates::pickDate(context(),
                                {.start = box.date(), .at = at, .style = dates::PickerStyle::WithinForm}));
}

void DayDialog::apply() {
    if (isOpening_)
        return;
    if (auto* log = dynamic_cast<LogWindow*>(context().windows.find(LogWindow::published)))
        log->showRange(begins_.date(), ends_.date());
}

void DayDialog::describe(ScriptObject& members) {
    Window::describe(members);
    members.addProperty("licoff", [this] { return isOpening_; });
}

} // namespace nb::pilotlog
