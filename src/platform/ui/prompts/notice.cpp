/*
 * Shows a label in a tooltip window and watches the whole application's events while it is up. The
 * filter goes in when the label is presented and comes out in hideEvent(), so hiding it from
 * elsewhere ends the watch too.
 */
#include "platform/ui/prompts/notice.h"

#include <QApplication>
#include <QScreen>

namespace nb {
namespace {

constexpr int padding = 10;
constexpr int distanceFromTop = 36;
constexpr int widestLine = 640;

} // namespace

Notice::Notice() : QLabel(nullptr, Qt::ToolTip) {
    setObjectName("Notice");
    setTextFormat(Qt::PlainText);
    setMargin(padding);
    setFrameShape(QFrame::Box);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
}

void Notice::present(const QString& text) {
    setText(text);
    // Without wrapping the label is as wide as its text; above 640 pixels it gets that width and
    // grows in height.
    setWordWrap(fontMetrics().size(0, text).width() > widestLine);
    resize(wordWrap() ? QSize(widestLine, heightForWidth(widestLine)) : sizeHint());

    const QWidget* active = QApplication::activeWindow();
    const QRect area = active ? active->geometry() : screen()->availableGeometry();
    move(area.center().x() - width() / 2, area.top() + distanceFromTop);
    show();
    // Qt keeps one entry for a filter installed twice, so presenting again while visible needs no
    // removal first.
    qApp->installEventFilter(this);
}

bool Notice::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
        return false;
    hide();
    return swallowsInput_;
}

void Notice::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QLabel::hideEvent(event);
}

} // namespace nb
