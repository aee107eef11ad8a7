#pragma once

#include "platform/tables/record.h"

#include <QRectF>
#include <QString>

#include <functional>
#include <type_traits>
#include <vector>

class QPainter;

namespace nb::output {

/// Where a report takes a value from: a field, by handle or name, or a function of the record.
class Source {
public:
    Source() = default;
    Source(const FieldHandle& field);
    Source(const QString& fieldName);
    Source(const char* fieldName) : Source(QString(fieldName)) {}
    template <class Function>
    requires std::is_invocable_r_v<Value, Function, Record> Source(Function compute)
        : read_(std::move(compute)) {}

    Value operator()(Record record) const { return read_(record); }
    explicit operator bool() const { return static_cast<bool>(read_); }

private:
    std::function<Value(Record)> read_;
};

/// The record's number, for a column that counts.
inline Value recordNumber(Record record) {
    return record.number();
}

/// What stands under a column, and under each group.
enum class Total { None, Sum, Average };

/// One column of a report: `{"Cost", holdings.cost, "$999,999.99", Total::Sum}`. Its width follows
/// its content. Numbers stand right, long texts wrap and a true flag is a tick.
struct ReportColumn {
    QString header;
    Source source;
    /// A number picture; without one, numbers take their shortest form.
    QString picture = {};
    Total total = Total::None;
    /// Writes a number or a total in place of the picture. Its column stands right, too.
    std::function<QString(double)> format = {};
};

/// A captioned figure that belongs to the whole report: `{"Net gain", "$1,200.00"}`.
struct Fact {
    QString caption;
    QString text;
};

/// A drawing in a report. It is scaled, keeping its shape, to the room that the page has left.
struct ReportPicture {
    /// The size that `paint` draws at, from (0, 0), in pixels of a screen.
    QSizeF size = {};
    std::function<void(QPainter&)> paint = {};
};

/// What a report shows: its title, the facts, then the records, and last the picture. A record is
/// its heading, its columns and its note. Any of these may be left out.
struct Layout {
    /// What `DoThisReport` knows it by.
    QString name;
    QString title = {};
    QString subtitle = {};
    /// The table to read when the selected one does not have this table's fields.
    QString table = {};

    std::vector<ReportColumn> columns = {};
    /// A bold line above each record.
    Source heading = {};
    /// A text of any length below each record; its line breaks and blanks are kept.
    Source note = {};
    /// Sets the notes in letters of one width, as a tape or a script needs.
    bool fixedFont = false;

    /// Without one, the records come in the table's order.
    RecordOrder order = {};
    /// Whenever this changes, a group begins under its text.
    Source group = {};
    /// The records that are to stand out.
    RecordFilter highlight = {};
    bool redNegatives = false;
    bool landscape = false;

    std::vector<Fact> facts = {};
    ReportPicture picture = {};

    /// Runs on a copy before each report, for whatever depends on the moment: a setting, a total,
    /// a window's drawing. It may throw to refuse.
    std::function<void(Layout&)> prepare = {};
};

} // namespace nb::output
