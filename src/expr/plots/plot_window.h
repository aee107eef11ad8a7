#pragma once

#include "expr/plots/plotted_functions.h"
#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/window.h"

namespace nb::expr {

/// Draws the ticked functions of the table, each on a scale of its own, across the same canvas.
/// Formulas are evaluated once, when it opens; a resize only places the samples anew.
class PlotWindow : public Window {
public:
    /// With `autoTitle` the caption lists the plotted functions' names.
    PlotWindow(Context& context, const Arguments& arguments);

    const std::vector<PlottedFunction>& functions() const { return functions_; }
    QPoint axes() const { return axes_; }

protected:
    void describe(ScriptObject& members) override;

private:
    struct Look {
        double xAxisPercent = 50;
        double yAxisPercent = 30;
        QColor xAxisColor;
        QColor yAxisColor;
        int axisWidth = 1;
        QColor canvasColor;
    };

    void readLook();
    /// Samples the ticked rows anew.
    void sample();
    void setAxes(double xPercent, double yPercent);
    /// Places the samples for the canvas as it is now.
    void place();
    double extreme(int row, double Extremes::*side) const;
    static void draw(QPainter& painter, QSize area, const Look& look, QPoint axes,
                     const std::vector<PlottedFunction>& functions);
    void print();

    Canvas canvas_{*this, "Canvas", {640, 420}};
    CheckBox preview_{*this, "Check1", "Preview"};
    Key print_{*this, "Command76", "Print"};
    Look look_;
    bool autoTitle_ = false;
    QPoint axes_;
    std::vector<PlottedFunction> functions_;
};

/// Registers the plot window and the settings that remember its place.
void addPlotWindow(Context& context);

} // namespace nb::expr
