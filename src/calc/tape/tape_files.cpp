#include "calc/tape/tape_files.h"

#include "calc/tape/markup.h"
#include "calc/tape/tape_store.h"
#include "platform/core/windows1252.h"
#include "platform/desktop/files.h"

#include <QDateTime>

namespace nb::calc {
namespace {

bool isInCodePage(char32_t character) {
    return character == U'?' ||
           (!QChar::requiresSurrogates(character) && windows1252Code(QChar(character)) != '?');
}

QByteArray pageBytes(const QString& page) {
    QByteArray bytes;
    for (const char32_t character : page.toUcs4()) {
        if (isInCodePage(character))
            bytes += static_cast<char>(windows1252Code(QChar(character)));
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
