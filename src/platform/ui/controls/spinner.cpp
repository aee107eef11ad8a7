/*
 * Adds arrows to a number box and turns each click into one step. A step commits what was typed,
 * moves the number within its limits, stores and reports a real change, and then fires Step
 * whether or not the number moved. That last event lets the arrows drive a drop-down list.
 */
#include "platform/ui/controls/spinner.h"

#include "platform/core/number_text.h"
#include "platform/core/rounding.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/internal/line_editor.h"

namespace nb {
namespace {

constexpr int digitsWithoutRange = 6;
/// Steps such as 0.1 are not exact in binary, and their errors must not add up.
constexpr int stepDecimals = 10;

} // namespace

Spinner::Spinner(Container& parent, const QString& name, const QString& mask)
    : NumberBox(parent, name, mask) {
    if (mask.isEmpty())
        editor()->setNaturalDigits(digitsWithoutRange);
    editor()->addArrows([this](int direction) { guarded([this, direction] { step(direction); }); });
}

Spinner::Spinner(Container& parent, const QString& name, double lowest, double highest, const QString& mask)
    : Spinner(parent, name, mask) {
    setRange(lowest, highest);
    // Replaces the six digits set by the other constructor with the length of the longer end: 0 to
    // 100 leaves room for three.
    if (mask.isEmpty())
        editor()->setNaturalDigits(
            static_cast<int>(std::max(shortestText(lowest).size(), shortestText(highest).size())));
    NumberBox::showValue(asEntered(0));
}

void Spinner::setArrowsOnly() {
    editor()->showArrowsOnly();
}

void Spinner::stepsThrough(DropDown& list) {
    setArrowsOnly();
    // Holds the list by reference, so the list must outlive the handler. From index 0, up picks
    // entry 1 and down picks nothing.
    onStep([&list](int direction) {
        const int next = list.index() + direction;
        if (next >= 1 && next <= list.count())
            list.pick(next);
    });
}

void Spinner::onStep(std::function<void(int)> handler) {
    on(EventKind::Step, [handler = std::move(handler)](Event& event) { handler(event.direction); });
}

void Spinner::step(int direction) {
    commit();
    double next = roundTo(number() + direction * increment_, stepDecimals);
    if (wrapping_ && (next > highest() || next < lowest()))
        next = direction > 0 ? lowest() : highest();
    // The arrows' limit never pulls back a higher number that was typed. With a limit of 10 and 15
    // typed, up stays at 15 and down gives 14; from 10, up stays at 10.
    next = asEntered(std::min(next, std::max(number(), highestByArrows_)));
    if (next != number()) {
        showValue(next);
        storeBoundValue();
        fire({EventKind::Change});
        fire({EventKind::Commit});
    }
    fire({.kind = EventKind::Step, .direction = direction});
}

void Spinner::describe(ScriptObject& members) {
    NumberBox::describe(members);
    members.addVariable("Increment", increment_);
    // Both pairs of names set the same range; neither touches the arrows' own limit.
    for (const QString source : {"Spinner", "Keyboard"}) {
        members.addProperty(
            source + "LowValue", [this] { return lowest(); },
            [this](double value) { setRange(value, highest()); });
        members.addProperty(
            source + "HighValue", [this] { return highest(); },
            [this](double value) { setRange(lowest(), value); });
    }
    members.addMethod("UpClick", [this] { step(1); });
    members.addMethod("DownClick", [this] { step(-1); });
}

} // namespace nb
