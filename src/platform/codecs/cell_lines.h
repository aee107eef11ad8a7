#pragma once

#include "platform/codecs/sheet_cells.h"

#include <QByteArray>
#include <QByteArrayList>

#include <cmath>
#include <optional>

/// Cells as plain lines of text, the form in which the workbook reader hands back what it read. One
/// line holds a row, a tab parts its cells, and each cell is a letter for its kind followed by its
/// value; a text escapes the backslash, the tab and the line break.
namespace nb::cell_lines {

inline char letterOf(SheetCell::Kind kind) {
    switch (kind) {
    case SheetCell::Kind::Number: return 'N';
    case SheetCell::Kind::Date: return 'D';
    case SheetCell::Kind::DateTime: return 'M';
    case SheetCell::Kind::Flag: return 'F';
    case SheetCell::Kind::Text: return 'T';
    default: return 0;
    }
}

inline QByteArray escaped(const QString& text) {
    QByteArray plain = text.toUtf8();
    plain.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n");
    return plain;
}

inline std::optional<QString> unescaped(QByteArrayView plain) {
    QByteArray text;
    text.reserve(plain.size());
    for (qsizetype at = 0; at < plain.size(); ++at) {
        if (plain[at] != '\\') {
            text += plain[at];
            continue;
        }
        if (++at == plain.size())
            return std::nullopt;
        switch (plain[at]) {
        case '\\': text += '\\'; break;
        case 't': text += '\t'; break;
        case 'n': text += '\n'; break;
        default: return std::nullopt;
        }
    }
    return QString::fromUtf8(text);
}

/// One row as a line, ended by its line break.
inline QByteArray lineOf(const std::vector<SheetCell>& row) {
    QByteArray line;
    for (std::size_t column = 0; column < row.size(); ++column) {
        if (column > 0)
            line += '\t';
        const SheetCell& cell = row[column];
        if (const char letter = letterOf(cell.kind)) {
            line += letter;
            line += cell.kind == SheetCell::Kind::Number ? QByteArray::number(cell.number, 'g', 17)
                                                         : escaped(cell.text);
        }
    }
    return line + '\n';
}

/// A cell from its plain form; nothing when the form is broken. A number that is not finite is read as
/// an empty cell, for no such number may reach a cell.
inline std::optional<SheetCell> cellOf(QByteArrayView plain) {
    using Kind = SheetCell::Kind;
    if (plain.isEmpty())
        return SheetCell{};
    const QByteArrayView value = plain.sliced(1);
    if (plain[0] == 'N') {
        bool number = false;
        const double read = value.toDouble(&number);
        if (!number)
            return std::nullopt;
        return std::isfinite(read) ? SheetCell{Kind::Number, read, {}} : SheetCell{};
    }
    for (const Kind kind : {Kind::Date, Kind::DateTime, Kind::Flag, Kind::Text}) {
        if (plain[0] == letterOf(kind)) {
            std::optional<QString> text = unescaped(value);
            if (!text)
                return std::nullopt;
            return SheetCell{kind, 0, *text};
        }
    }
    return std::nullopt;
}

/// The rows that the lines hold, or nothing when any line is broken or the last is not ended.
inline std::optional<SheetCells> cellsOf(QByteArrayView lines) {
    if (!lines.isEmpty() && !lines.endsWith('\n'))
        return std::nullopt;
    SheetCells cells;
    qsizetype start = 0;
    while (start < lines.size()) {
        const qsizetype end = lines.indexOf('\n', start);
        std::vector<SheetCell>& row = cells.emplace_back();
        const QByteArrayView line = lines.sliced(start, end - start);
        qsizetype cellStart = 0;
        while (true) {
            qsizetype cellEnd = line.indexOf('\t', cellStart);
            if (cellEnd < 0)
                cellEnd = line.size();
            std::optional<SheetCell> cell = cellOf(line.sliced(cellStart, cellEnd - cellStart));
            if (!cell)
                return std::nullopt;
            row.push_back(std::move(*cell));
            if (cellEnd == line.size())
                break;
            cellStart = cellEnd + 1;
        }
        start = end + 1;
    }
    return cells;
}

} // namespace nb::cell_lines
