#pragma once

#include "platform/output/reports/layout.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace nb::output {

/// One finished text of a report.
struct Cell {
    QString text = {};
    bool isRed = false;
};

/// What a row of a report is.
enum class RowKind { Head, Group, Heading, Values, Note, Subtotal, Total, Message };

/// A row has one cell for each column, or a single cell that takes the whole width.
struct ReportRow {
    RowKind kind;
    std::vector<Cell> cells;
    /// Every other record is shaded, to lead the eye along it.
    bool isShaded = false;
    bool isHighlighted = false;

    bool hasColumns() const;
};

/// A report with its records read and written out. It no longer depends on a table, and knows
/// nothing yet of paper.
struct Content {
    QString title;
    QString subtitle;
    QDateTime made;
    std::vector<Fact> facts;
    ReportRow head{RowKind::Head, {}};
    /// For each column, whether it holds numbers.
    std::vector<bool> isNumeric;
    std::vector<ReportRow> rows;
    bool fixedFont = false;
    ReportPicture picture;
};

/// Whether a layout shows anything of records.
bool readsRecords(const Layout& layout);

/// Fills a layout with records.
Content compose(const Layout& layout, const std::vector<Record>& records, const QDateTime& now);

/// The report as text: a line for each row, with " | " between its cells.
QString toPlainText(const Content& content);

} // namespace nb::output
