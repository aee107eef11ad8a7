#pragma once

#include "platform/core/value.h"

#include <QStringList>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

namespace nb {

class Interpreter;
class Record;

namespace language {
class Environment;
struct Unit;
} // namespace language

/// An expression that is compiled once and evaluated as often as needed. Copies are cheap, and the
/// interpreter must outlive them.
///
///     const Formula formula{interpreter, "sin(x) * n", {"x", "n"}};
///     const double y = formula.number({0.5, 3});
class Formula {
public:
    /// `names` are bound, in this order, to the values given at each evaluation. Malformed text throws.
    Formula(Interpreter& interpreter, const QString& text, const QStringList& names = {});

    Value value(std::initializer_list<Value> values = {}) const;
    /// The value with the fields of a record bound too. RECNO() gives that record's number.
    Value valueOn(const Record& record, std::initializer_list<Value> values = {}) const;

    /// The value, which must be a number. This is the fast way: plain arithmetic allocates nothing.
    double number(std::initializer_list<double> values = {}) const { return numberOf(values); }
    double numberOn(const Record& record, std::initializer_list<double> values = {}) const {
        return evaluateNumber(&record, values);
    }

private:
    friend class Condition;
    friend class FormulaColumn;
    friend class FieldColumn;
    Formula(Interpreter& interpreter, std::shared_ptr<const language::Unit> unit);

    Value evaluate(const Record* record, std::span<const Value> values) const;
    /// The number without a record. Plain arithmetic of the bound names goes the shortest way, and
    /// the rest, or a result that is not finite, the long way.
    double numberOf(std::span<const double> values) const {
        if (const double result = runOnValues(values); std::isfinite(result)) [[likely]]
            return result;
        return evaluateNumber(nullptr, values);
    }
    /// The shortest way, which holds nothing more than it needs, so that it takes a few instructions
    /// around the steps and ends by jumping to them. A result that is not finite gives up.
    double runOnValues(std::span<const double> values) const;
    /// The compiled arithmetic, then the evaluator where it gives up.
    double evaluateNumber(const Record* record, std::span<const double> values) const;
    /// The compiled arithmetic's result, or NaN where it gives up and the evaluator must go the long way.
    /// Inline, so that an evaluation is one call and its test of the result one test.
    [[gnu::always_inline]] double runShortcut(const Record* record, std::span<const double> values) const;
    /// The same for values of any kind, giving up at once on one that is not a number.
    double evaluateShortcut(const Record* record, std::span<const Value> values) const;
    /// The way through the evaluator, for what the compiled arithmetic gives up on.
    [[gnu::noinline, gnu::cold]] double evaluateSlowly(const Record* record,
                                                       std::span<const double> values) const;

    language::Environment* environment_;
    std::shared_ptr<const language::Unit> unit_;
};

/// A formula over a column of values of one bound name, the others keeping theirs. Plain arithmetic is
/// evaluated for the whole column at once when the column is made; any other row is evaluated alone
/// when it is read, so each row gives the value or the error that `Formula` gives it, and in the order
/// of the rows.
///
///     const FormulaColumn ys{formula, xs};
///     for (std::size_t row = 0; row < xs.size(); ++row)
///         add(xs[row], ys.number(row));
class FormulaColumn {
public:
    /// The first bound name takes the inputs. The formula and the inputs must outlive the column.
    FormulaColumn(const Formula& formula, std::span<const double> inputs);
    /// The bound name at `slot` takes the inputs, and the others their `values`.
    FormulaColumn(const Formula& formula, std::span<const double> inputs, std::size_t slot,
                  std::vector<double> values);

    Value value(std::size_t row) const;
    double number(std::size_t row) const;

private:
    /// The values of the bound names at a row.
    std::span<const double> valuesAt(std::size_t row) const;

    const Formula& formula_;
    std::span<const double> inputs_;
    std::size_t slot_;
    mutable std::vector<double> values_;
    /// NaN for a row that is evaluated when read.
    std::vector<double> numbers_;
};

/// A formula on a record over a column of values of one of its fields, every other field as the record
/// holds it when the column is made. Plain arithmetic of the record's fields alone is evaluated for the
/// whole column at once. The rest is the caller's to evaluate alone, with the record holding the row's
/// values, so that each row gives the value or the error of one evaluation on the record.
class FieldColumn {
public:
    FieldColumn(const Formula& formula, const Record& record, int field, std::span<const double> inputs);

    /// False when the formula is more than arithmetic of the record's fields: then every row is the
    /// caller's.
    bool evaluated() const { return evaluated_; }
    /// The number of a row, or NaN for a row that the caller evaluates alone.
    double number(std::size_t row) const { return numbers_[row]; }
    /// Whether the formula reads the field of this index.
    bool reads(int field) const;
    /// Whether the record holds the values that the column took from it, in every field but its own.
    bool holdsFor(const Record& record) const;

private:
    struct Taken {
        int field;
        double value;
    };
    std::vector<double> numbers_;
    std::vector<Taken> taken_;
    int field_;
    bool evaluated_ = false;
};

/// A compiled test of records, which may begin with FOR and end with TO and a name:
/// "For ! Checked TO nresult". It serves as a `RecordFilter`; an empty one takes every record.
class Condition {
public:
    /// Malformed text throws.
    Condition(Interpreter& interpreter, const QString& text);

    /// Whether the record meets the condition. Null counts as false.
    bool operator()(const Record& record) const;

    /// The name after TO, or an empty text. Storing a result there is up to the caller.
    const QString& target() const { return target_; }

private:
    QString target_;
    Formula test_;
};

} // namespace nb
