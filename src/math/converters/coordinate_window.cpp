#include "math/converters/coordinate_window.h"

#include "calc/engine/calculator.h"
#include "lib/math/trigonometry.h"
#include "math/converters/coordinates.h"
#include "memory/memory.h"
#include "platform/core/number_text.h"
#include "platform/ui/layouts.h"

namespace nb::math {

const CoordinateDirection polarToRectangular{
    "polartorect", "Polar to Rect", "Polar -> Rectangular", {"Z", "Theta", "X", "Y"}, false};
const CoordinateDirection rectangularToPolar{
    "recttopolar", "Rect to Polar", "Rectangular -> Polar", {"X", "Y", "Z", "Theta"}, true};

namespace {

/// What a box shows, also when a script put a number in it.
QString shownText(const TextBox& box) {
    return box.value().isText() ? box.value().text() : fixedText(box.value().number(), 15);
}

QString boxCaption(const char* name) {
    return QString(name) == QLatin1String("Theta") ? "Angle ():" : QString(name) + ':';
}

} // namespace

CoordinateWindow::CoordinateWindow(const tools::Suite& suite, const CoordinateDirection& direction)
    : ToolWindow(suite, direction.caption),
      direction_(direction),
      picture_(suite.calculator.state().picture) {
    setName("Form1");
    addProperty("Result1", [this] { return results_[0]; });
    addProperty("Result2", [this] { return results_[1]; });
    addProperty("FormatStr", [this] { return picture_.whole + picture_.decimals; });
    for (TextBox* result : {&firstResult_, &secondResult_}) {
        result->setReadOnly();
        result->setAlignment(Qt::AlignRight);
    }
    first_.setAlignment(Qt::AlignRight);
    second_.setAlignment(Qt::AlignRight);
    transfer_.setEnabled(false);

    Column{
        Form{{boxCaption(direction.names[0]), first_},
             {boxCaption(direction.names[1]), second_},
             {boxCaption(direction.names[2]), firstResult_},
             {boxCaption(direction.names[3]), secondResult_}},
        Row{calculate_, transfer_, exit_},
    }
        .attachTo(*this);

    for (TextBox* input : {&first_, &second_})
        input->onChange([this, input] { input->setText(formatted(numberIn(*input))); });
    dragsNumber(firstResult_, [this] { return results_[0]; });
    dragsNumber(secondResult_, [this] { return results_[1]; });
    calculate_.onClick([this] { calculate(); });
    transfer_.onClick([this] { transfer(); });
    exit_.onClick([this] { close(); });
    onActivate([this] { first_.setFocus(); });
    onOpen([this] {
        const Window& main = mainWindow();
        moveTo(main.left() - width() + 10, main.top() + 5);
    });
}

double CoordinateWindow::numberIn(const TextBox& box) const {
    return leadingNumber(shownText(box).remove(',').trimmed());
}

void CoordinateWindow::calculate() {
    const bool radians = calculator().state().parameters.angleUnit == calc::AngleUnit::Radians;
    if (direction_.toPolar) {
        const PolarPoint polar = toPolar({numberIn(first_), numberIn(second_)});
        results_[0] = polar.radius;
        results_[1] = radians ? lib::toRadians(polar.degrees) : polar.degrees;
    } else {
        const double angle = numberIn(second_);
        const PlanePoint point = toRectangular({numberIn(first_), radians ? lib::toDegrees(angle) : angle});
        results_[0] = point.x;
        results_[1] = point.y;
    }
    firstResult_.setText(formatted(results_[0]));
    secondResult_.setText(formatted(results_[1]));

    const QString lines[] = {shownText(first_), shownText(second_), shownText(firstResult_),
                             shownText(secondResult_)};
    calculator().writeTape(direction_.tapeTitle);
    // Polar to rectangular names the angle before the radius.
    const int order[] = {direction_.toPolar ? 0 : 1, direction_.toPolar ? 1 : 0, 2, 3};
    for (const int index : order) {
        const QString name = direction_.names[index];
        calculator().writeTape((name == "Z"       ? "z"
                                : name == "Theta" ? "Theta"
                                                  : name.toLower()) +
                               " = " + lines[index].trimmed());
    }
    transfer_.setEnabled(true);
    if (direction_.toPolar)
        transfer_.setFocus();
}

void CoordinateWindow::transfer() {
    std::vector<double> values;
    for (const TextBox* box : {&first_, &second_, &firstResult_, &secondResult_})
        values.push_back(numberIn(*box));
    memory().overwriteDisplayed(values);
}

} // namespace nb::math
