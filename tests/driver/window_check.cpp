/*
 * Watches windows through an application-wide event filter and describes what does not fit. A
 * shown window waits in unchecked_ until untold is called or it hides, whichever comes first.
 * check compares its misfits with those in told_ and queues the new ones in untold_, which untold
 * hands over and empties.
 */
#include "driver/window_check.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace nb::driver {
namespace {

/// Scrolled content may lie outside its view, as may what a view shows one part of.
bool isScrolled(const QWidget& widget, const QWidget& window) {
    // The search starts at the parent, so a scroll area itself is still checked. It stops before
    // the window, so a window that is a scroll area does not excuse its children.
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window;
         parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    return false;
}

QString rectText(const QRect& rect) {
    return QString("%1,%2 %3 x %4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

} // namespace

bool isReadWindow(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return window.isWindow() && type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop &&
           type != Qt::SplashScreen;
}

QStringList misfitsOf(const QWidget& window, const QString& name) {
    QStringList misfits;
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QRect room = screen->geometry();
    // The frame includes the title bar and borders, so a window can misfit although its contents
    // are on the screen.
    if (!room.contains(window.frameGeometry()))
        misfits += QString("the window %1 stands at %2, partly off the %3 x %4 screen")
                       .arg(name, rectText(window.frameGeometry()))
                       .arg(room.width())
                       .arg(room.height());
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Child dialogs are found among the children too, but they are windows of their own and
        // are measured separately.
        if (!control->isVisible() || control->size().isEmpty() || control->window() != &window ||
            isScrolled(*control, window))
            continue;
        // Mapping puts nested controls into window coordinates. In a 400 x 300 window, a control
        // at 350,10 of size 100 x 20 is reported.
        const QRect bounds(control->mapTo(&window, QPoint()), control->size());
        if (!window.rect().contains(bounds))
            misfits += QString("%1 of the window %2 stands at %3, outside the window's %4 x %5")
                           .arg(control->objectName().isEmpty() ? control->metaObject()->className()
                                                                : control->objectName(),
                                name, rectText(bounds))
                           .arg(window.width())
                           .arg(window.height());
    }
    return misfits;
}

WindowCheck::WindowCheck(std::function<QString(const QWidget&)> nameOf) : nameOf_(std::move(nameOf)) {
    qApp->installEventFilter(this);
}

WindowCheck::~WindowCheck() {
    qApp->removeEventFilter(this);
}

QStringList WindowCheck::untold() {
    // Forgets windows that are gone or hidden. The pointer may belong to a deleted window, so it
    // is looked up among the live ones before isVisible is called on it.
    std::erase_if(told_, [](const auto& entry) {
        const QWidget* window = entry.first;
        return !QApplication::topLevelWidgets().contains(window) || !window->isVisible();
    });
    // The loop below checks the visible windows, so hiding them later needs no further check.
    unchecked_.clear();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && isReadWindow(*window))
            check(*window);
    }
    return std::exchange(untold_, {});
}

// A window is placed only once it has been shown; one that is hidden before anyone asked is checked
// as it goes.
bool WindowCheck::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType() || !isReadWindow(*static_cast<QWidget*>(watched)))
        return false;
    auto* window = static_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show) {
        // A window shown again is told about afresh. This also drops what was kept for an earlier
        // window at the same address.
        told_.erase(window);
        unchecked_.insert(window);
    } else if (event->type() == QEvent::Hide && unchecked_.erase(window) > 0) {
        check(*window);
    }
    // Events are only observed and go on to their receivers.
    return false;
}

void WindowCheck::check(const QWidget& window) {
    // The wording holds the position, so a misfit that moves counts as a new one.
    QStringList& told = told_[&window];
    for (const QString& misfit : misfitsOf(window, nameOf_(window))) {
        if (!told.contains(misfit)) {
            told += misfit;
            untold_ += misfit;
        }
    }
}

} // namespace nb::driver
