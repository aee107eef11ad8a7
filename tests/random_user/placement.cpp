// The random user's check that every window it meets fits the smallest screen that the program
// is made for, and that no control stands outside its window.

#include "random_user/random_user.h"

#include "app/program.h"
#include "platform/ui/window_registry.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScreen>

namespace nb::monkey {
namespace {

/// Scrolled content may lie outside its view, as may what a view shows one part of.
bool isScrolled(const QWidget& widget, const QWidget& window) {
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window;
         parent = parent->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    return false;
}

/// Windows known not to fit yet, each with the reason. Keep this list short: an entry goes as soon as
/// its window fits.
const QHash<QString, QString> knownMisfits{};

QString rectText(const QRect& rect) {
    return QString("%1,%2 %3 x %4").arg(rect.left()).arg(rect.top()).arg(rect.width()).arg(rect.height());
}

} // namespace

void RandomUser::checkPlacement() {
    placed_.removeIf([](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || placed_.contains(window) || window->windowType() == Qt::Popup ||
            window->windowType() == Qt::ToolTip || window->windowType() == Qt::Desktop)
            continue;
        placed_ += window;
        const QString name = nameOf(*window);
        if (!screen.contains(window->frameGeometry()))
            misplace(name, QString("the window %1 stands at %2, partly off the %3 x %4 screen")
                               .arg(name, rectText(window->frameGeometry()))
                               .arg(screen.width())
                               .arg(screen.height()));
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisible() || control->size().isEmpty() || control->window() != window ||
                isScrolled(*control, *window))
                continue;
            const QRect bounds(control->mapTo(window, QPoint()), control->size());
            if (!window->rect().contains(bounds))
                misplace(name, QString("%1 of the window %2 stands at %3, outside the window's %4 x %5")
                                   .arg(control->objectName().isEmpty() ? control->metaObject()->className()
                                                                        : control->objectName(),
                                        name, rectText(bounds))
                                   .arg(window->width())
                                   .arg(window->height()));
        }
    }
}

QString RandomUser::nameOf(const QWidget& window) const {
    for (const Window* open : program_->context().windows.openWindows())
        if (open->widget() == &window && !open->module().isEmpty())
            return open->module();
    return window.objectName().isEmpty() ? window.windowTitle() : window.objectName();
}

void RandomUser::misplace(const QString& window, const QString& what) {
    if (misplaced_.contains(window) || knownMisfits.contains(window))
        return;
    misplaced_.insert(window, what);
    note(what);
}

} // namespace nb::monkey
