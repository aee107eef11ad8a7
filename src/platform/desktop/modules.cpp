#include "platform/desktop/modules.h"

#include "platform/core/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace nb {
namespace {

/// Beside the program in a build, and in the program's own folder under the library folder once
/// installed; both are found from where the program is, so that an installed copy may be moved.
QStringList foldersOfModules() {
    const QDir programs(QCoreApplication::applicationDirPath());
    QStringList folders{programs.path()};
#ifdef NUMBRAVA_INSTALLED_MODULES
    folders += QDir::cleanPath(programs.filePath(NUMBRAVA_INSTALLED_MODULES));
#endif
    return folders;
}

Error missing(const ModuleFile& module, const QString& failure) {
    return Error(QString("The part of the program that %1 is missing or damaged. Install the program again.")
                     .arg(module.purpose),
                 failure);
}

} // namespace

QString helperProgram(const ModuleFile& helper) {
    for (const QString& folder : foldersOfModules()) {
        const QFileInfo program(QDir(folder).filePath(helper.name));
        if (program.isExecutable())
            return program.filePath();
    }
    throw missing(helper, helper.name);
}

QFunctionPointer resolveInModule(const ModuleFile& module) {
    QString failure;
    for (const QString& folder : foldersOfModules()) {
        // Loaded for good: what it made may live as long as the program.
        QLibrary library(QDir(folder).filePath(module.name));
        if (const QFunctionPointer function = library.resolve(module.factory))
            return function;
        if (failure.isEmpty())
            failure = library.errorString();
    }
    throw missing(module, failure);
}

} // namespace nb
