#pragma once

#include "platform/output/reports/layout.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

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

class ReportRows;

/// Where a walk over a report's rows stands: the next row that it gives. The default is the first.
class RowPlace {
public:
    /// How far the making of rows has come.
    struct State;

    RowPlace();
    ~RowPlace();
    RowPlace(const RowPlace& other);
    RowPlace& operator=(const RowPlace& other);

private:
    friend class ReportRows;
    friend class RowCursor;
    std::unique_ptr<State> state_;
    /// Rows of the state's next record already given.
    int given_ = 0;
};

/// Gives a report's rows one at a time, from a place on.
class RowCursor {
public:
    explicit RowCursor(const ReportRows& rows, const RowPlace& from = {});
    RowCursor(RowCursor&&) noexcept;
    ~RowCursor();

    /// The next row, valid until the next call; nothing after the last.
    const ReportRow* next();
    /// The place of the row that `next` gives next.
    RowPlace place() const;

private:
    void makeBatch();

    const ReportRows& rows_;
    /// The state before the batch, and the rows of the batch.
    RowPlace before_;
    std::unique_ptr<RowPlace::State> after_;
    std::vector<ReportRow> batch_;
};

/// The rows of a report, made anew from its records each time they are walked, so that a report of
/// any size holds no more than a few of them at once. Walks check for Escape, as long work does.
class ReportRows {
public:
    ReportRows();
    /// Rows as they are given, without records.
    explicit ReportRows(std::vector<ReportRow> rows);
    ReportRows(const Layout& layout, std::vector<Record> records);
    ReportRows(const ReportRows&) = default;
    ReportRows& operator=(const ReportRows&) = default;
    ReportRows(ReportRows&&) noexcept;
    ReportRows& operator=(ReportRows&&) noexcept;
    ~ReportRows();

    RowCursor from(const RowPlace& place = {}) const { return RowCursor(*this, place); }
    /// Calls `each` with every row in order.
    void forEach(const std::function<void(const ReportRow&)>& each) const;
    bool isEmpty() const { return from().next() == nullptr; }

private:
    friend class RowCursor;
    struct Source;
    std::shared_ptr<const Source> source_;
};

/// A report with its records read. It knows nothing yet of paper, and makes its rows as they are
/// walked.
struct Content {
    QString title;
    QString subtitle;
    QDateTime made;
    std::vector<Fact> facts;
    ReportRow head{RowKind::Head, {}};
    /// For each column, whether it holds numbers.
    std::vector<bool> isNumeric;
    ReportRows rows;
    bool fixedFont = false;
    ReportPicture picture;
};

/// Whether a layout shows anything of records.
bool readsRecords(const Layout& layout);

/// Fills a layout with records. It reads them once, to learn which columns hold numbers; the rows are
/// made when walked.
Content compose(const Layout& layout, std::vector<Record> records, const QDateTime& now);

/// The report as text: a line for each row, with " | " between its cells.
QString toPlainText(const Content& content);

} // namespace nb::output
