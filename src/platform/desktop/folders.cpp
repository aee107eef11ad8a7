/*
 * Works out the folder paths of a program, either in the user's standard places or below a given
 * root. Both ways pass through arrange, so the layout is the same; nothing is created here.
 */
#include "platform/desktop/folders.h"

#include <QDir>
#include <QStandardPaths>

namespace nb {
namespace {

Folders arrange(const QString& data, const QString& documents, const QString& settings,
                const QString& program) {
    // The order must follow the fields: working, documents, settings. Only the working folder
    // depends on the program's name; programs share the other two.
    return {data + "/" + program, documents + "/Numbrava", settings + "/numbrava"};
}

} // namespace

Folders Folders::ofUser(const QString& program) {
    return arrange(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                   QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
                   QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), program);
}

Folders Folders::under(const QString& root, const QString& program) {
    // Made absolute at once, so that a later change of the current directory does not move the
    // folders.
    const QString base = QDir(root).absolutePath();
    return arrange(base + "/data", base + "/documents", base + "/config", program);
}

} // namespace nb
