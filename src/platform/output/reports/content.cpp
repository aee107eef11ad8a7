/*
 * Turns a layout and its records into rows, one record's batch at a time. `compose` runs through
 * the records once to learn the numeric columns, then hands layout and records to `ReportRows`.
 * Each `RowCursor` makes the batches again through `produce`, starting from a `RowPlace`. The
 * state in that place carries the group, the tallies and the shading from record to record, so a
 * walk can resume in the middle without going back to the start.
 */
#include "platform/output/reports/content.h"

#include "platform/core/number_picture.h"
#include "platform/core/value_text.h"
#include "platform/ui/long_work.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace nb::output {
namespace {

constexpr auto tick = "✓";
constexpr auto nothingToReport = "There are no records to report.";

/// The numbers of one column, gathered for its total.
struct Tally {
    long double sum = 0;
    int count = 0;

    void add(double number) {
        sum += number;
        ++count;
    }
    // An average over no numbers falls back to the sum, which is then 0, instead of dividing by
    // zero.
    double result(Total total) const {
        return static_cast<double>(total == Total::Average && count > 0 ? sum / count : sum);
    }
};

/// With plain line feeds, and without the blank lines that would only fill paper.
QString tidied(QString text) {
    // The pair "\r\n" has to go first; otherwise its "\r" would become a second line feed.
    text.replace("\r\n", "\n").replace('\r', '\n').replace('\t', "    ");
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    return text;
}

QString textOf(const Value& value) {
    if (value.isFlag())
        return value.flag() ? tick : "";
    return tidied(valueText(value));
}

/// A number that rounds to 0 shows no sign, and is not red either.
bool showsAsNegative(double number, const QString& text) {
    // The finished text decides: -0.004 written as "0.00" has neither a minus nor a bracket, so it
    // does not count as negative.
    return number < 0 && (text.contains('-') || text.contains('('));
}

} // namespace

// Besides the record itself, this is what the next rows depend on. It is copied whole to remember
// a place, so it must hold values and no references into a batch.
struct RowPlace::State {
    /// The next record to add, or the next given row.
    size_t record = 0;
    // Unset until the first group begins, so that even a group with an empty name gets its row,
    // and no subtotal comes before it.
    std::optional<QString> group;
    std::vector<Tally> ofGroup;
    std::vector<Tally> ofAll;
    bool shadesNext = false;
    bool anyRow = false;
    /// Whether the rows after the last record have been made.
    bool finished = false;
};

// With a layout, the rows are composed from `records`; without one, those in `given` are handed
// out as they are.
struct ReportRows::Source {
    std::optional<Layout> layout;
    std::vector<Record> records;
    std::vector<ReportRow> given;
};

namespace {

/// Makes the rows of one record, or those after the last, from where the state stands.
class Composer {
public:
    /// `isNumeric` learns which columns hold numbers; it may be null.
    Composer(const Layout& layout, RowPlace::State& state, std::vector<ReportRow>& rows,
             std::vector<bool>* isNumeric)
        : layout_(layout), state_(state), rows_(rows), isNumeric_(isNumeric) {
        // This sizes the tallies of a fresh state. For later records the size already fits, and
        // the sums so far stay.
        state_.ofGroup.resize(layout.columns.size());
        state_.ofAll.resize(layout.columns.size());
    }

    void add(Record record) {
        if (layout_.group)
            enterGroup(textOf(layout_.group(record)));

        // Taken after the group change, so that subtotal and group rows are neither shaded nor
        // highlighted with the record.
        const size_t firstRow = rows_.size();
        addText(RowKind::Heading, layout_.heading, record);
        if (!layout_.columns.empty())
            addValues(record);
        addText(RowKind::Note, layout_.note, record);

        const bool isHighlighted = layout_.highlight && layout_.highlight(record);
        for (size_t row = firstRow; row < rows_.size(); ++row) {
            rows_[row].isShaded = state_.shadesNext;
            rows_[row].isHighlighted = isHighlighted;
        }
        // Without columns, shading stays off for the whole report.
        state_.shadesNext = !state_.shadesNext && !layout_.columns.empty();
    }

    void finish() {
        // No record has given a row, so the message stands in place of the totals.
        if (!state_.anyRow && rows_.empty())
            return rows_.push_back({RowKind::Message, {{nothingToReport}}});
        leaveGroup();
        addTotals(RowKind::Total, state_.ofAll);
    }

private:
    void enterGroup(const QString& name) {
        if (state_.group == name)
            return;
        // The old group must be closed before the new name is set: `leaveGroup` takes a set name
        // as the sign that there are figures to sum up.
        leaveGroup();
        state_.group = name;
        state_.shadesNext = false;
        rows_.push_back({RowKind::Group, {{name}}});
    }

    void leaveGroup() {
        if (state_.group)
            addTotals(RowKind::Subtotal, state_.ofGroup);
        std::ranges::fill(state_.ofGroup, Tally{});
    }

    void addText(RowKind kind, const Source& source, Record record) {
        // An unset source must not be called, since an empty `std::function` throws.
        const QString text = source ? textOf(source(record)) : QString();
        if (!text.isEmpty())
            rows_.push_back({kind, {{text}}});
    }

    void addValues(Record record) {
        ReportRow row{RowKind::Values, {}};
        for (size_t index = 0; index < layout_.columns.size(); ++index) {
            const Value value = layout_.columns[index].source(record);
            if (!value.isNumber()) {
                row.cells.push_back({textOf(value)});
                continue;
            }
            if (isNumeric_)
                (*isNumeric_)[index] = true;
            // Both tallies take in numbers alone, so texts and flags do not weigh on an average:
            // 10, a blank and 20 give 15.
            state_.ofGroup[index].add(value.number());
            state_.ofAll[index].add(value.number());
            row.cells.push_back(numberCell(layout_.columns[index], value.number()));
        }
        rows_.push_back(std::move(row));
    }

    bool totalsBy(Total total) const {
        return std::ranges::find(layout_.columns, total, &ReportColumn::total) != layout_.columns.end();
    }

    void addTotals(RowKind kind, const std::vector<Tally>& tallies) {
        // This also covers a layout without columns, for which `front()` below would be invalid.
        if (!totalsBy(Total::Sum) && !totalsBy(Total::Average))
            return;
        ReportRow row{kind, {}};
        for (size_t index = 0; index < tallies.size(); ++index) {
            const ReportColumn& column = layout_.columns[index];
            const double result = tallies[index].result(column.total);
            row.cells.push_back(column.total == Total::None ? Cell{} : numberCell(column, result));
        }
        // The caption goes into the first column if that has no total of its own; otherwise the
        // row stays without one. "Average" appears when no column is summed.
        if (layout_.columns.front().total == Total::None) {
            const QString sumCaption = kind == RowKind::Total ? "Total" : "Subtotal";
            row.cells.front().text = totalsBy(Total::Sum) ? sumCaption : "Average";
        }
        rows_.push_back(std::move(row));
    }

    Cell numberCell(const ReportColumn& column, double number) const {
        // Infinity and NaN leave the cell blank, and so does a total that has taken one in.
        if (!std::isfinite(number))
            return {};
        const QString text = column.format ? column.format(number) : pictureText(number, column.picture);
        return {text, layout_.redNegatives && showsAsNegative(number, text)};
    }

    const Layout& layout_;
    RowPlace::State& state_;
    std::vector<ReportRow>& rows_;
    std::vector<bool>* isNumeric_;
};

/// Makes the next batch of rows from where the state stands, and moves it on.
void produce(const Layout& layout, const std::vector<Record>& records, RowPlace::State& state,
             std::vector<ReportRow>& rows, std::vector<bool>* isNumeric = nullptr) {
    if (state.finished)
        return;
    Composer composer(layout, state, rows, isNumeric);
    // Three records take four calls: one for each record and one for the closing rows. An empty
    // list goes straight to the closing rows.
    if (state.record < records.size()) {
        composer.add(records[state.record++]);
    } else {
        composer.finish();
        state.finished = true;
    }
    state.anyRow |= !rows.empty();
}

QString lineOf(const ReportRow& row) {
    QStringList texts;
    for (const Cell& cell : row.cells)
        texts += cell.text;
    return texts.join(" | ");
}

} // namespace

bool ReportRow::hasColumns() const {
    return kind == RowKind::Head || kind == RowKind::Values || kind == RowKind::Subtotal ||
           kind == RowKind::Total;
}

bool readsRecords(const Layout& layout) {
    return !layout.columns.empty() || layout.heading || layout.note;
}

RowPlace::RowPlace() : state_(std::make_unique<State>()) {}
RowPlace::~RowPlace() = default;
// The state is copied, not shared, so a place that was kept does not move when a cursor walks on
// from it.
RowPlace::RowPlace(const RowPlace& other)
    : state_(std::make_unique<State>(*other.state_)), given_(other.given_) {}
RowPlace& RowPlace::operator=(const RowPlace& other) {
    *state_ = *other.state_;
    given_ = other.given_;
    return *this;
}

RowCursor::RowCursor(const ReportRows& rows, const RowPlace& from)
    : rows_(rows), before_(from), after_(std::make_unique<RowPlace::State>()) {
    makeBatch();
}

RowCursor::RowCursor(RowCursor&&) noexcept = default;
RowCursor::~RowCursor() = default;

// Makes the batch that follows `before_` and leaves `before_` itself alone; `after_` receives the
// state behind the batch. That is why `place` can name a row in the middle of a batch.
void RowCursor::makeBatch() {
    batch_.clear();
    *after_ = *before_.state_;
    const ReportRows::Source& source = *rows_.source_;
    if (source.layout) {
        produce(*source.layout, source.records, *after_, batch_);
    } else if (after_->record < source.given.size()) {
        batch_.push_back(source.given[after_->record++]);
    } else {
        after_->finished = true;
    }
}

const ReportRow* RowCursor::next() {
    // A loop, because a batch can be empty, such as that of a record whose note is blank. On a
    // resumed walk `given_` skips the rows already given: with 2, the third row of the batch comes
    // next.
    while (before_.given_ >= std::ssize(batch_)) {
        // The state before the batch is finished once the closing rows are behind, so further
        // calls keep returning null.
        if (before_.state_->finished)
            return nullptr;
        *before_.state_ = *after_;
        before_.given_ = 0;
        makeBatch();
    }
    return &batch_[before_.given_++];
}

RowPlace RowCursor::place() const {
    return before_;
}

ReportRows::ReportRows() : ReportRows(std::vector<ReportRow>{}) {}

ReportRows::ReportRows(std::vector<ReportRow> rows) {
    auto source = std::make_shared<Source>();
    source->given = std::move(rows);
    // The source is constant from here on, so copies of the rows can share it.
    source_ = std::move(source);
}

ReportRows::ReportRows(const Layout& layout, std::vector<Record> records) {
    auto source = std::make_shared<Source>();
    source->layout = layout;
    source->records = std::move(records);
    source_ = std::move(source);
}

ReportRows::ReportRows(ReportRows&&) noexcept = default;
ReportRows& ReportRows::operator=(ReportRows&&) noexcept = default;
ReportRows::~ReportRows() = default;

void ReportRows::forEach(const std::function<void(const ReportRow&)>& each) const {
    LongWork work;
    RowCursor cursor = from();
    while (const ReportRow* row = cursor.next()) {
        work.check();
        each(*row);
    }
}

Content compose(const Layout& layout, std::vector<Record> records, const QDateTime& now) {
    Content content;
    content.title = layout.title;
    content.subtitle = layout.subtitle;
    content.made = now;
    content.facts = layout.facts;
    content.fixedFont = layout.fixedFont;
    content.picture = layout.picture;
    content.isNumeric.resize(layout.columns.size());
    for (const ReportColumn& column : layout.columns)
        content.head.cells.push_back({column.header});

    // A layout with only facts or a picture keeps empty rows, without even the message that there
    // are no records. A group alone does not count as showing records.
    if (readsRecords(layout)) {
        // A first reading learns which columns hold numbers, which every later one needs to know.
        // A report of a million records takes seconds: Escape stops it.
        LongWork work;
        RowPlace::State state;
        std::vector<ReportRow> rows;
        while (!state.finished) {
            work.check();
            rows.clear();
            // The rows are thrown away; this pass keeps only what it learns in `isNumeric`.
            produce(layout, records, state, rows, &content.isNumeric);
        }
        content.rows = ReportRows(layout, std::move(records));
    }
    return content;
}

QString toPlainText(const Content& content) {
    QStringList lines{content.title, content.subtitle};
    for (const Fact& fact : content.facts)
        lines += fact.caption + " | " + fact.text;
    lines += lineOf(content.head);
    content.rows.forEach([&lines](const ReportRow& row) { lines += lineOf(row); });
    // Drops lines that are wholly empty, such as a missing subtitle. A row of several blank cells
    // still has its separators and stays.
    lines.removeAll(QString());
    return lines.join('\n');
}

} // namespace nb::output
