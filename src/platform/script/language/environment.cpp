/*
 * Holds what names mean program-wide and keeps account of nested runs. Symbols are made by
 * upper-case name, and a change that starts or stops an array or script function raises a counter
 * shared by them, which compiled arithmetic is checked against. Run objects nest: each one
 * restores the record bound before it, and the outermost sets the stack base and reports the end
 * of a polled run.
 */
#include "platform/script/language/environment.h"

#include "platform/core/error.h"
#include "platform/tables/store.h"

namespace nb::language {
namespace {

/// Half of the usual stack, which leaves room for whatever the deepest routine does.
constexpr std::uintptr_t stackShare = 4 << 20;

/// How often a script may reach a handler that starts another.
constexpr int maxRunDepth = 200;

std::uintptr_t stackPosition() {
    return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}

[[noreturn]] void throwTooDeep() {
    throw Error("The recursion is too deep.");
}

} // namespace

Value Symbol::get() const {
    if (variable)
        return *variable;
    if (!read)
        throwUnknownVariable(name);
    return read();
}

void Symbol::set(const Value& value) {
    if (!read) {
        // Compared before and after, so that replacing 1 by 2 leaves the counter alone while
        // replacing an array by a number raises it.
        const bool heldArray = holdsArray();
        variable = value;
        if (heldArray != holdsArray())
            changeMeaning();
    } else if (write)
        write(value);
    else
        throw Error(QString("The variable '%1' cannot be set.").arg(name));
}

void Symbol::define(std::shared_ptr<const Unit> definition) {
    if (function != definition) {
        function = std::move(definition);
        changeMeaning();
    }
}

void Symbol::release() {
    // Has to be asked before the reset, which would hide that there was an array. The function and
    // routine of this name stay.
    if (holdsArray())
        changeMeaning();
    variable.reset();
    read = {};
    write = {};
}

// The cached answer holds for one table structure, and -1 is cached like any other, so a missing
// field is searched for once until the structure differs.
int Symbol::fieldIn(const Table& table) {
    if (fieldStructure != table.structureId()) {
        fieldIndex = table.findField(name);
        fieldStructure = table.structureId();
    }
    return fieldIndex;
}

Symbol& Environment::symbol(const QString& name) {
    const QString key = name.toUpper();
    // A std::map does not move its elements, which keeps the pointers in compiled code valid as
    // more names are added.
    Symbol& symbol = symbols_[key];
    symbol.name = key;
    symbol.meanings = &meanings_;
    return symbol;
}

Symbol* Environment::findSymbol(const QString& name) {
    const auto found = symbols_.find(name.toUpper());
    return found == symbols_.end() ? nullptr : &found->second;
}

const Routine* Environment::routineOf(Symbol& symbol) const {
    // Only a routine that was found is remembered, so one added later is still picked up.
    if (!symbol.routine)
        symbol.routine = routines.find(symbol.name);
    return symbol.routine;
}

const Value* Environment::find(Symbol& symbol, const Record* bound) const {
    if (bound) {
        if (const int field = symbol.fieldIn(bound->table()); field >= 0)
            return &bound->table().value(bound->number(), field);
    }
    // A variable hides a field of the selected table but not one of the bound record. An exposed
    // name stops here with null, and the caller has to ask Symbol::get.
    if (symbol.isDefined())
        return symbol.variable ? &*symbol.variable : nullptr;

    const Table* selected = store.selected();
    if (!selected || selected->isEmpty())
        return nullptr;
    const int field = symbol.fieldIn(*selected);
    return field >= 0 ? &selected->value(selected->currentNumber(), field) : nullptr;
}

void Environment::poll() {
    // Set before the hook runs, so that onFinished is still called when the hook stops the run by
    // throwing.
    wasPolled_ = true;
    if (onPoll)
        onPoll();
}

void Environment::checkStack() const {
    // The stack is taken to grow downwards, so the limit is passed when the position lies more
    // than 4 MiB below the base. Adding to the position avoids the unsigned wrap of a subtraction
    // when it lies above the base.
    if (stackPosition() + stackShare < stackBase_)
        throwTooDeep();
}

Environment::Run::Run(Environment& environment, const Record* record)
    : environment_(environment), outerRecord_(environment.boundRecord_) {
    // Thrown before anything is changed, because no destructor runs to undo a constructor that
    // fails. Depth 200 is allowed and the next run fails.
    if (environment.runDepth_ >= maxRunDepth)
        throwTooDeep();
    if (environment.runDepth_++ == 0)
        environment.stackBase_ = stackPosition();
    environment.boundRecord_ = record;
}

Environment::Run::~Run() {
    environment_.boundRecord_ = outerRecord_;
    // The order of the tests matters: the depth falls for each run, while the polled flag is read
    // and cleared only by the outermost.
    if (--environment_.runDepth_ == 0 && std::exchange(environment_.wasPolled_, false) &&
        environment_.onFinished)
        environment_.onFinished();
}

void throwUnknownVariable(const QString& name) {
    throw Error(QString("Variable '%1' is not found.").arg(name.toUpper()), name);
}

} // namespace nb::language
