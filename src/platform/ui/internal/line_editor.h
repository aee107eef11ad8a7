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

    /// The width at which the box shows this text whole, frame and margins included; its digits
    /// count as the widest digit of the font, so that a form such as "9999.99" stands for any number.
    int widthFor(const QString& text) const;
    /// Whether the box shows the number marker: out of the user's hands, its text is a number wider
    /// than the box, of which it would show only a part.
    bool marksNumber() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool canStep() const { return step_ && (!isReadOnly() || arrowsOnly_); }
    /// Where the text stands, as the box lays it out.
    QRect textRoom() const;
    /// The width of the box less that of its text's room: frame, margins and arrows.
    int frameOverhead() const;

    std::function<void(int)> step_;
    int digits_ = 16;
    int wheelAngle_ = 0;
    bool arrowsOnly_ = false;
    mutable int overhead_ = -1;
};

} // namespace nb
