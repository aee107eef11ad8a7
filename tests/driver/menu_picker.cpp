/*
 * Walks a menu tree by prompts, either down one path to trigger its last bar or through all
 * branches to list their paths. Both walks recurse into submenus and announce each menu before
 * reading its bars, so that handlers can fill it first.
 */
#include "driver/menu_picker.h"

#include "platform/core/error.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>

namespace nb::driver {
namespace {

/// One step along a path: the bar, and what is left of the path behind it.
struct Step {
    QAction* bar = nullptr;
    QString rest;
};

// An object name wins over the visible text. Otherwise the shortcut and the mnemonic mark are
// dropped, so "&Open\tCtrl+O" gives "Open".
QString promptOf(const QAction& bar) {
    const QString prompt =
        bar.objectName().isEmpty() ? bar.text().section('\t', 0, 0).remove('&') : bar.objectName();
    return prompt.simplified();
}

// Prompts may hold ">" themselves, so the path is matched against them instead of being split.
std::optional<Step> firstStep(const QWidget& menu, const QString& path, Qt::CaseSensitivity sensitivity) {
    for (QAction* bar : menu.actions()) {
        const QString prompt = promptOf(*bar);
        if (prompt.isEmpty() || !path.startsWith(prompt, sensitivity))
            continue;
        // The prompt must be followed by nothing or by ">". For "Save As", a bar "Save" leaves
        // "As" and is passed over, so the search goes on.
        const QString behind = path.mid(prompt.size()).trimmed();
        if (behind.isEmpty())
            return Step{bar};
        if (bar->menu() && behind.startsWith('>'))
            return Step{bar, behind.mid(1).trimmed()};
    }
    return {};
}

// Emits the signal without popping the menu up, so nothing has to be closed afterwards.
void approach(QWidget& menu) {
    if (auto* popup = qobject_cast<QMenu*>(&menu)) {
        Q_EMIT popup->aboutToShow();
    } else {
        QEnterEvent enter({}, {}, {});
        QApplication::sendEvent(&menu, &enter);
    }
}

} // namespace

void pickBar(QWidget& menu, const QString& path) {
    approach(menu);
    // Exact case is tried first, so that bars differing only in case can both be reached.
    std::optional<Step> step = firstStep(menu, path.simplified(), Qt::CaseSensitive);
    if (!step)
        step = firstStep(menu, path.simplified(), Qt::CaseInsensitive);
    if (!step)
        throw Error(QString("The menu has no bar \"%1\".").arg(path));
    if (!step->bar->isEnabled())
        throw Error(QString("The menu bar \"%1\" is disabled.").arg(promptOf(*step->bar)));

    if (step->rest.isEmpty())
        step->bar->trigger();
    else
        pickBar(*step->bar->menu(), step->rest);
}

QStringList barPaths(QWidget& menu) {
    approach(menu);
    QStringList paths;
    for (QAction* bar : menu.actions()) {
        const QString prompt = promptOf(*bar);
        if (bar->isSeparator() || prompt.isEmpty())
            continue;
        if (!bar->menu()) {
            paths += prompt;
            continue;
        }
        // A submenu without usable bars adds no path, not even its own prompt.
        for (const QString& behind : barPaths(*bar->menu()))
            paths += prompt + " > " + behind;
    }
    return paths;
}

} // namespace nb::driver
