/*
 * Lets two clicks on a calendar mark a range of days and hands it back as a script object. Each
 * click goes through `pick` to `selection_`, the one record of the range, and `showSelection` then
 * brings the labels, the Select key and the painted days in line with it. `lookOf` and the script
 * properties read `selection_` directly, so whatever changes it must call `showSelection`
 * afterwards.
 */
#include "dates/pickers/range_picker.h"

#include "platform/core/date_text.h"
#include "platform/ui/window_registry.h"

namespace nb::dates {
namespace {

using conversion::valueAt;

constexpr QColor startColor{0, 200, 0};
constexpr QColor endColor = colors::red;
constexpr QColor enclosedColor{150, 150, 150};
constexpr QColor enclosedTodayText{50, 50, 255};

constexpr int dateDigits = 10;
constexpr int roomAroundPicker = 30;

} // namespace

RangePicker::RangePicker(Context& context, Arguments arguments)
    : CalendarWindow(context, {.caption = "%1  %2 -- Select Start/End Dates"},
                     dateOrEmpty(valueAt(arguments, 0))) {
    start_.setReadout(dateDigits);
    end_.setReadout(dateDigits);
    arrange({}, Column{
                    Rule{},
                    Row{startHeading_, start_, Stretch{}, endHeading_, end_},
                    Row{clear_, Stretch{}, select_},
                });
    placeAsAsked(valueAt(arguments, 1), valueAt(arguments, 2), true);

    select_.setPrimary();
    select_.setEnabled(false);
    select_.onClick([this] { select(); });
    clear_.onClick([this] {
        // A fresh selection awaits a start again, so the next click never completes the old range.
        selection_ = {};
        showSelection();
    });
    addSelectionMembers();
    onOpen([this] { fitIntoFlightLogDialog(); });
}

void RangePicker::addSelectionMembers() {
    addProperty("dStartDate", [this] { return selection_.start(); });
    addProperty("dEndDate", [this] { return selection_.end(); });
    addProperty("lStartDateNeverSelected", [this] { return !selection_.start().isValid(); });
    addProperty("lEndDateNeverSelected", [this] { return !selection_.end().isValid(); });
    // True only while an end is awaited: it turns false again once the range is complete.
    addProperty("lStartDateSelected", [this] { return selection_.awaitsEnd(); });
    addProperty("oResult", [this] { return result(); });
}

DayLook RangePicker::lookOf(QDate day, bool underPointer) const {
    DayLook look = plainLook(day, true);
    // Only the ends of the range stand out; the given date has its frame.
    look.tone = plainLook(day, false).tone;
    // While a new start lies after the kept end, no day is enclosed and just the two ends are
    // coloured. If both ends are the same day, the end is tested first and its colour wins.
    if (selection_.encloses(day))
        look = {day == today() ? enclosedTodayText : colors::white, enclosedColor, DayTone::Tinted};
    else if (day == selection_.end())
        look = {colors::white, endColor, DayTone::Signal};
    else if (day == selection_.start())
        look = {colors::white, startColor, DayTone::Signal};
    // The branches above replace the whole look, so the bold type and the frame must be set after
    // them.
    look.bold = underPointer;
    look.framed = day == givenDate();
    return look;
}

void RangePicker::pick(QDate day) {
    selection_.pick(day);
    showSelection();
}

void RangePicker::showSelection() {
    start_.setCaption(dateText(selection_.start()));
    end_.setCaption(dateText(selection_.end()));
    // A kept end counts too: after 10 to 20, a click on 25 leaves the key enabled, with 20 to 25
    // as the range.
    select_.setEnabled(range().has_value());
    redraw();
}

void RangePicker::select() {
    const std::optional<DateRange> picked = range();
    if (!picked)
        return;
    const auto answer = std::make_shared<ScriptObject>();
    answer->addValue("StartDate", picked->start);
    answer->addValue("EndDate", picked->end);
    finish(ObjectRef(answer));
}

// Runs at each opening and does nothing unless a window named `oPdd` is found. That window is
// resized first and the picker centred on it afterwards; a picker 300 wide makes it 330, which
// leaves 15 on either side.
void RangePicker::fitIntoFlightLogDialog() {
    if (Window* dialog = context().windows.find("oPdd")) {
        dialog->resize(width() + roomAroundPicker, height() + roomAroundPicker);
        centerOn(*dialog);
    }
}

} // namespace nb::dates
