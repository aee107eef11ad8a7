#pragma once

#include <QWidget>

#include <optional>

namespace nb {

class Window;

/// The top-level widget of a window, which reports what the desktop does to it.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(Window& window);

    /// Stops reporting, before the window is destroyed.
    void detach() { window_ = nullptr; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool isFrameless() const { return windowFlags().testFlag(Qt::FramelessWindowHint); }

    Window* window_;
    /// Where a window without a title bar is being held.
    std::optional<QPoint> grip_;
};

} // namespace nb
