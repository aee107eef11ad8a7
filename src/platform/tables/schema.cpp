/*
 * Keeps the declaration of a table, its fields and what they start with as two lists in step, and
 * makes its first records from a function, a CSV file or blanks. Fields from a deferred list are
 * added the first time the structure, the initial values or a copy is asked for, so these paths go
 * through addLaterFields before they touch the lists. The free functions check names, find fields
 * by name and bring a value to the form its field takes.
 */
#include "platform/tables/schema.h"

#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/tables/csv.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <cmath>
#include <utility>

namespace nb {

namespace {

constexpr int longestIdentifier = 128;

Value valueOfCell(const FieldInfo& field, const QString& cell) {
    static const QStringList trueWords{"1", "T", ".T.", "true"};
    switch (field.kind) {
    case FieldKind::Number: return cell.toDouble();
    case FieldKind::Flag: return trueWords.contains(cell, Qt::CaseInsensitive);
    case FieldKind::Date: return QDate::fromString(cell, Qt::ISODate);
    case FieldKind::DateTime: return QDateTime::fromString(cell, Qt::ISODate);
    case FieldKind::Text:
    case FieldKind::Memo: break;
    }
    return cell;
}

std::vector<RecordValues> rowsOfCsv(const Schema& schema, const QString& path) {
    const std::vector<QStringList> lines = readCsv(path);
    std::vector<RecordValues> rows;
    if (lines.empty())
        return rows;

    // Maps columns to fields, so that a file may list them in its own order: with fields a and b,
    // the headings b,a give 1 and 0, and the first cell of a line goes to field 1.
    std::vector<int> indexes;
    for (const QString& heading : lines.front()) {
        indexes.push_back(indexOfField(schema.structure(), heading));
        if (indexes.back() < 0)
            throw Error("A data file names a field that its table lacks.", path + ": " + heading);
    }
    for (auto line = lines.begin() + 1; line != lines.end(); ++line) {
        // Keeps indexes[column] below in range. A shorter line is allowed: its row begins as the
        // initial values, which stay in the fields it does not reach.
        if (line->size() > std::ssize(indexes))
            throw Error("A data file has a line with too many values.", path + ": " + line->join(','));
        RecordValues& row = rows.emplace_back(schema.initialValues());
        for (int column = 0; column < line->size(); ++column) {
            const int index = indexes[column];
            row[index] = valueOfCell(schema.structure()[index], line->at(column));
        }
    }
    return rows;
}

[[noreturn]] void refuse(const FieldInfo& field, const char* wanted) {
    throw Error(QString("Field '%1' can only hold %2.").arg(field.name, wanted));
}

} // namespace

Schema::Schema(QString tableName, int blankRecords)
    : tableName_(std::move(tableName)), blankRecords_(blankRecords) {}

Schema::Schema(QString tableName, QString csvPath)
    : tableName_(std::move(tableName)), csvPath_(std::move(csvPath)) {}

Schema::Schema(QString tableName, ShippedRows rows)
    : tableName_(std::move(tableName)), rows_(std::move(rows)) {}

Schema::Schema(const Schema& other) {
    *this = other;
}

Schema& Schema::operator=(const Schema& other) {
    if (this == &other)
        return *this;
    // Generated fields are copied as plain ones. Neither their list nor the once flag, which
    // cannot be copied, is carried over, so the fields must be in place before the copying starts.
    other.addLaterFields();
    tableName_ = other.tableName_;
    structure_ = other.structure_;
    initialValues_ = other.initialValues_;
    blankRecords_ = other.blankRecords_;
    csvPath_ = other.csvPath_;
    rows_ = other.rows_;
    return *this;
}

const std::vector<FieldInfo>& Schema::structure() const {
    addLaterFields();
    return structure_;
}

const RecordValues& Schema::initialValues() const {
    addLaterFields();
    return initialValues_;
}

std::vector<RecordValues> Schema::shippedRows() const {
    if (rows_)
        return rows_();
    if (!csvPath_.isEmpty())
        return rowsOfCsv(*this, csvPath_);
    // The braces pick the vector constructor that takes a count and a value: 3 blank records give
    // three copies of the initial values.
    return {static_cast<std::size_t>(blankRecords_), initialValues()};
}

// To be called before the structure is first read: that read uses up the once flag, even with no
// list set, and a list given later is not run.
void Schema::addFieldsOnFirstUse(std::function<std::vector<FieldInfo>()> list) {
    laterFields_ = std::move(list);
}

// An exception from the list leaves the once flag unset, so the next reader tries again.
void Schema::addLaterFields() const {
    // A declaration serves the whole program, whichever thread reaches it first.
    std::call_once(laterFieldsAdded_, [this] {
        if (!laterFields_)
            return;
        for (FieldInfo& field : laterFields_()) {
            initialValues_.push_back(blankValue(field.kind));
            structure_.push_back(std::move(field));
        }
    });
}

int Schema::addField(const FieldInfo& field) {
    return addField(field, blankValue(field.kind));
}

int Schema::addField(const FieldInfo& field, Value initial) {
    structure_.push_back(field);
    initialValues_.push_back(std::move(initial));
    return static_cast<int>(structure_.size()) - 1;
}

// Letters and digits of any script pass, and a digit may come first. The "sqlite_" prefix is
// refused because SQLite keeps such names for itself.
bool isValidIdentifier(const QString& name) {
    const auto isAllowed = [](QChar character) { return character.isLetterOrNumber() || character == '_'; };
    return !name.isEmpty() && name.size() <= longestIdentifier && std::ranges::all_of(name, isAllowed) &&
           !name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive);
}

void requireIdentifier(const QString& name, const QString& role) {
    if (!isValidIdentifier(name))
        throw Error(QString("'%1' is not a valid %2 name.").arg(name, role),
                    "Use letters, digits and \"_\" only.");
}

int indexOfField(const std::vector<FieldInfo>& fields, const QString& name) {
    const auto found = std::ranges::find_if(fields, [&](const FieldInfo& field) {
        return field.name.size() == name.size() && field.name.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == fields.end() ? -1 : static_cast<int>(found - fields.begin());
}

Value blankValue(FieldKind kind) {
    switch (kind) {
    case FieldKind::Number: return 0.0;
    case FieldKind::Flag: return false;
    case FieldKind::Date: return QDate();
    case FieldKind::DateTime: return QDateTime();
    case FieldKind::Text:
    case FieldKind::Memo: break;
    }
    return QString();
}

Value fitToField(const FieldInfo& field, Value value) {
    if (value.isNull())
        return value;
    switch (field.kind) {
    case FieldKind::Text:
    case FieldKind::Memo:
        if (!value.isText())
            refuse(field, "a text");
        if (field.width > 0)
            return value.text().left(field.width);
        break;
    case FieldKind::Number:
        if (!value.isNumber())
            refuse(field, "a number");
        if (!std::isfinite(value.number()))
            refuse(field, "a finite number");
        if (field.decimals >= 0)
            return roundTo(value.number(), field.decimals);
        break;
    case FieldKind::Flag:
        if (!value.isFlag())
            refuse(field, "true or false");
        break;
    case FieldKind::Date:
        // A date-time loses its time of day here; the other way round, a date becomes the start of
        // its day.
        if (value.isDateTime())
            return value.dateTime().date();
        if (!value.isDate())
            refuse(field, "a date");
        break;
    case FieldKind::DateTime:
        if (value.isDate())
            return value.date().startOfDay();
        if (!value.isDateTime())
            refuse(field, "a date and time");
        break;
    }
    return value;
}

} // namespace nb
