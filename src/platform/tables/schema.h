#pragma once

#include "platform/core/value.h"

#include <QString>

#include <functional>
#include <mutex>
#include <vector>

namespace nb {

/// What a field holds. A memo is a text that may be long and have many lines.
enum class FieldKind { Text, Memo, Number, Flag, Date, DateTime };

/// One field of a table's structure.
struct FieldInfo {
    QString name;
    FieldKind kind = FieldKind::Text;
    /// Texts are cut to this many characters; 0 cuts nothing.
    int width = 0;
    /// Numbers are rounded to this many decimals; -1 rounds nothing.
    int decimals = -1;

    bool operator==(const FieldInfo&) const = default;
};

/// The values of one record, in the order of the fields. Fields left out at the end are blank.
using RecordValues = std::vector<Value>;

/// Makes the records that a table starts with.
using ShippedRows = std::function<std::vector<RecordValues>()>;

/// The declaration of a table. Derive from it and list the fields as members, in their order:
///
///     struct HoldingSchema : Schema {
///         using Schema::Schema;
///         TextField company{*this, "company"};
///         NumberField shares{*this, "nsharesown"};
///     };
///     inline const HoldingSchema holdings{"StockPrices"};
class Schema {
public:
    /// A table that starts with `blankRecords` blank records.
    explicit Schema(QString tableName, int blankRecords = 0);
    /// A table that starts with the lines of a CSV file whose first line names fields.
    Schema(QString tableName, QString csvPath);
    /// A table that starts with the records that a function makes.
    Schema(QString tableName, ShippedRows rows);
    /// A copy holds every field, those added at first use included.
    Schema(const Schema& other);
    Schema& operator=(const Schema& other);

    const QString& tableName() const { return tableName_; }
    const std::vector<FieldInfo>& structure() const;
    std::vector<RecordValues> shippedRows() const;

    /// Adds a field at the end and gives its index.
    int addField(const FieldInfo& field);
    /// The same, for a field that does not start blank in records that were there before it.
    int addField(const FieldInfo& field, Value initial);
    /// What each field starts with.
    const RecordValues& initialValues() const;

protected:
    /// Adds the blank fields that a function lists after those declared so far, once the structure is
    /// first needed: a table of many generated fields then costs the start nothing until it is used.
    void addFieldsOnFirstUse(std::function<std::vector<FieldInfo>()> list);

private:
    void addLaterFields() const;

    QString tableName_;
    mutable std::vector<FieldInfo> structure_;
    mutable RecordValues initialValues_;
    int blankRecords_ = 0;
    QString csvPath_;
    ShippedRows rows_;
    std::function<std::vector<FieldInfo>()> laterFields_;
    mutable std::once_flag laterFieldsAdded_;
};

/// Whether a text may name a table or a field: letters, digits and "_" only.
bool isValidIdentifier(const QString& name);

/// An error unless the name is a valid identifier; `role` is "table" or "field".
void requireIdentifier(const QString& name, const QString& role);

/// The index of the field of that name, whatever its case, or -1.
int indexOfField(const std::vector<FieldInfo>& fields, const QString& name);

/// What a new record holds in a field of that kind: 0, false, an empty text or an empty date.
Value blankValue(FieldKind kind);

/// The value as the field stores it, rounded or cut. Null fits every field; a value of another
/// kind, and a number that is not finite, are errors.
Value fitToField(const FieldInfo& field, Value value);

} // namespace nb
