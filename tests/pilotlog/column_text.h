#pragma once

#include <QString>

#include <map>

namespace nb::test {

/// A line with each text starting at its column, counted from 1.
inline QString at(const std::map<int, QString>& texts) {
    QString line;
    for (const auto& [column, text] : texts) {
        line = line.leftJustified(column - 1, ' ');
        line += text;
    }
    return line;
}

} // namespace nb::test
