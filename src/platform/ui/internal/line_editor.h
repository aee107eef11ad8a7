#pragma once

#include <QLineEdit>

#include <functional>

namespace nb {

/// The widget of the one-line boxes: as wide as a number of digits, and with arrows if asked.
class LineEditor : public QLineEdit {
public:
    LineEditor();

    void setNaturalDigits(int digits);
    /// Adds two arrows. They, the Up and Down keys and the wheel call `step` with 1 or -1.
    void addArrows(std::function<void(int direction)> step);
    /// Shrinks the box to its arrows.
    void showArrowsOnly();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool canStep() const { return step_ && (!isReadOnly() || arrowsOnly_); }

    std::function<void(int)> step_;
    int digits_ = 16;
    int wheelAngle_ = 0;
    bool arrowsOnly_ = false;
};

} // namespace nb
