/*
 * Reads a text file into lines, whichever of the three usual line endings it has.
 */
#include "dialogs/tables/data_lines.h"

#include "platform/core/windows1252.h"
#include "platform/desktop/files.h"

namespace nb::dialogs {

QStringList readDataLines(const QString& path) {
    QString text = fromUtf8OrWindows1252(readFile(path));
    // "\r\n" must go first, or it would turn into two line breaks.
    QStringList lines = text.replace("\r\n", "\n").replace('\r', '\n').split('\n');
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        // The test itself strips the blanks from each line, so "1, 2, " becomes "1,2," and then
        // "1,2".
        if (line.remove(' ').endsWith(','))
            line.chop(1);
    }
    return lines;
}

} // namespace nb::dialogs
