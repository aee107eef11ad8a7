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
    double result(Total total) const {
        return static_cast<double>(total == Total::Average && count > 0 ? sum / count : sum);
    }
};

/// With plain line feeds, and without the blank lines that would only fill paper.
QString tidied(QString text) {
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
    return number < 0 && (text.contains('-') || text.contains('('));
}

class Composer {
public:
    Composer(const Layout& layout, Content& content)
        : layout_(layout), content_(content), ofGroup_(layout.columns.size()), ofAll_(ofGroup_) {}

    void add(Record record) {
        if (layout_.group)
            enterGroup(textOf(layout_.group(record)));

        const size_t firstRow = content_.rows.size();
        addText(RowKind::Heading, layout_.heading, record);
        if (!layout_.columns.empty())
            addValues(record);
        addText(RowKind::Note, layout_.note, record);

        const bool isHighlighted = layout_.highlight && layout_.highlight(record);
        for (size_t row = firstRow; row < content_.rows.size(); ++row) {
            content_.rows[row].isShaded = shadesNext_;
            content_.rows[row].isHighlighted = isHighlighted;
        }
        shadesNext_ = !shadesNext_ && !layout_.columns.empty();
    }

    void finish() {
        if (content_.rows.empty())
            return content_.rows.push_back({RowKind::Message, {{nothingToReport}}});
        leaveGroup();
        addTotals(RowKind::Total, ofAll_);
    }

private:
    void enterGroup(const QString& name) {
        if (group_ == name)
            return;
        leaveGroup();
        group_ = name;
        shadesNext_ = false;
        content_.rows.push_back({RowKind::Group, {{name}}});
    }

    void leaveGroup() {
        if (group_)
            addTotals(RowKind::Subtotal, ofGroup_);
        std::ranges::fill(ofGroup_, Tally{});
    }

    void addText(RowKind kind, const Source& source, Record record) {
        const QString text = source ? textOf(source(record)) : QString();
        if (!text.isEmpty())
            content_.rows.push_back({kind, {{text}}});
    }

    void addValues(Record record) {
        ReportRow row{RowKind::Values, {}};
        for (size_t index = 0; index < layout_.columns.size(); ++index) {
            const Value value = layout_.columns[index].source(record);
            if (!value.isNumber()) {
                row.cells.push_back({textOf(value)});
                continue;
            }
            content_.isNumeric[index] = true;
            ofGroup_[index].add(value.number());
            ofAll_[index].add(value.number());
            row.cells.push_back(numberCell(layout_.columns[index], value.number()));
        }
        content_.rows.push_back(std::move(row));
    }

    bool totalsBy(Total total) const {
        return std::ranges::find(layout_.columns, total, &ReportColumn::total) != layout_.columns.end();
    }

    void addTotals(RowKind kind, const std::vector<Tally>& tallies) {
        if (!totalsBy(Total::Sum) && !totalsBy(Total::Average))
            return;
        ReportRow row{kind, {}};
        for (size_t index = 0; index < tallies.size(); ++index) {
            const ReportColumn& column = layout_.columns[index];
            const double result = tallies[index].result(column.total);
            row.cells.push_back(column.total == Total::None ? Cell{} : numberCell(column, result));
        }
        if (layout_.columns.front().total == Total::None) {
            const QString sumCaption = kind == RowKind::Total ? "Total" : "Subtotal";
            row.cells.front().text = totalsBy(Total::Sum) ? sumCaption : "Average";
        }
        content_.rows.push_back(std::move(row));
    }

    Cell numberCell(const ReportColumn& column, double number) const {
        if (!std::isfinite(number))
            return {};
        const QString text = column.format ? column.format(number) : pictureText(number, column.picture);
        return {text, layout_.redNegatives && showsAsNegative(number, text)};
    }

    const Layout& layout_;
    Content& content_;
    std::vector<Tally> ofGroup_;
    std::vector<Tally> ofAll_;
    std::optional<QString> group_;
    bool shadesNext_ = false;
};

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

Content compose(const Layout& layout, const std::vector<Record>& records, const QDateTime& now) {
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

    if (readsRecords(layout)) {
        Composer composer(layout, content);
        // A report of a million records takes seconds: Escape stops it.
        LongWork work;
        for (const Record& record : records) {
            work.check();
            composer.add(record);
        }
        composer.finish();
    }
    return content;
}

QString toPlainText(const Content& content) {
    QStringList lines{content.title, content.subtitle};
    for (const Fact& fact : content.facts)
        lines += fact.caption + " | " + fact.text;
    lines += lineOf(content.head);
    for (const ReportRow& row : content.rows)
        lines += lineOf(row);
    lines.removeAll(QString());
    return lines.join('\n');
}

} // namespace nb::output
