// The random user's check that every window it meets fits the smallest screen that the program
// is made for, and that no control stands outside its window.

#include "random_user/random_user.h"

#include "app/program.h"
#include "driver/window_check.h"
#include "platform/ui/window_registry.h"

#include <QApplication>

namespace nb::monkey {
namespace {

/// Windows known not to fit yet, each with the reason. Keep this list short: an entry goes as soon as
/// its window fits.
const QHash<QString, QString> knownMisfits{};

} // namespace

void RandomUser::checkPlacement() {
    placed_.removeIf([](const QPointer<QWidget>& window) { return !window || !window->isVisible(); });
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || placed_.contains(window) || !driver::isReadWindow(*window))
            continue;
        placed_ += window;
        const QString name = nameOf(*window);
        for (const QString& misfit : driver::misfitsOf(*window, name))
            misplace(name, misfit);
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
