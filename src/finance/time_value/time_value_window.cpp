/*
 * Builds one calculator window from a calculation record, which decides the optional inputs, the
 * captions and the formula. The constructor creates and wires the controls, while the layout waits
 * until the window opens. A press on Calculate gathers the controls into terms, runs the formula,
 * stores and shows the result, and then writes the tape. The transfer keys read the stored result
 * and the controls, so they do not calculate again. Subclasses join in through the virtual layout,
 * result and figures methods.
 */
#include "finance/time_value/time_value_window.h"

#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/ui/layouts.h"
#include "tools/tape_block.h"

#include <algorithm>
#include <cmath>

namespace nb::finance {
namespace {

constexpr int mostPaymentsPerYear = 24;
constexpr int spinnerDigits = 10;
constexpr int shortRule = 9;

// Both option groups list the month second, so one mapping serves the period unit and the
// frequency. Any choice other than 2 counts as a year.
Interval intervalOf(const OptionGroup& choice) {
    return choice.chosen() == 2 ? Interval::Month : Interval::Year;
}

} // namespace

// The boxes declared in the class read calculation_ and picture_ in their initialisers, so those
// two fields must stay declared ahead of them.
TimeValueWindow::TimeValueWindow(const tools::Suite& suite, Calculation calculation,
                                 const Arguments& arguments)
    : ToolWindow(suite, calculation.caption),
      calculation_(std::move(calculation)),
      picture_(calculation_.picture) {
    setName(calculation_.name);
    setIcon(":/finance/money.svg");
    moveToArguments(arguments);
    addVariable("Result", result_);
    addVariable("FormatStr", picture_);

    addExtraInputs();
    setUpInputs();
    setUpKeys();
    resultBox_.setResultLook();
    dragsNumber(resultBox_, [this] { return result_; });

    // Layout is put off until opening because a virtual call from this constructor would run the
    // base version, before the fields of a subclass exist.
    onOpen([this] { layOut(); });
    onActivate([this] { (initialAmount_ ? *initialAmount_ : amount_).setFocus(); });
}

void TimeValueWindow::addExtraInputs() {
    if (calculation_.hasInitialAmount())
        initialAmount_.emplace(*this, "Text1", picture_).publishAmount("FAmount");
    if (calculation_.hasFrequency())
        frequency_.emplace(*this, "Optiongroup2", QStringList{"Year", "Month"});
    // The spinner starts from the default in Terms, 12, so the window and the formulas agree on
    // what an untouched input means.
    if (calculation_.extra == Extra::PaymentsPerYear)
        paymentsPerYear_.emplace(*this, "Spinner4", 1, mostPaymentsPerYear)
            .setNumber(Terms{}.paymentsPerYear);
}

void TimeValueWindow::setUpInputs() {
    amount_.publishAmount("Amount");
    for (Spinner* spinner : {&rate_, &period_}) {
        spinner->setToolTip("Right-click to clear");
        spinner->resetsOnRightClick();
        spinner->setWidthInDigits(spinnerDigits);
    }
    // Clearing the rate also sets the fine spinner back to 0, so the pair starts afresh together.
    rate_.onRightClick([this] { fineRate_.setNumber(0); });
    fineRate_.setArrowsOnly();
    fineRate_.onStep([this](int direction) { stepRateFinely(direction); });
}

void TimeValueWindow::setUpKeys() {
    calculate_.setPrimary();
    setDefaultKey(calculate_);
    calculate_.onClick([this] { calculate(); });
    exit_.onClick([this] { close(); });
    toMemory_.setIcon(":/icons/transfer.svg");
    // The call is virtual and made at the key press, so a subclass sends its extra figures through
    // this same key.
    sendsToMemory(toMemory_, [this] { return figures(); });
    sendsToCalculator(toCalculator_, [this] { return tools::Figure{result_, transferCaption()}; });
}

void TimeValueWindow::layOut() {
    layOutAround(Form{{calculation_.result.window, resultBox_}}, {});
}

void TimeValueWindow::layOutAround(const LayoutItem& results, const LayoutItem& furtherKey) {
    Column{
        Group{"Terms", inputForm()},
        Group{"Result", results},
        Row{calculate_, Stretch{}, toCalculator_, toMemory_, furtherKey, exit_},
    }
        .attachTo(*this);
    fitToContent();
}

LayoutItem TimeValueWindow::inputForm() {
    Form form;
    if (initialAmount_)
        form.add("Initial Amount:", *initialAmount_);
    if (frequency_)
        form.add(calculation_.amount.window, Row{Grow{amount_}, " Per ", *frequency_});
    else
        form.add(calculation_.amount.window, amount_);
    form.add("% Interest Rate:", Row{rate_, fineRate_, Stretch{}});
    form.add(calculation_.periodCaption, Row{period_, periodUnit_, Stretch{}});
    if (paymentsPerYear_)
        form.add("# Payments/Yr:", Row{*paymentsPerYear_, Stretch{}});
    return form;
}

// Moves the main rate by 0.05. Upward steps stop once the rate is 100 or more, but downward steps
// still work there. A step down from 0.03 would give -0.02, which the lower bound turns into 0.
void TimeValueWindow::stepRateFinely(int direction) {
    constexpr double fineStep = 0.05;
    constexpr double highestToRaise = 100;
    if (direction < 0 || rate_.number() < highestToRaise)
        rate_.setNumber(std::max(0.0, asWritten(rate_.number() + direction * fineStep)));
}

// Reads the controls afresh on each call. An input that this calculator lacks keeps its default
// from Terms, such as 0 for the initial amount or a yearly frequency.
Terms TimeValueWindow::terms() const {
    Terms terms{.amount = amount_.amount(),
                .percentPerYear = rate_.number(),
                .period = period_.number(),
                .periodUnit = intervalOf(periodUnit_)};
    if (initialAmount_)
        terms.initialAmount = initialAmount_->amount();
    if (frequency_)
        terms.frequency = intervalOf(*frequency_);
    if (paymentsPerYear_)
        terms.paymentsPerYear = paymentsPerYear_->number();
    return terms;
}

// The result comes first because the tape copies the text of the result box. If the formula's
// result is refused, the exception leaves before anything reaches the tape.
void TimeValueWindow::calculate() {
    showResult();
    writeToTape();
    bringToFront();
}

void TimeValueWindow::showResult() {
    const double result = calculation_.formula(terms());
    // The test precedes the assignment, so an infinite or undefined result leaves the last good
    // number and its text in place.
    if (!std::isfinite(result))
        throw Error("The result is too large. Enter a shorter period or a lower rate.");
    result_ = result;
    resultBox_.setText(inPicture(result_));
}

QString TimeValueWindow::frequencyWord() const {
    return frequency_ ? frequency_->chosenCaption() : QString();
}

QString TimeValueWindow::transferCaption() const {
    // Each arg call fills the lowest-numbered marker that is left. The amount therefore takes the
    // first marker in the caption and the initial amount the second; swapping the calls would swap
    // the numbers.
    const QString caption = calculation_.transferCaption.arg(amount_.text().trimmed());
    return initialAmount_ ? caption.arg(initialAmount_->text().trimmed()) : caption;
}

void TimeValueWindow::writeToTape() const {
    QStringList inputs;
    if (initialAmount_)
        inputs << "Initial Amount = " + initialAmount_->text().trimmed();
    // Without a frequency choice the word is empty and the amount's caption stands alone. The
    // amount is written as it stands in the box, whereas the rate and period go through the
    // picture.
    inputs << calculation_.amount.tape + frequencyWord() + " = " + amount_.text().trimmed()
           << "% Interest Rate = " + inPicture(rate_.number())
           << periodUnit_.chosenCaption() + " = " + inPicture(period_.number());
    if (paymentsPerYear_)
        inputs << "Payments/Yr = " + inPicture(paymentsPerYear_->number());

    tools::writeToTape(calculator(), {
                                         .title = calculation_.tapeTitle,
                                         .titleDashes = calculation_.tapeTitleDashes,
                                         .inputs = inputs,
                                         .ruleDashes = shortRule,
                                         .result = calculation_.result.tape + " = " + resultBox_.text(),
                                     });
}

// The order here is the order in which the figures are handed on. A subclass that extends the list
// adds its own after the result.
std::vector<tools::Figure> TimeValueWindow::figures() const {
    std::vector<tools::Figure> figures;
    if (initialAmount_)
        figures.push_back({initialAmount_->amount(), "Initial Amount"});
    figures.push_back({amount_.amount(), calculation_.amount.memory + frequencyWord()});
    figures.push_back({rate_.number(), "% Interest Rate"});
    figures.push_back({period_.number(), calculation_.periodLabelStart + periodUnit_.chosenCaption()});
    if (paymentsPerYear_)
        figures.push_back({paymentsPerYear_->number(), "# Payments/Yr"});
    figures.push_back({result_, calculation_.result.memory});
    return figures;
}

} // namespace nb::finance
