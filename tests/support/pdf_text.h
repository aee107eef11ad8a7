#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace nb::test {

/// The text that a reader copies out of a PDF file, laid out as on its pages.
inline QString pdfText(const QString& path) {
    const QString extractor = QStandardPaths::findExecutable("pdftotext");
    if (extractor.isEmpty())
        return "pdftotext is missing: ./dev installs it";
    QProcess process;
    process.start(extractor, {"-layout", path, "-"});
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace nb::test
