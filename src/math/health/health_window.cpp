/*
 * Shows a window with two independent calculators, one for body mass index and one for maximum
 * heart rate. The index is worked out only on request, and a change to any of its inputs clears
 * the old result, so a shown index belongs to the shown inputs. The heart rate follows the age at
 * once. Each calculated index is also written to the tape.
 */
#include "math/health/health_window.h"

#include "math/health/health.h"
#include "math/health/inches_table.h"
#include "platform/core/number_text.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "tools/tape_block.h"

namespace nb::math {
namespace {

constexpr int usualFeet = 5;
constexpr int usualPounds = 120;
constexpr int inchesPerFoot = 12;
constexpr int resultDigits = 6;

/// How a weight class is shown.
struct Verdict {
    QString word;
    QColor color;
    QString face;
};

Verdict verdictOn(WeightClass weightClass) {
    // Unhealthy leaves the switch and is returned below it, so the function has a value on every
    // path.
    switch (weightClass) {
    case WeightClass::Healthy: return {"Healthy", colors::green, ":/math/face-glad.svg"};
    case WeightClass::Marginal: return {"Marginal", colors::yellow, ":/math/face-unsure.svg"};
    case WeightClass::Unhealthy: break;
    }
    return {"Unhealthy", colors::red, ":/math/face-sad.svg"};
}

QString heightText(double inches) {
    constexpr double firstOfThreeDigits = 100;
    // The second argument drops from 2 to 1 at 100 inches, when the whole part grows to three
    // digits.
    return fixedText(inches, inches < firstOfThreeDigits ? 2 : 1);
}

} // namespace

HealthWindow::HealthWindow(const tools::Suite& suite) : ToolWindow(suite, "Health Functions") {
    setName("BMI");
    layOut();
    addVariable("nMaxHeartRate", heartRate_);

    // The list has to be filled before its first entry is selected; positions in it count from 1.
    for (Record entry : store()[inchesTable])
        inches_.addItem(entry[inchesTable.inches]);
    inches_.setIndex(1);
    feet_.setNumber(usualFeet);
    pounds_.setNumber(usualPounds);

    inchArrows_.onStep([this](int direction) { stepInches(direction); });
    // These four inputs feed the index. Age is not among them, so changing it leaves a shown index
    // in place.
    for (Input* input : std::initializer_list<Input*>{&feet_, &inches_, &pounds_, &gender_})
        input->onChange([this] { clearResult(); });
    calculate_.onClick([this] { calculate(); });
    age_.onChange([this] { showHeartRate(); });

    // Puts both halves into a consistent state at the start: no index yet, but a rate for the
    // initial age.
    clearResult();
    showHeartRate();
}

void HealthWindow::layOut() {
    Column{
        Group{"Body Mass Index",
              Column{
                  Form{
                      {"Height:", Row{feet_, "Feet", Space{}, inches_, inchArrows_, "Inches", Stretch{}}},
                      {"Weight:", Row{pounds_, "lbs", Stretch{}}},
                      {"Gender:", Row{gender_, Stretch{}}},
                  },
                  Row{calculate_, index_, Grow{category_}, face_},
              }},
        Group{"Maximum Heart Rate Based Upon Age",
              Row{"Age:", age_, Stretch{}, "Max Heart Rate:", heartRateLabel_}},
    }
        .attachTo(*this);
    fitToContent();

    inchArrows_.setArrowsOnly();
    calculate_.setPrimary();
    calculate_.setAccessKey('C');
    setDefaultKey(calculate_);
    index_.setReadout(resultDigits);
    category_.setBold(true);
    // The face is hidden whenever there is no result; keeping its space stops the row from
    // shifting.
    face_.keepSpaceWhenHidden();
    heartRateLabel_.setReadout(resultDigits);
}

void HealthWindow::stepInches(int direction) {
    // Past either end of the list the step carries into feet. Going up from the last entry adds a
    // foot and picks entry 1; going down from entry 1 takes a foot off and picks the last.
    const int next = inches_.index() + direction;
    if (next >= 1 && next <= inches_.count())
        return inches_.pick(next);
    feet_.step(direction);
    inches_.pick(direction > 0 ? 1 : inches_.count());
}

void HealthWindow::calculate() {
    // The inches come from the number at the start of the chosen text, so 5 feet with an entry of
    // 6 makes 66 inches.
    const double inches = feet_.number() * inchesPerFoot + leadingNumber(inches_.text());
    // Option 2 is female; any other choice counts as male.
    const double index =
        bodyMassIndex(inches, pounds_.number(), gender_.chosen() == 2 ? Gender::Female : Gender::Male);
    const Verdict verdict = verdictOn(weightClassOf(index));

    // The caption is set before the tape is written, because the tape line reuses it and so shows
    // the same rounded figure as the window.
    index_.setCaption(fixedText(index, 2));
    index_.setBackColor(verdict.color);
    category_.setCaption(verdict.word);
    face_.setSource(verdict.face);
    face_.setVisible(true);

    tools::writeToTape(calculator(),
                       {
                           .title = caption(),
                           .titleDashes = 4,
                           .inputs = {"Height = " + heightText(inches) + " In",
                                      "Weight = " + fixedText(pounds_.number()) + " lbs"},
                           .result = "Body Mass Index = " + index_.caption() + ' ' + verdict.word,
                       });
}

void HealthWindow::clearResult() {
    index_.setCaption({});
    index_.setBackColor(colors::readout);
    category_.setCaption({});
    face_.setVisible(false);
}

void HealthWindow::showHeartRate() {
    // The member keeps the unrounded rate, and only the label gets the formatted text.
    heartRate_ = maximumHeartRate(age_.integer());
    heartRateLabel_.setCaption(fixedText(heartRate_));
}

} // namespace nb::math
