/*
 * Computes the values of compiled expressions and stores values into names, members and elements.
 * evaluate tries a node's number shortcut, then picks a handler by kind, and the handlers call
 * evaluate for their operands, so nested text becomes nested C++ calls. Names are sought in this
 * evaluator's slots, then in the environment, and exposed ones are read through their symbol.
 * Calls go through the free function call, which runs a script's function or else a C++ routine.
 */
#include "platform/script/language/evaluator.h"

#include "platform/core/array.h"
#include "platform/core/error.h"
#include "platform/core/rounding.h"
#include "platform/script/language/compiler.h"
#include "platform/script/language/executor.h"
#include "platform/script/language/parser.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"

namespace nb::language {
namespace {

using Kind = Expression::Kind;

/// Keeps what C++ hands back within the limits of the language.
Value checked(Value result, const QString& source) {
    if (result.isText())
        checkTextLength(result.text().size());
    if (!result.isNumber())
        return result;
    // Tested ahead of finite so that the message can name the function or member that gave the
    // result.
    if (std::isnan(result.number()))
        throw Error(QString("The value is outside the domain of %1().").arg(source.toUpper()));
    return finite(result.number());
}

// Never gives a negative index, so callers can use the result directly.
int fieldOf(const Record& record, const QString& name) {
    const int index = record.table().findField(name);
    if (index < 0)
        throwUnknownVariable(name);
    return index;
}

// The first operand of a member call is the owner: obj.f(1, 2) has three operands, and the last
// two are the arguments.
std::span<const Expression> memberArguments(const Expression& node) {
    return std::span(node.operands).subspan(1);
}

} // namespace

Evaluator::Evaluator(Environment& environment, const Unit& unit, Arguments arguments, const Record* record)
    : environment_(environment), unit_(unit), record_(record), slots_(unit.slotNames.size()) {
    // Runs to the parameter count, not to the number of arguments: with three parameters and one
    // argument, valueAt is also asked for positions 1 and 2. Slots of locals stay empty until
    // declareLocal.
    for (int index = 0; index < unit.parameterCount; ++index)
        slots_[index] = conversion::valueAt(arguments, index);
}

Value Evaluator::evaluate(const Expression& node) {
    environment_.checkStack();
    if (node.shortcut) {
        // NaN means that the shortcut has no answer. The tree is then walked in the ordinary way,
        // which gives the value or raises the error.
        if (const double number = runShortcut(*node.shortcut); !std::isnan(number))
            return number;
    }
    switch (node.kind) {
    case Kind::Constant: return node.constant;
    case Kind::Name: return evaluateName(node);
    case Kind::Call: return evaluateCall(node);
    case Kind::Element: return evaluateElement(node);
    case Kind::Member: return evaluateMember(node);
    case Kind::MemberCall: return evaluateMemberCall(node);
    case Kind::Prefix: return evaluatePrefix(node);
    case Kind::Chain: return evaluateChain(node);
    case Kind::Iif: return evaluateIif(node);
    case Kind::VarType: return evaluateVarType(node);
    case Kind::Evaluate: return evaluateText(node);
    case Kind::Malformed: break;
    }
    // A malformed expression fails only when it is evaluated, so one in a branch that is not taken
    // raises nothing.
    std::rethrow_exception(node.failure);
}

// Reads names through the same find as the slow path, so slots and fields take precedence alike.
// The counter tells the program whether names may have changed their meaning since it last
// checked.
double Evaluator::runShortcut(const NumberProgram& shortcut) {
    return shortcut.run([this](const Place& place) { return NumberProgram::numberIn(find(place)); },
                        environment_.meaningsChanged());
}

Evaluator::Values Evaluator::evaluateAll(std::span<const Expression> nodes) {
    Values values;
    for (const Expression& node : nodes)
        values.append(evaluate(node));
    return values;
}

// Operators

Value Evaluator::evaluatePrefix(const Expression& node) {
    const Value operand = evaluate(node.operands.front());
    switch (node.operators.front()) {
    case Operator::Not: return !isTrue(operand);
    case Operator::Subtract: return -operand.number();
    // A leading plus still asks for the number, so the operand is not passed through as it is.
    default: return operand.number();
    }
}

// Applies the operators strictly from left to right, with one operand more than operators: 10 - 4
// - 3 goes from 10 to 6 to 3. Any precedence must already be in the shape of the tree.
Value Evaluator::evaluateChain(const Expression& node) {
    Value result = evaluate(node.operands.front());
    for (std::size_t index = 0; index < node.operators.size(); ++index) {
        const Expression& right = node.operands[index + 1];
        switch (const Operator operation = node.operators[index]) {
        // The right side is left unevaluated when the left side decides, so its calls and errors
        // do not happen. The result is a flag whatever the operands held.
        case Operator::And: result = isTrue(result) && isTrue(evaluate(right)); break;
        case Operator::Or: result = isTrue(result) || isTrue(evaluate(right)); break;
        default: result = apply(operation, result, evaluate(right));
        }
    }
    return result;
}

// Names and calls

const Value* Evaluator::find(const Place& place) const {
    // Points at the stored value itself, so it must not be used after code that could change or
    // release the slot, variable or record.
    return isPrivate(place) ? &*slots_[place.slot] : environment_.find(*place.symbol, record_);
}

Value Evaluator::evaluateName(const Expression& node) {
    if (const Value* value = find(node.place))
        return *value;
    // Null from find has two meanings: a name that is still defined here is an exposed one, and
    // any other is unknown.
    if (!node.place.symbol->isDefined())
        throwUnknownVariable(node.name);
    return node.place.symbol->get();
}

// Looks only at slots and variables, so asking does not run the read function of an exposed name.
ArrayRef Evaluator::findArray(const Place& place) const {
    const std::optional<Value>& variable = isPrivate(place) ? slots_[place.slot] : place.symbol->variable;
    return variable && variable->isArray() ? variable->array() : nullptr;
}

ArrayRef Evaluator::arrayNamedBy(const Expression& node) {
    // Goes through evaluateName so that an exposed name may supply the array, and an unknown name
    // gets its own error.
    const Value value = evaluateName(node);
    if (!value.isArray())
        throw Error(QString("'%1' is not an array.").arg(node.name.toUpper()));
    return value.array();
}

Value Evaluator::evaluateCall(const Expression& node) {
    Symbol& symbol = *node.place.symbol;
    const bool isCallable = symbol.function || environment_.routineOf(symbol);
    // Whether NAME(...) is an element or a call is decided at each evaluation. A variable holding
    // an array wins over a function of the same name, while an exposed name is indexed only when
    // nothing callable shares its name.
    if (findArray(node.place) || (!isCallable && symbol.read))
        return evaluateElement(node);
    if (!isCallable)
        throwUnknownRoutine(node.name);
    return call(environment_, symbol, evaluateAll(node.operands));
}

Value Evaluator::evaluateElement(const Expression& node) {
    // Holding the reference keeps the array alive if evaluating an index releases the variable.
    const ArrayRef array = arrayNamedBy(node);
    return elementAt(*array, evaluateAll(node.operands));
}

Value call(Environment& environment, Symbol& symbol, Arguments arguments) {
    // The copy keeps the function alive should it be defined anew while it runs.
    if (const std::shared_ptr<const Unit> function = symbol.function) {
        // Only a surplus is refused; with fewer arguments the function still runs.
        if (std::cmp_greater(arguments.size(), function->parameterCount))
            throwTooManyArguments(function->name, function->parameterCount);
        // Polling at each call lets the hook stop a recursion that contains no loop.
        environment.poll();
        return execute(environment, *function, arguments);
    }
    const Routine* routine = environment.routineOf(symbol);
    if (!routine)
        throwUnknownRoutine(symbol.name);
    // Only results from C++ routines are checked here; what a script's function returns passes
    // unchanged.
    return checked(routine->call(arguments), symbol.name);
}

// Members and fields

std::optional<Record> Evaluator::recordNamedBy(const Expression& node) {
    if (node.kind != Kind::Name)
        return {};
    const Value* value = find(node.place);
    // A name with an object or an exposed value is not taken for a table. A variable holding, say,
    // the number 5 does not hide the table, so T.name still reads the field.
    if (value ? value->isObject() : node.place.symbol->isDefined())
        return {};
    Table* table = environment_.store.find(node.name);
    if (!table)
        return {};
    // For the bound table the record being evaluated counts, not the one that the table is
    // currently on.
    if (record_ && &record_->table() == table)
        return *record_;
    return Record(*table, table->currentNumber());
}

Value Evaluator::evaluateMember(const Expression& node) {
    // The table reading is tried first, because evaluating a bare table name as a variable would
    // fail.
    if (const std::optional<Record> record = recordNamedBy(node.operands.front()))
        return record->value(fieldOf(*record, node.name));
    const Value owner = evaluate(node.operands.front());
    return checked(owner.object()->member(node.name), node.name);
}

Value Evaluator::evaluateMemberCall(const Expression& node) {
    const Value owner = evaluate(node.operands.front());
    // The arguments come first, because evaluating them may close the object.
    const Values arguments = evaluateAll(memberArguments(node));
    return checked(owner.object()->callMember(node.name, arguments), node.name);
}

// Special forms

Value Evaluator::evaluateIif(const Expression& node) {
    // Operand 0 is the condition: true picks operand 1, false operand 2, and the other one is
    // never evaluated.
    return evaluate(node.operands[isTrue(evaluate(node.operands[0])) ? 1 : 2]);
}

Value Evaluator::evaluateVarType(const Expression& node) {
    // An undefined name or member gives "U" here where evaluate would throw.
    const std::optional<Value> value = evaluateIfDefined(node.operands.front());
    return value ? kindLetter(*value) : "U";
}

std::optional<Value> Evaluator::evaluateIfDefined(const Expression& node) {
    if (node.kind == Kind::Name && !find(node.place) && !node.place.symbol->isDefined())
        return {};
    // Other kinds are evaluated in full, so errors inside them still come through.
    if (node.kind != Kind::Member)
        return evaluate(node);

    if (const std::optional<Record> record = recordNamedBy(node.operands.front())) {
        if (record->table().findField(node.name) < 0)
            return {};
        return evaluate(node);
    }
    // Recursing on the owner lets a.b.c give nothing when b is already missing. An object that has
    // gone counts as having no members, though asking about the object itself gives "X".
    const std::optional<Value> owner = evaluateIfDefined(node.operands.front());
    if (!owner || !owner->isObject() || !owner->object() || !owner->object()->hasMember(node.name))
        return {};
    return owner->object()->member(node.name);
}

Value Evaluator::evaluateText(const Expression& node) {
    const Value text = evaluate(node.operands.front());
    // Lets the hook stop text that keeps evaluating itself.
    environment_.poll();
    // With the same slots as this run, the text sees its bound names and locals.
    const auto formula = compileFormula(environment_, parseExpression(text.text()), unit_.slotNames);
    // This same evaluator can run the formula because its slots were compiled in the same order.
    // No new Run is opened, so the bound record stays, and `formula` keeps the tree alive until
    // the value is ready.
    return evaluate(formula->expression);
}

QString kindLetter(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Number: return "N";
    case Value::Kind::Text: return "C";
    case Value::Kind::Flag: return "L";
    case Value::Kind::Date: return "D";
    case Value::Kind::DateTime: return "T";
    case Value::Kind::Array: return "A";
    case Value::Kind::Object: return value.object() ? "O" : "X";
    case Value::Kind::Null: break;
    }
    return "X";
}

// Storing

void Evaluator::assign(const Expression& target, const Value& value) {
    if (target.kind == Kind::Name)
        assignName(target.place, value);
    else if (target.kind == Kind::Member)
        assignMember(target, value);
    else
        assignElement(target, value);
}

// Writes to a slot or a program-wide symbol, never to a table. A field of the bound record with
// this name still comes first when the name is read.
void Evaluator::assignName(const Place& place, const Value& value) {
    if (isPrivate(place))
        slots_[place.slot] = value;
    else
        place.symbol->set(value);
}

void Evaluator::assignMember(const Expression& target, const Value& value) {
    // A field is stored only through this form, with the table named before it; an unknown field
    // name is an error.
    if (const std::optional<Record> record = recordNamedBy(target.operands.front()))
        record->setValue(fieldOf(*record, target.name), value);
    else
        evaluate(target.operands.front()).object()->setMember(target.name, value);
}

void Evaluator::assignElement(const Expression& target, const Value& value) {
    // Arrays in arrays could form rings that are never freed, and chains too long to free.
    if (value.isArray())
        throw Error("An element of an array cannot hold an array.");
    // For obj.items(2) = v the object stores the element itself, so the owner and then the indexes
    // are evaluated and handed over.
    if (target.kind == Kind::MemberCall) {
        const Value owner = evaluate(target.operands.front());
        const Values indexes = evaluateAll(memberArguments(target));
        owner.object()->setMemberAt(target.name, indexes, value);
    } else {
        const ArrayRef array = arrayNamedBy(target);
        elementAt(*array, evaluateAll(target.operands)) = value;
    }
}

void Evaluator::declareLocal(const Place& place) {
    // The place must come from a declared local, whose slot index is not -1. Running the
    // declaration again, as in a loop, sets the value back to .F.
    slots_[place.slot] = false;
}

void Evaluator::release(const Place& place) {
    // Empties only the private slot and leaves a program-wide variable of the same name alone.
    if (isPrivate(place))
        slots_[place.slot].reset();
    else
        place.symbol->release();
}

void Evaluator::dimension(const Expression& shape) {
    const Values sizes = evaluateAll(shape.operands);
    const int rows = clampedInt(sizes[0].number());
    // One size leaves the columns at 0: a(5) gives 5 rows and 0 columns, a(5, 2) gives 5 and 2.
    const int columns = sizes.size() > 1 ? clampedInt(sizes[1].number()) : 0;
    // An existing array is resized in place, so other holders of it see the new size. Any other
    // value is replaced by a new array.
    if (const ArrayRef array = findArray(shape.place))
        array->resize(rows, columns);
    else
        assignName(shape.place, std::make_shared<Array>(rows, columns));
}

} // namespace nb::language
