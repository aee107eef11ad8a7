/*
 * Gives a Qt view one page of a table's records, so the model has only as many rows as fit,
 * whatever the size of the table. `firstRow_` ties the page to the table: `recordAt` adds it to a
 * model row, and reading and editing both go through that step. An edit travels from `setData` to
 * the `edited_` callback; `store` is the step that reads typed text by the field's kind, holds it
 * to the column's picture and writes it.
 */
#include "platform/ui/grid/grid_model.h"

#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/core/number_picture.h"
#include "platform/core/number_text.h"
#include "platform/ui/internal/whole_number_delegate.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/tones.h"

#include <QFont>

namespace nb {
namespace {

constexpr double currentRowTint = 0.18;

// Kinds without a case, such as a flag, give no text, so a check box stands alone in its cell.
QString plainText(const Value& value, bool shortYears = false, bool minuteClock = false) {
    switch (value.kind()) {
    case Value::Kind::Text: return value.text();
    case Value::Kind::Number: return shortestText(value.number());
    case Value::Kind::Date: return shortYears ? shortDateText(value.date()) : dateText(value.date());
    case Value::Kind::DateTime:
        return minuteClock ? minuteDateTimeText(value.dateTime()) : dateTimeText(value.dateTime());
    default: return {};
    }
}

// An emptied cell counts as 0; other text that is no number is refused by throwing.
double readNumber(const QString& text) {
    const std::optional<double> number = text.isEmpty() ? 0 : parseNumber(text);
    if (!number)
        throw Error(QString("\"%1\" is not a number.").arg(text));
    return *number;
}

// Empty text passes as an invalid time, so a user can clear a date; only text that cannot be read
// throws.
QDateTime readTime(const QString& text) {
    const QDateTime time = parseDateTime(text);
    if (!time.isValid() && !text.isEmpty())
        throw Error(QString("\"%1\" is not a date of the form MM/DD/YYYY.").arg(text));
    return time;
}

Value readAs(FieldKind kind, const QString& text) {
    switch (kind) {
    case FieldKind::Number: return readNumber(text.trimmed());
    // Any text with a "t" in it counts as true, as does "1": "True" and ".T." are true, "false"
    // and "0" are not.
    case FieldKind::Flag: return text.contains('T', Qt::CaseInsensitive) || text.trimmed() == "1";
    case FieldKind::Date: return readTime(text.trimmed()).date();
    case FieldKind::DateTime: return readTime(text.trimmed());
    default: return text;
    }
}

theme::Tones tonesOf(Record record, const GridColumn& column) {
    const theme::Tones own{column.backColor ? column.backColor(record) : QColor(),
                           column.foreColor ? column.foreColor(record) : QColor()};
    return column.exactColors ? own : theme::calmed(own);
}

// The current record's tint is laid over the cell's own colour, or over the usual field colour if
// it has none, so a coloured cell stays recognisable in the current row.
QColor backColorOf(Record record, const GridColumn& column) {
    const QColor own = tonesOf(record, column).back;
    if (record.number() != record.table().currentNumber())
        return own;
    return colors::blend(own.isValid() ? own : colors::field, colors::accent, currentRowTint);
}

// An empty variant makes the view use its palette, whereas an invalid colour inside a variant
// would still count as an answer.
QVariant unlessInvalid(const QColor& color) {
    return color.isValid() ? QVariant(color) : QVariant();
}

} // namespace

GridModel::GridModel(QObject* parent, Edit edited)
    : QAbstractTableModel(parent), edited_(std::move(edited)) {}

// Rows count from 1, so 0 stands for an empty table.
int GridModel::currentRow() const {
    return totalRows() > 0 ? view->rowOf(view->table().currentNumber()) : 0;
}

void GridModel::showPage(int firstRow, int rowsThatFit) {
    const int rows = std::min(rowsThatFit, totalRows());
    // The last page stays full: with 100 records and room for 20, the first row is at most 81. An
    // empty table gives 1.
    firstRow_ = std::clamp(firstRow, 1, totalRows() - rows + 1);
    if (rows > pageRows_) {
        // Qt wants the row count to change between the begin and end calls. Growing from 10 to 15
        // rows announces rows 10 to 14. A scroll that keeps the count announces nothing, as only
        // the records behind the rows change.
        beginInsertRows({}, pageRows_, rows - 1);
        pageRows_ = rows;
        endInsertRows();
    } else if (rows < pageRows_) {
        beginRemoveRows({}, rows, pageRows_ - 1);
        pageRows_ = rows;
        endRemoveRows();
    }
}

// Changes to `columns` belong inside this reset, or the view would go on with a column count and
// layout that no longer hold.
void GridModel::changeColumns(const std::function<void()>& change) {
    beginResetModel();
    change();
    endResetModel();
}

// Gives nothing for a column that matches no field of the table, such as one that `text` works
// out.
std::optional<FieldKind> GridModel::kindOf(int column) const {
    const int field = view ? view->table().findField(columns[column].field) : -1;
    return field < 0 ? std::nullopt : std::optional(view->table().fields()[field].kind);
}

// A flag with a `text` function is shown as that text instead.
bool GridModel::isCheckBox(int column) const {
    return kindOf(column) == FieldKind::Flag && !columns[column].text;
}

bool GridModel::isEditable(int column) const {
    return !isReadOnly && columns[column].editable;
}

Qt::Alignment GridModel::alignmentOf(int column) const {
    const Qt::Alignment usual = kindOf(column) == FieldKind::Number ? Qt::AlignRight : Qt::AlignLeft;
    return Qt::AlignVCenter | (columns[column].alignment ? columns[column].alignment : usual);
}

// The field comes before the `text` function here, the reverse of `textOf`, so an edit starts from
// the stored value and not from its display form.
Value GridModel::valueOf(Record record, int column) const {
    if (kindOf(column))
        return record.value(columns[column].field);
    return columns[column].text ? columns[column].text(record) : QString();
}

QString GridModel::textOf(Record record, int column) const {
    if (columns[column].text)
        return columns[column].text(record);
    const Value value = valueOf(record, column);
    if (value.isNumber() && !columns[column].picture.isEmpty())
        return NumberPicture::parse(columns[column].picture).format(value.number());
    return plainText(value, shortYears(), minuteClock());
}

Value GridModel::withinPicture(int column, const Value& value) const {
    if (!value.isNumber() || columns[column].picture.isEmpty())
        return value;
    const NumberPicture picture = NumberPicture::parse(columns[column].picture);
    const double rounded = picture.round(value.number());
    // The limit is tested on the rounded number, which is the one stored, and on both sides of
    // zero: the picture "999.99" refuses 1000 and -1000 alike.
    if (std::abs(rounded) > picture.largest())
        throw Error(QString("The cell takes numbers up to %1.").arg(picture.format(picture.largest())));
    return rounded;
}

void GridModel::store(Record record, int column, const Value& entry) const {
    // Reading and the picture's check may both throw, and they come before any writing, so a
    // refused entry leaves the record as it was.
    const Value value = withinPicture(
        column, entry.isText() ? readAs(kindOf(column).value_or(FieldKind::Text), entry.text()) : entry);
    if (columns[column].write)
        columns[column].write(record, value);
    else
        record.setValue(columns[column].field, value);
}

// An explicit `widest` wins over the picture; with neither, the text is empty and `width` decides.
QString GridModel::widestText(int column) const {
    const GridColumn& shown = columns[column];
    if (!shown.widest.isEmpty() || shown.picture.isEmpty())
        return shown.widest;
    const NumberPicture picture = NumberPicture::parse(shown.picture);
    return picture.format(picture.largest());
}

std::optional<Record> GridModel::recordAt(const QModelIndex& index) const {
    // Model rows count from 0 and table rows from 1: with `firstRow_` at 21, model row 3 is record
    // row 24. The test against the total covers rows whose records have gone since the page was
    // last set.
    const int row = firstRow_ + index.row();
    return index.isValid() && row <= totalRows() ? std::optional(view->at(row)) : std::nullopt;
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : pageRows_;
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns.size());
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    // Nothing may be thrown through a paint event, so a cell that fails says so itself.
    try {
        const std::optional<Record> record = recordAt(index);
        return record ? cellData(*record, index.column(), role) : QVariant();
    } catch (const Error& error) {
        return role == Qt::DisplayRole ? QVariant(error.message()) : QVariant();
    }
}

QVariant GridModel::cellData(Record record, int column, int role) const {
    const GridColumn& shown = columns[column];
    switch (role) {
    case Qt::DisplayRole: return textOf(record, column);
    // An edit starts from the whole date, so that it keeps its century.
    case Qt::EditRole: return plainText(valueOf(record, column));
    case Qt::CheckStateRole:
        // An empty answer keeps Qt from drawing a box in the other columns.
        if (!isCheckBox(column))
            return {};
        return valueOf(record, column) == Value(true) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: return alignmentOf(column).toInt();
    case WholeNumberDelegate::pictureRole:
        return shown.picture.isEmpty() ? QVariant() : QVariant(shown.picture);
    case Qt::ForegroundRole: return unlessInvalid(tonesOf(record, shown).fore);
    case Qt::BackgroundRole: return unlessInvalid(backColorOf(record, shown));
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return alignmentOf(section).toInt();
    if (role == Qt::ForegroundRole)
        return unlessInvalid(theme::calmed({{}, columns[section].headerColor}).fore);
    if (role == Qt::FontRole && columns[section].headerBold) {
        // Only the weight is set, so that `GridHeader` can fill in the rest from its own font.
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::ToolTipRole && !columns[section].headerToolTip.isEmpty() && headerTipsShown())
        return columns[section].headerToolTip;
    return role == Qt::DisplayRole ? columns[section].header : QVariant();
}

// No cell is selectable, so the current record is marked by its tint instead. A check box is
// toggled in place and opens no editor.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || !isEditable(index.column()))
        return Qt::ItemIsEnabled;
    return Qt::ItemIsEnabled | (isCheckBox(index.column()) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
}

bool GridModel::setData(const QModelIndex& index, const QVariant& entry, int role) {
    const std::optional<Record> record = recordAt(index);
    // Leaving an editor without a change is no edit, so the callback does not run and nothing is
    // written.
    if (!record || entry == data(index, role))
        return false;
    const bool isCheck = role == Qt::CheckStateRole;
    edited_(*record, index.column(), isCheck ? Value(entry.toInt() == Qt::Checked) : Value(entry.toString()));
    return true;
}

} // namespace nb
