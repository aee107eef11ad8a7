#pragma once

#include "platform/script/language/environment.h"
#include "platform/script/language/tree.h"

#include <QVarLengthArray>

#include <optional>

namespace nb::language {

/// Evaluates the expressions of one run of a formula, script or function, and holds its private names.
class Evaluator {
public:
    /// Enough for most calls and formulas to allocate nothing.
    static constexpr int inlineValues = 4;
    using Values = QVarLengthArray<Value, inlineValues>;

    /// The arguments go to the unit's first slots; those left out are false. `record` may be null.
    Evaluator(Environment& environment, const Unit& unit, Arguments arguments, const Record* record);

    Value evaluate(const Expression& node);

    /// Stores a value in a variable, an element, a member or a field.
    void assign(const Expression& target, const Value& value);
    void declareLocal(const Place& place);
    void release(const Place& place);
    /// Makes the array that `name(rows, columns)` describes, or reshapes the one that is there.
    void dimension(const Expression& shape);

private:
    Values evaluateAll(std::span<const Expression> nodes);
    Value evaluatePrefix(const Expression& node);
    Value evaluateChain(const Expression& node);
    Value evaluateName(const Expression& node);
    Value evaluateCall(const Expression& node);
    Value evaluateElement(const Expression& node);
    Value evaluateMember(const Expression& node);
    Value evaluateMemberCall(const Expression& node);
    Value evaluateIif(const Expression& node);
    Value evaluateVarType(const Expression& node);
    Value evaluateText(const Expression& node);
    double runShortcut(const NumberProgram& shortcut);

    /// The value of a name or member, or nothing when there is no such name or member.
    std::optional<Value> evaluateIfDefined(const Expression& node);
    /// The record that `node` stands for when it is the name of a table, as in `Table.field`.
    std::optional<Record> recordNamedBy(const Expression& node);
    void assignMember(const Expression& target, const Value& value);
    void assignElement(const Expression& target, const Value& value);
    void assignName(const Place& place, const Value& value);

    bool isPrivate(const Place& place) const { return place.slot >= 0 && slots_[place.slot]; }
    const Value* find(const Place& place) const;
    ArrayRef findArray(const Place& place) const;
    ArrayRef arrayNamedBy(const Expression& node);

    Environment& environment_;
    const Unit& unit_;
    const Record* record_;
    QVarLengthArray<std::optional<Value>, inlineValues> slots_;
};

/// Calls the script's function of that name, or else the routine.
Value call(Environment& environment, Symbol& symbol, Arguments arguments);

/// The letter by which VARTYPE names the kind of a value.
QString kindLetter(const Value& value);

} // namespace nb::language
