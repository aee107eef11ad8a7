/*
 * Offers radians and degrees as a pair of options and keeps them in step with the calculator both
 * ways. A click changes the unit, a right click also converts the value, and a change in the
 * calculator moves the choice.
 */
#include "calc/window/keys/angle_options.h"

#include "calc/engine/calculator.h"
#include "calc/window/main_window.h"

namespace nb::calc {
namespace {

struct UnitOption {
    AngleUnit unit;
    const char* conversion; ///< The unary operation that leads to the unit.
    const char* toolTip;    ///< With a place for the active level's text.
};

// The handlers keep references to these rows, which is sound because the table lasts as long as
// the program.
constexpr UnitOption unitOptions[] = {
    {AngleUnit::Radians, "DTR",
     "Change default trig functions units to Radians\n"
     "Right-Click to set Radians as trig functions units, and convert \"%1 degrees\" to radians"},
    {AngleUnit::Degrees, "RTDN",
     "Change default trig functions units to Degrees\n"
     "Right-Click to set Degrees as trig functions units and convert \"%1 radians\" to degrees"},
};

void connect(Option& option, const UnitOption& row, Calculator& calculator) {
    const auto isInForce = [&row, &calculator] {
        return calculator.state().parameters.angleUnit == row.unit;
    };
    option.onClick([&row, &calculator] { calculator.setAngleUnit(row.unit); });
    option.onRightClick([=, &row, &calculator] {
        // Without this check a second right click would convert a value that is already in the
        // unit.
        if (isInForce())
            return;
        calculator.setAngleUnit(row.unit);
        calculator.applyUnary(row.conversion);
    });
    // Given as a function, so the text can name the present value; the unit in force has no tip.
    option.setToolTip([=, &row, &calculator] {
        return isInForce() ? QString() : QString(row.toolTip).arg(calculator.text().trimmed());
    });
}

} // namespace

AngleOptions::AngleOptions(MainWindow& window) : units_(window, "Optiongroup1", {"Rad", "Deg"}) {
    Calculator& calculator = window.calculator();
    for (const UnitOption& row : unitOptions)
        connect(units_.option(static_cast<int>(row.unit)), row, calculator);

    window.followCalculator(
        [this, &calculator] { units_.setChosen(static_cast<int>(calculator.state().parameters.angleUnit)); });
    units_.onAnyChange([this, &calculator] {
        const auto unit = static_cast<AngleUnit>(units_.chosen());
        // 0 means that nothing is chosen. The comparison keeps a change that came from the
        // calculator from being sent back to it.
        if (units_.chosen() != 0 && unit != calculator.state().parameters.angleUnit)
            calculator.setAngleUnit(unit);
    });
}

LayoutItem AngleOptions::layout() {
    return Row{Stretch{}, units_, Stretch{}};
}

} // namespace nb::calc
