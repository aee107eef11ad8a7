#pragma once

#include "calc/engine/display_format.h"
#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::math {

/// Which way a coordinate window converts, and what its boxes and lines are called.
struct CoordinateDirection {
    const char* module;
    const char* caption;
    const char* tapeTitle;
    /// Captions of the two inputs and the two results, which also label the memory cells.
    const char* names[4];
    bool toPolar;
};

extern const CoordinateDirection polarToRectangular;
extern const CoordinateDirection rectangularToPolar;

/// Converts a point between polar and rectangular coordinates, in the calculator's angle unit.
class CoordinateWindow : public tools::ToolWindow {
public:
    CoordinateWindow(const tools::Suite& suite, const CoordinateDirection& direction);

private:
    double numberIn(const TextBox& box) const;
    QString formatted(double value) const { return picture_.text(value); }
    void calculate();
    void transfer();

    const CoordinateDirection& direction_;
    const calc::DisplayPicture picture_;
    double results_[2] = {0, 0};

    TextBox first_{*this, "Text1"};
    TextBox second_{*this, "Text2"};
    TextBox firstResult_{*this, "Text3"};
    TextBox secondResult_{*this, "Text4"};
    Key calculate_{*this, "Command1", "Calculate"};
    Key transfer_{*this, "Command3", "Transfer to Memory"};
    Key exit_{*this, "Command2", "Exit"};
};

} // namespace nb::math
