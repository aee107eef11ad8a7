#include "platform/ui/internal/window_widget.h"

#include "platform/ui/internal/window_state.h"
#include "platform/ui/theme/colors.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QPainter>

namespace nb {

WindowWidget::WindowWidget(Window& window) : window_(&window) {
    // The program ends when its main window says so, not when the last visible one goes.
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_AlwaysShowToolTips);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
}

bool WindowWidget::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // The desktop may frame the window without moving it, so the frame is looked for whenever the
    // window hears from it: it is framed before it is painted or made active.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::UpdateRequest:
    case QEvent::WindowActivate:
        if (window_)
            window_->placeFrameOnceKnown();
        break;
    default: break;
    }
    const auto report = [this](EventKind kind) {
        if (window_)
            window_->fireForUser({kind});
    };
    switch (event->type()) {
    case QEvent::WindowActivate: report(EventKind::Activate); break;
    case QEvent::WindowDeactivate: report(EventKind::Deactivate); break;
    case QEvent::WindowStateChange: report(EventKind::StateChange); break;
    // Controls that come or go change what the content needs.
    case QEvent::LayoutRequest:
        if (window_)
            window_->keepStatedBounds();
        break;
    case QEvent::Move:
        report(EventKind::Move);
        if (window_)
            window_->state_->moved();
        break;
    case QEvent::Resize:
        if (!window_)
            break;
        // Content that grows after the window was placed, a longer caption say, may not push the
        // frame past the edge of its screen.
        if (isVisible() && window_->state() == WindowState::Normal)
            window_->keepFrameOnScreen();
        window_->state_->moved();
        break;
    default: break;
    }
    return handled;
}

void WindowWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!window_ || window_->state_->frame == Frame::TitleOnly)
        return;
    window_->guarded([this] {
        if (!window_->fire({EventKind::CloseRequest}))
            window_->close();
    });
    event->setAccepted(!window_->isOpen());
}

void WindowWidget::paintEvent(QPaintEvent*) {
    if (!isFrameless())
        return;
    QPainter painter(this);
    painter.setPen(colors::outline);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void WindowWidget::mousePressEvent(QMouseEvent* event) {
    if (isFrameless() && event->button() == Qt::LeftButton)
        grip_ = event->globalPosition().toPoint() - pos();
}

void WindowWidget::mouseMoveEvent(QMouseEvent* event) {
    if (grip_ && event->buttons().testFlag(Qt::LeftButton))
        move(event->globalPosition().toPoint() - *grip_);
}

void WindowWidget::mouseReleaseEvent(QMouseEvent*) {
    grip_.reset();
}

} // namespace nb
