/*
 * Reads and writes whole files and checks names before they become paths. Reading and writing turn
 * the device's own error text into an Error. All writing goes through writeFileBy and its
 * QSaveFile, which puts the new content in place only on commit, so a failure leaves an earlier
 * file as it was. pathInside is the way from a given name to a path.
 */
#include "platform/desktop/files.h"

#include "platform/core/error.h"

#include <QDir>
#include <QSaveFile>

#include <algorithm>

namespace nb {

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray content = file.readAll();
        // readAll reports no failure by itself: it returns what it got, so the error state must be
        // checked before the content is used.
        if (file.error() == QFile::NoError)
            return content;
    }
    throw Error(QString("Cannot read %1: %2").arg(path, file.errorString()), path);
}

void writeFile(const QString& path, const QByteArray& content) {
    writeFileBy(path, [&content](QIODevice& file) { file.write(content); });
}

void writeFileBy(const QString& path, const std::function<void(QIODevice& file)>& write) {
    QSaveFile file(path);
    // Built only when called, so that errorString() tells of the step that has just failed.
    const auto failure = [&] {
        return Error(QString("Cannot write %1: %2").arg(path, file.errorString()), path);
    };
    if (!file.open(QIODevice::WriteOnly))
        throw failure();
    // If this throws, the file is destroyed without a commit and the new content is discarded.
    write(file);
    // A write that failed on the way has made the file refuse to commit.
    if (!file.commit())
        throw failure();
}

void createFolder(const QString& folder) {
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder))
        throw Error(QString("Cannot create the folder %1.").arg(folder), folder);
}

bool isPlainFileName(const QString& name) {
    const auto isForbidden = [](QChar c) { return c == '/' || c == '\\' || c < QChar::Space; };
    // Any ".." is refused, even inside a name: "a..b" fails, "a.b" passes. Control characters are
    // forbidden too.
    return !name.trimmed().isEmpty() && name != "." && !name.contains("..") &&
           std::ranges::none_of(name, isForbidden);
}

QString pathInside(const QString& folder, const QString& name) {
    // Checked before createFolder, so a refused name creates nothing.
    if (!isPlainFileName(name))
        throw Error(QString(R"("%1" cannot be a file name. Give a name without "/", "\" or "..".)").arg(name),
                    name);
    createFolder(folder);
    return folder + "/" + name;
}

} // namespace nb
