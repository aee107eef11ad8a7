/*
 * Tells the lines of a pairing text apart by fixed columns and marker words, keeping no state
 * between calls. Columns count from 1 and a missing character gives 0, so a missing mark never
 * passes for one in its place.
 */
#include "pilotlog/pairings/pairing_lines.h"

#include <QRegularExpression>

#include <optional>

namespace nb::pilotlog {

QString columns(const QString& line, int from, int to) {
    return line.mid(from - 1, to - from + 1).leftJustified(to - from + 1, ' ');
}

int columnOf(const QString& line, QChar character) {
    return static_cast<int>(line.indexOf(character)) + 1;
}

QStringList pairingLines(const QString& text) {
    // "\r\n" stands first, so that it counts as one break rather than two.
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    return text.split(lineBreak);
}

bool isHeader(const QString& line) {
    return line.contains("POS-");
}

bool isSegment(const QString& line) {
    if (columnOf(line, '.') != 24)
        return false;
    const QString arrival = columns(line, 25, 28);
    // A line that ends early is padded with blanks, which are no digits, so it fails here.
    return std::ranges::all_of(arrival, [](QChar c) { return c >= '0' && c <= '9'; });
}

bool isDayEnd(const QString& line) {
    return isSegment(line) && columnOf(line, '/') == 58;
}

bool isTripTotal(const QString& line) {
    return line.contains("REGULAR- ") || line.contains("REGULAR--");
}

bool isLayover(const QString& line) {
    return columnOf(line, '.') == 8 && columnOf(line, '/') == 11;
}

bool isCrew(const QString& line) {
    QString trimmed = line;
    while (trimmed.endsWith(' '))
        trimmed.chop(1);
    return trimmed.endsWith("RES") || trimmed.endsWith("REG");
}

std::optional<HeaderDate> headerDate(const QString& line) {
    const int word = static_cast<int>(line.indexOf("EFFECTIVE"));
    if (word < 0)
        return std::nullopt;
    // Nine letters and one separator are skipped: "EFFECTIVE MAR05" leaves "MAR05". The day's
    // range is not checked here; `PairingReader::startDate` gets an invalid date for day 31 of
    // April.
    const QString after = line.mid(word + 9 + 1, 5);
    const QString month = after.left(3);
    bool isNumber = false;
    const int day = after.mid(3, 2).toInt(&isNumber);
    if (month.size() < 3 || !isNumber)
        return std::nullopt;
    return HeaderDate{month.left(1).toUpper() + month.mid(1).toLower(), day};
}

} // namespace nb::pilotlog
