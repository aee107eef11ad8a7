#pragma once

#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::math {

/// The body-mass index for a height and weight, and the maximum heart rate for an age.
class HealthWindow : public tools::ToolWindow {
public:
    explicit HealthWindow(const tools::Suite& suite);

private:
    void layOut();
    void stepInches(int direction);
    void calculate();
    void clearResult();
    void showHeartRate();

    double heartRate_ = 0;

    Spinner feet_{*this, "Spinner1", 3, 8, "9"};
    DropDown inches_{*this, "Combo1"};
    Spinner inchArrows_{*this, "Spinner2"};
    Spinner pounds_{*this, "Spinner3", 60, 450, "999"};
    OptionGroup gender_{*this, "Optiongroup1", {"Male", "Female"}};
    Key calculate_{*this, "Command1", "Calculate BMI"};
    Label index_{*this, "BmiValue"};
    Label category_{*this, "BmiCategory"};
    Picture face_{*this, "Image1"};
    Spinner age_{*this, "Spinner4", 10, 99, "99"};
    Label heartRateLabel_{*this, "HeartRate"};
};

} // namespace nb::math
