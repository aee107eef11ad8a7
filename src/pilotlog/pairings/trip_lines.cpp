/*
 * Cuts single fields out of a fixed-width line by column position, both ends included. Each
 * function works on the line alone and keeps no state, so they may be called in any order. The
 * airports come back untrimmed, while the other text fields are trimmed.
 */
#include "pilotlog/pairings/trip_lines.h"

#include "pilotlog/pairings/pairing_lines.h"

#include <QStringList>

namespace nb::pilotlog::trip {

QString day(const QString& line) {
    const QString day = columns(line, 1, 2).trimmed();
    return day == "--" ? QString() : day;
}

QString flight(const QString& line) {
    return columns(line, 10, 16).trimmed();
}

bool isFlight(const QString& line) {
    const QString number = flight(line);
    return !number.isEmpty() && !number.startsWith("----");
}

bool isDeadhead(const QString& line) {
    static const QStringList marks{"DH", "AS", "DL", "CP", "NW", "AA"};
    // Columns 14-15 lie inside the flight number's columns, so the mark is also part of what
    // flight() returns.
    return marks.contains(columns(line, 14, 15));
}

QString equipment(const QString& line) {
    return columns(line, 17, 21).trimmed();
}

QString from(const QString& line) {
    return columns(line, 27, 29);
}

QString to(const QString& line) {
    return columns(line, 31, 33);
}

QString departs(const QString& line) {
    return columns(line, 35, 38).trimmed();
}

QString arrives(const QString& line) {
    return columns(line, 40, 43).trimmed();
}

QString pairing(const QString& firstLine) {
    return columns(firstLine, 7, 10).trimmed();
}

} // namespace nb::pilotlog::trip
