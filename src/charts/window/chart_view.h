#pragma once

#include "platform/chart/drawing.h"
#include "platform/ui/controls/canvas.h"

#include <optional>

namespace nb::charts {

/// The chart of a window. It marks the shape under the pointer, and a click detaches a slice.
/// Scripts find every field of the look on it.
class ChartView : public Canvas {
public:
    explicit ChartView(Container& parent);

    /// The look of the next drawing; changing it leaves the picture as it is.
    chart::Look& look() { return look_; }

    /// Draws data in that look.
    void draw(chart::Data data);

    /// The data of the picture.
    const chart::Data& data() const { return data_; }

    /// The picture, laid out for any size.
    chart::Drawing drawingFor(QSizeF size) const { return {data_, shownLook_, size}; }

protected:
    void describe(ScriptObject& members) override;

private:
    const chart::Drawing& drawing();
    void hover(std::optional<chart::Item> item);
    void toggleSliceAt(QPoint point);
    void layOutAgain();

    chart::Look look_;
    chart::Look shownLook_;
    chart::Data data_;
    std::optional<chart::Drawing> drawing_;
    QSize drawingSize_;
    std::optional<chart::Item> hovered_;
};

} // namespace nb::charts
