#include "platform/desktop/modules.h"

#include "platform/core/error.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace nb {

QFunctionPointer resolveInModule(const char* module, const char* symbol, const char* purpose) {
    // Loaded for good: what it made may live as long as the program.
    QLibrary library(QDir(QCoreApplication::applicationDirPath()).filePath(module));
    if (const QFunctionPointer function = library.resolve(symbol))
        return function;
    throw Error(QString("The part of the program that %1 is missing or damaged. Install the program again.")
                    .arg(purpose),
                library.errorString());
}

} // namespace nb
