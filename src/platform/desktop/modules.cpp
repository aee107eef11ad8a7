#include "platform/desktop/modules.h"

#include "platform/core/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace nb {

QFunctionPointer resolveInModule(const ModuleFile& module) {
    // Loaded for good: what it made may live as long as the program.
    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(module.name));
    if (const QFunctionPointer function = library.resolve(module.factory))
        return function;
    throw Error(QString("The part of the program that %1 is missing or damaged. Install the program again.")
                    .arg(module.purpose),
                library.errorString());
}

} // namespace nb
