#pragma once

#include "platform/core/value.h"
#include "platform/tables/schema.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <type_traits>
#include <utility>

namespace nb {

/// The most characters that a text field keeps.
struct FieldWidth {
    int characters;
};

/// The decimals that a number field rounds to.
struct FieldDecimals {
    int places;
};

/// Names a field. It serves every table that has a field of that name: the declared one, its
/// backups and its copies.
class FieldHandle {
public:
    /// A field that is known only by its name.
    explicit FieldHandle(QString name);

    const QString& name() const { return name_; }
    /// Where the field stands in the schema that declares it, or -1.
    int declaredIndex() const { return declaredIndex_; }

protected:
    FieldHandle(Schema& schema, const FieldInfo& field);

    /// The number without its fraction, kept within what an int holds.
    static int wholeNumber(const Value& value);

private:
    QString name_;
    int declaredIndex_ = -1;
};

/// A field that C++ reads and writes as a `T`. A null reads as 0, false or empty.
template <typename T>
class Field : public FieldHandle {
public:
    using Type = T;

    explicit Field(QString name) : FieldHandle(std::move(name)) {}
    Field(Schema& schema, const QString& name) : FieldHandle(schema, {name, kind()}) {}
    Field(Schema& schema, const QString& name, FieldWidth width)
        : FieldHandle(schema, {name, kind(), width.characters}) {}
    Field(Schema& schema, const QString& name, FieldDecimals decimals)
        : FieldHandle(schema, {name, kind(), 0, decimals.places}) {}

    static constexpr FieldKind kind() {
        if constexpr (std::is_same_v<T, QString>)
            return FieldKind::Text;
        else if constexpr (std::is_same_v<T, bool>)
            return FieldKind::Flag;
        else if constexpr (std::is_same_v<T, QDate>)
            return FieldKind::Date;
        else if constexpr (std::is_same_v<T, QDateTime>)
            return FieldKind::DateTime;
        else
            return FieldKind::Number;
    }

    static Value toValue(const T& content) {
        if constexpr (std::is_enum_v<T>)
            return Value(static_cast<double>(content));
        else
            return Value(content);
    }

    static T fromValue(const Value& value) {
        if (value.isNull())
            return T{};
        if constexpr (kind() == FieldKind::Text)
            return value.text();
        else if constexpr (kind() == FieldKind::Flag)
            return value.flag();
        else if constexpr (kind() == FieldKind::Date)
            return value.date();
        else if constexpr (kind() == FieldKind::DateTime)
            return value.dateTime();
        else if constexpr (std::is_floating_point_v<T>)
            return value.number();
        else if constexpr (std::is_same_v<T, qint64>)
            return qRound64(value.number());
        else
            return static_cast<T>(wholeNumber(value));
    }

protected:
    Field(Schema& schema, const FieldInfo& field) : FieldHandle(schema, field) {}
};

using TextField = Field<QString>;
using NumberField = Field<double>;
using IntField = Field<int>;
using FlagField = Field<bool>;
using DateField = Field<QDate>;
using DateTimeField = Field<QDateTime>;

/// A field for long texts.
class MemoField : public TextField {
public:
    MemoField(Schema& schema, const QString& name) : TextField(schema, {name, FieldKind::Memo}) {}
};

/// A field with the value that it is to get: one entry of `{{holdings.shares, 10}, ...}`.
struct FieldValue {
    template <typename T>
    FieldValue(const Field<T>& target, const std::type_identity_t<T>& content)
        : field(target), value(Field<T>::toValue(content)) {}

    const FieldHandle& field;
    Value value;
};

} // namespace nb
