#pragma once

#include <QString>

class QUrl;

namespace nb {

/// Hands an address or a file to the desktop's own browser, spreadsheet program or editor.
class Opener {
public:
    /// An opener that does not start programs only remembers what it was given.
    explicit Opener(bool startsPrograms) : startsPrograms_(startsPrograms) {}

    /// Opens an http or https address. Anything else, or a desktop without a browser, is an Error.
    void openAddress(const QString& address);
    void openFile(const QString& path);
    /// Opens a text file in the desktop's text editor, handing it the path as its one argument.
    /// Without an editor it is an Error.
    void editFile(const QString& path);

    const QString& lastOpened() const { return lastOpened_; }

private:
    void open(const QUrl& url, const QString& asGiven);

    bool startsPrograms_;
    QString lastOpened_;
};

} // namespace nb
