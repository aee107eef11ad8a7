/*
 * Asks how to reduce too many values to a sample and returns the choice as the window's result.
 * ChartWindow runs it with the record count and reads the result as a Sampling, so the order of
 * the choices has to agree with that type.
 */
#include "charts/window/overflow_dialog.h"

#include "charts/data/sampling.h"
#include "platform/core/rounding.h"
#include "platform/ui/layouts.h"

#include <algorithm>

namespace nb::charts {
namespace {

QStringList choicesFor(const Value& valueCount) {
    // A missing or non-numeric count becomes 0 and is raised to sampleSize + 1, so the stride is
    // always worked out for more values than one sample holds.
    const int count = std::max(valueCount.isNumber() ? clampedInt(valueCount.number()) : 0, sampleSize + 1);
    return {"Chart First 240 values", "Chart Last 240 Values", "Chart Middle 240 Values",
            "Chart Every " + strideOrdinal(sampleStride(count)) + "value", "Do Not Chart"};
}

} // namespace

OverflowDialog::OverflowDialog(Context& context, const Arguments& arguments)
    : Window(context, "Data Size Restricted for this chart selection"),
      choice_(*this, "Optiongroup1", choicesFor(conversion::valueAt(arguments, 0)), 1) {
    setName("Form1");
    setModal();
    setAlwaysOnTop(true);
    setFrame(Frame::TitleOnly);
    Column{
        "The number of values for this chart type is limited to 240.  Select an option below.",
        Group{{}, choice_},
        Row{Stretch{}, confirm_},
    }
        .attachTo(*this);
    fitToContent();

    // Set beforehand, so closing the dialog without confirming counts as a refusal.
    setResult(static_cast<int>(Sampling::Refused));
    confirm_.setPrimary();
    setDefaultKey(confirm_);
    confirm_.onClick([this] { finish(choice_.chosen()); });
    // "yes" confirms the first choice, "no" refuses, and an option's caption or number picks it.
    answerForStandIn([this](const QString& reply) {
        if (reply == "no")
            return close();
        if (reply != "yes")
            choice_.enter(reply);
        confirm_.click();
    });
}

} // namespace nb::charts
