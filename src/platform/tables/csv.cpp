/*
 * Walks the text once, character by character, gathering cells into lines, with a flag for being
 * inside quotes.
 */
#include "platform/tables/csv.h"

#include "platform/core/error.h"

#include <QFile>

#include <utility>

namespace nb {

std::vector<QStringList> parseCsv(const QString& text) {
    std::vector<QStringList> lines;
    QStringList line;
    QString cell;
    bool inQuotes = false;
    // Starting as if after a line break drops leading empty lines and gives no lines for empty
    // text.
    QChar previous = '\n';
    const auto isLineBreak = [](QChar character) { return character == '\n' || character == '\r'; };
    const auto endLine = [&] {
        // In "\r\n" the first character ends the line and the second adds nothing.
        if (isLineBreak(previous))
            return;
        line << std::exchange(cell, {});
        lines.push_back(std::exchange(line, {}));
    };

    for (const QChar character : text) {
        // A doubled quote closes and reopens the cell, adding one quote: `"a""b"` gives `a"b`. In
        // `5" pipe` the quote is plain text.
        if (character == '"' && (inQuotes || cell.isEmpty() || previous == '"')) {
            if (!inQuotes && previous == '"')
                cell += character;
            inQuotes = !inQuotes;
        } else if (!inQuotes && character == ',') {
            line << std::exchange(cell, {});
        } else if (!inQuotes && isLineBreak(character)) {
            endLine();
        } else {
            cell += character;
        }
        previous = character;
    }
    endLine();
    return lines;
}

std::vector<QStringList> readCsv(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error("A data file could not be read.", path + ": " + file.errorString());
    return parseCsv(QString::fromUtf8(file.readAll()));
}

} // namespace nb
