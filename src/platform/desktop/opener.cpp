/*
 * Passes addresses and files to programs of the desktop and remembers the last one asked for.
 * Addresses and files meet in one private step that opens a URL, while a text file to edit goes
 * straight to the first listed editor that starts. The request is remembered before a program is
 * started, so it stays known even when an Error follows.
 */
#include "platform/desktop/opener.h"

#include "platform/core/error.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace nb {

void Opener::openAddress(const QString& address) {
    const QUrl url(address);
    // A refused address throws here, before lastOpened_ changes.
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != "http" && url.scheme() != "https"))
        throw Error("Only web addresses that begin with http:// or https:// can be opened.", address);
    open(url, address);
}

void Opener::openFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    open(QUrl::fromLocalFile(absolute), absolute);
}

void Opener::editFile(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    lastOpened_ = absolute;
    if (!startsPrograms_)
        return;
    // The file is never started itself, and no shell reads its name.
    for (const char* editor : {"gnome-text-editor", "gedit", "kwrite", "kate", "mousepad", "pluma", "xed",
                               "featherpad", "geany", "leafpad"}) {
        const QString program = QStandardPaths::findExecutable(editor);
        // An editor that is found but does not start gives way to the next.
        if (!program.isEmpty() && QProcess::startDetached(program, {absolute}))
            return;
    }
    throw Error("The desktop has no text editor.", absolute);
}

void Opener::open(const QUrl& url, const QString& asGiven) {
    lastOpened_ = asGiven;
    if (startsPrograms_ && !QDesktopServices::openUrl(url))
        throw Error(QString("The desktop has no program that opens %1.").arg(asGiven), asGiven);
}

} // namespace nb
