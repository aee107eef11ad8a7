#pragma once

#include "platform/ui/controls/canvas.h"

namespace nb::calc {

class Calculator;

/// Shows the operator that waits after a level, and lets the user pick another in its place.
class OperatorMark : public Canvas {
public:
    OperatorMark(Container& parent, Calculator& calculator, int level);

    QString caption() const override { return symbol_; }
    void setCaption(const QString& symbol) override;

protected:
    void paintBackground(QPainter& painter, const QRect& area) const override;

private:
    void offerOperators();

    Calculator& calculator_;
    int level_;
    QString symbol_;
};

/// Gives a control the tooltip that invites a change of the operator in its caption.
void showChangeOperatorTip(Control& mark);

} // namespace nb::calc
