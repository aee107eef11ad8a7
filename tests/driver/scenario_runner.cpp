/*
 * Collects scenario files, reads their cases and plays each through a new Driver in a temporary
 * folder. Each case's result is printed as it finishes, and the totals decide the outcome. Current
 * folder and clipboard belong to the whole process, so they are set for each case.
 */
#include "driver/scenario_runner.h"

#include "app/products.h"
#include "driver/driver.h"
#include "driver/scenario.h"

#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <iostream>

namespace nb::driver {
namespace {

QStringList scenarioFiles(const QStringList& paths) {
    QStringList files;
    for (const QString& path : paths) {
        // A path that is no folder is taken as it is, whatever its ending. The iterator below then
        // finds nothing in it.
        if (!QFileInfo(path).isDir())
            files += path;
        QDirIterator inFolder(path, {"*.scenario"}, QDir::Files, QDirIterator::Subdirectories);
        while (inFolder.hasNext())
            files += inFolder.next();
    }
    // Folder iteration promises no order; sorting keeps runs comparable.
    files.sort();
    return files;
}

app::Product productOf(const QFileInfo& file) {
    const bool isCompanion =
        file.fileName().startsWith("companion") || file.dir().dirName().startsWith("companion");
    return isCompanion ? app::companion() : app::calculator();
}

QStringList failuresOf(const ScenarioCase& scenario) {
    const QTemporaryDir folder;
    const app::Product product = productOf(QFileInfo(scenario.file));
    // A file that a case names without a folder lands in the case's own.
    const QString startFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());
    // Keeps text copied by one case from reaching the next.
    QGuiApplication::clipboard()->clear();

    ScenarioTerminal terminal(scenario);
    Driver(product, folder.path(), terminal).run();
    // Leaves the temporary folder before its destructor removes it, since some systems refuse to
    // delete a current folder.
    QDir::setCurrent(startFolder);
    return terminal.finish();
}

bool passes(const ScenarioCase& scenario) {
    // The name comes first, so that it is there if the case crashes.
    std::cout << QFileInfo(scenario.file).baseName().toStdString() << ": " << scenario.name.toStdString()
              << " ... " << std::flush;
    const QStringList failures = failuresOf(scenario);
    std::cout << (failures.isEmpty() ? "ok" : "FAILED\n" + failures.join('\n').toStdString()) << std::endl;
    return failures.isEmpty();
}

} // namespace

bool runScenarios(const QStringList& paths, int caseNumber) {
    int run = 0;
    int passed = 0;
    for (const QString& file : scenarioFiles(paths)) {
        int number = 0;
        for (const ScenarioCase& scenario : readScenarioFile(file)) {
            // Numbers start at 1 in each file, and skipped cases count too. With several files, 2
            // runs the second case of each.
            if (++number != caseNumber && caseNumber > 0)
                continue;
            ++run;
            passed += passes(scenario) ? 1 : 0;
        }
    }
    std::cout << passed << " of " << run << " cases passed" << std::endl;
    // Finding no case at all is a failure, so a mistyped path or number does not pass.
    return run > 0 && passed == run;
}

} // namespace nb::driver
