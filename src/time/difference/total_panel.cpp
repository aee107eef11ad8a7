/*
 * Keeps a signed total in minutes that the +A, -A, +B and -B keys change. All changes go through
 * set(), which refreshes the display and the clear key and then tells the window. The difference
 * is read through callbacks and the duration through its panel at the moment of the click, so the
 * current figures count.
 */
#include "time/difference/total_panel.h"

#include <cstdlib>

namespace nb::time {

TotalPanel::TotalPanel(Window& window, DurationPanel& duration, Difference difference)
    : window_(window), duration_(duration), difference_(std::move(difference)) {
    display_.setReadout(8);
    window.addProperty("ntimeresult", [this] { return static_cast<double>(total_); });

    addDifference_.onClick([this] { set(total_ + difference_.minutes()); });
    subtractDifference_.onClick([this] { set(total_ - difference_.minutes()); });
    addDuration_.onClick([this] { set(total_ + duration_.totalMinutes()); });
    subtractDuration_.onClick([this] { set(total_ - duration_.totalMinutes()); });
    clear_.onClick([this] { clear(); });
    transfer_.onClick([this] {
        // The duration receives the size of the total without its sign, so -90 arrives as 1 hour
        // 30 minutes; the total itself is kept.
        const qint64 magnitude = std::llabs(total_);
        duration_.takeTotal(magnitude / 60, static_cast<int>(magnitude % 60));
    });

    addDifference_.setToolTip([this] { return "Add " + difference_.text() + " to " + text(); });
    subtractDifference_.setToolTip([this] { return "Subtract " + difference_.text() + " from " + text(); });
    addDuration_.setToolTip([this] { return "Add " + durationText() + " to " + text(); });
    subtractDuration_.setToolTip([this] { return "Subtract " + durationText() + " from " + text(); });
    transfer_.setToolTip(
        [this] { return "Transfer " + hoursAndMinutes(std::llabs(total_)) + " to Hrs:Min time values"; });
    set(0);
}

LayoutItem TotalPanel::layout() {
    return Column{
        Row{Stretch{}, display_},
        Grid{{addDifference_, subtractDifference_, clear_}, {addDuration_, subtractDuration_, transfer_}},
    };
}

void TotalPanel::set(qint64 minutes) {
    total_ = minutes;
    display_.setCaption(hoursAndMinutes(total_));
    // Reads the caption just written, so it has to follow setCaption(). A total of -30 shows
    // "-0:30" and leaves the key enabled.
    clear_.setEnabled(display_.caption() != "0:00");
    if (changed_)
        changed_();
}

} // namespace nb::time
