/*
 * Builds the entries of a memory condition, keeps them consistent and reads them back as plain
 * data. A new subject repaints the options, swaps the number masks and ends in applyRules(); a new
 * operator goes straight there. applyRules() sets visibility from the operator and shown_.
 * condition() collects the result and may rewrite the list box as it does so.
 */
#include "memory/conditions/condition_controls.h"

#include "platform/ui/theme/theme.h"

namespace nb::memory {

namespace {

constexpr const char* valueMask = "999999999.999999";
constexpr const char* locationMask = "9999";

} // namespace

// The operator captions must keep the order of `Comparison`, because the chosen position is cast
// to it: "BTWN" stands seventh and `Between` is 7. The handlers hold `this`, so the object must
// stay where it was built.
ConditionControls::ConditionControls(Container& window, std::optional<bool> displayedOnly)
    : subject_(window, "VSelect", {"Mem Values", "Mem Locations"}),
      operator_(window, "Combo1", {">", ">=", "==", "<", "<=", "#", "BTWN", "EVEN", "ODD", "NUMS", "LABL"}),
      first_(window, "V1", valueMask),
      and_(window, "Label3", "&"),
      second_(window, "V2", valueMask),
      list_(window, "V3") {
    // A value of false still makes a box, unchecked; only an empty optional leaves it out.
    if (displayedOnly)
        displayedOnly_.emplace(window, "Check2", "This Memset Only", *displayedOnly);
    subject_.setKeyLook();
    subject_.setChosen(1);
    paintSubject();
    operator_.valueIsIndex();
    operator_.setIndex(1);
    list_.setToolTip([this] {
        return comparison() == Comparison::Numbers
                   ? QString("Enter Memory Cell numbers separated by commas:  e.g. 3,5,11,26")
                   : QString("Enter Memory Label names separated by commas: e.g. length,abc,9");
    });
    subject_.onChange([this] { followSubject(); });
    operator_.onChange([this] { applyRules(); });
    applyRules();
}

LayoutItem ConditionControls::layout() {
    Column column{
        subject_,
        Row{operator_, first_, and_, second_, Grow{list_, 1}},
    };
    if (displayedOnly_)
        column.add(*displayedOnly_);
    return column;
}

MemoryCondition ConditionControls::condition(ListEntry entry) {
    // A number list read as `Trimmed` keeps its stray characters in the box, so that a caller can
    // quote the entry as it was typed.
    if (comparison() == Comparison::Numbers && entry == ListEntry::Understood)
        list_.setText(cleanedNumberList(list_.text()));
    else if (comparison() == Comparison::Labels || entry == ListEntry::Trimmed)
        list_.setText(list_.text().trimmed());
    return {
        .subject = subject_.chosen() == 2 ? Subject::Location : Subject::Value,
        .comparison = comparison(),
        .first = first_.number(),
        .second = second_.number(),
        .list = list_.text(),
        .displayedOnly = displayedOnly_ && displayedOnly_->isChecked(),
    };
}

/// The chosen subject stands out in white on blue.
void ConditionControls::paintSubject() {
    for (int position = 1; position <= subject_.count(); ++position) {
        Option& option = subject_.option(position);
        const bool chosen = subject_.chosen() == position;
        option.paintExactColors();
        option.setBackColor(chosen ? QColor(0, 0, 255) : QColor(240, 240, 240));
        option.setForeColor(chosen ? QColor(255, 255, 255) : QColor(0, 0, 0));
        option.setBold(chosen);
    }
}

void ConditionControls::followSubject() {
    paintSubject();
    const bool values = subject_.chosen() != 2;
    // Both masks change even while the second box is hidden, so a later switch to "BTWN" finds the
    // right one.
    first_.setMask(values ? valueMask : locationMask);
    second_.setMask(values ? valueMask : locationMask);
    applyRules();
}

/// The lists are offered only for cell numbers; for values the nearest is "ODD".
void ConditionControls::applyRules() {
    // With locations and "NUMS" (10) chosen, a switch to values lands on "ODD" (9). This comes
    // first because the visibility below follows the operator.
    if (subject_.chosen() != 2 && takesList(comparison()))
        operator_.setIndex(static_cast<int>(Comparison::Odd));
    subject_.setVisible(shown_);
    operator_.setVisible(shown_);
    // Each test includes shown_, so a change of operator cannot bring a box back while the
    // controls are hidden.
    first_.setVisible(shown_ && takesFirst(comparison()));
    second_.setVisible(shown_ && takesSecond(comparison()));
    and_.setVisible(shown_ && takesSecond(comparison()));
    list_.setVisible(shown_ && takesList(comparison()));
}

void ConditionControls::setShown(bool shown) {
    shown_ = shown;
    applyRules();
}

} // namespace nb::memory
