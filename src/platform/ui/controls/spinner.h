#pragma once

#include "platform/ui/controls/number_box.h"

namespace nb {

class DropDown;

/// A number box with arrows, which the Up and Down keys and the wheel also work.
class Spinner : public NumberBox {
public:
    Spinner(Container& parent, const QString& name, const QString& mask = {});
    /// Starts at the value of the range that is nearest to 0.
    Spinner(Container& parent, const QString& name, double lowest, double highest, const QString& mask = {});

    void setIncrement(double increment) { increment_ = increment; }
    /// Stops the arrows before the end of the range, where only typing may go further.
    void setHighestByArrows(double highest) { highestByArrows_ = highest; }
    /// Lets the arrows go from one end of the range round to the other.
    void setWrapping() { wrapping_ = true; }
    /// Shows the two arrows without the box.
    void setArrowsOnly();
    /// Becomes the arrows of a list, such as the decimals list: up picks its next entry.
    void stepsThrough(DropDown& list);

    /// Runs after `onChange` for each click of an arrow, also at the end of the range, with 1 for
    /// up and -1 for down.
    void onStep(std::function<void(int direction)> handler);
    /// Does what a click of an arrow does.
    void step(int direction);

protected:
    void describe(ScriptObject& members) override;

private:
    double increment_ = 1;
    double highestByArrows_ = std::numeric_limits<double>::max();
    bool wrapping_ = false;
};

} // namespace nb
