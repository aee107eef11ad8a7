#include "calc/tape/tape_files.h"

#include "calc/tape/markup.h"
#include "calc/tape/tape_store.h"
#include "platform/core/windows1252.h"
#include "platform/desktop/files.h"

#include <QDateTime>

namespace nb::calc {
namespace {

/// Only the characters that all code pages share are written as they are, every other one as a
/// reference, so the page reads the same whether a reader takes it as UTF-8, as it declares, or as
/// the code page of the text file beside it.
QByteArray pageBytes(const QString& page) {
    constexpr char32_t lastShared = 127;
    QByteArray bytes;
    for (const char32_t character : page.toUcs4()) {
        if (character <= lastShared)
            bytes += static_cast<char>(character);
        else
            bytes += "&#" + QByteArray::number(character) + ';';
    }
    return bytes;
}

} // namespace

QString saveTapeFiles(const TapeStore& tape, const QString& folder, const QDateTime& now) {
    const QString base = pathInside(folder, now.toString("MM_dd_yy_HH_mm_ss"));
    writeFile(base + ".txt", toWindows1252(tape.text()));
    writeFile(base + ".html", pageBytes(tapePage(tape.markup())));
    return base;
}

} // namespace nb::calc
