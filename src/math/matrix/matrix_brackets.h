#pragma once

#include <QRect>
#include <QWidget>

#include <functional>
#include <vector>

namespace nb::math {

/// The square brackets round each matrix of a window of matrix boxes. It lies over the window, lets
/// every click through, and asks for the matrices' areas each time it draws, so that it follows a
/// change of size or layout.
class MatrixBrackets : public QWidget {
public:
    /// `areas` gives, in the window's coordinates, the rectangle of the shown boxes of each matrix.
    MatrixBrackets(QWidget& window, std::function<std::vector<QRect>()> areas);

    /// Draws the brackets again, after the boxes shown have changed.
    void redraw();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<std::vector<QRect>()> areas_;
};

} // namespace nb::math
