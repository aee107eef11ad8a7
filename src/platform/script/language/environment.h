#pragma once

#include "platform/core/value.h"
#include "platform/script/routines.h"
#include "platform/tables/record.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace nb {
class Store;
} // namespace nb

namespace nb::language {

struct Unit;

/// Everything that one name means program-wide. Compiled code points at it, and so never searches.
struct Symbol {
    /// In upper case.
    QString name;

    std::optional<Value> variable;
    /// These answer in place of `variable` for a name that C++ has exposed.
    std::function<Value()> read;
    std::function<void(const Value&)> write;

    /// The function of this name that a script has defined.
    std::shared_ptr<const Unit> function;
    void define(std::shared_ptr<const Unit> definition);
    /// The routine of this name, once it has been found.
    const Routine* routine = nullptr;

    bool isDefined() const { return variable || read; }
    bool holdsArray() const { return variable && variable->isArray(); }
    /// The variable's value; an error when there is none.
    Value get() const;
    void set(const Value& value);
    void release();

    /// The index of the table's field of this name, or -1.
    int fieldIn(const Table& table);

    /// The answer of the last `fieldIn`, and the table structure for which it holds.
    int fieldIndex = -1;
    std::optional<std::uint64_t> fieldStructure;

    /// The environment's count of changes to what names mean, which this symbol adds to.
    std::uint64_t* meanings = nullptr;

private:
    void changeMeaning() const {
        if (meanings)
            ++*meanings;
    }
};

/// What all runs of one interpreter share.
class Environment {
public:
    explicit Environment(Store& tables) : store(tables) {}

    /// The symbol of a name, made at first need. It never moves.
    Symbol& symbol(const QString& name);
    Symbol* findSymbol(const QString& name);

    /// The routine that a symbol names, or null.
    const Routine* routineOf(Symbol& symbol) const;

    /// Grows whenever a name starts or stops holding an array or a script's function, so that
    /// compiled arithmetic needs to check the names it calls only once for each change.
    std::uint64_t meaningsChanged() const { return meanings_ + routines.additions(); }

    /// Where the value of a name that is not private is kept: in a field of the bound record, a
    /// variable, or a field of the selected table. Null for an unknown name and for an exposed one.
    const Value* find(Symbol& symbol, const Record* bound) const;

    /// Gives the user the chance to stop the run.
    void poll();
    /// Throws when recursion has used up its share of the machine's stack.
    void checkStack() const;

    /// Marks one entry into the interpreter, with the record that is bound while it lasts.
    class Run {
    public:
        Run(Environment& environment, const Record* record);
        Run(const Run&) = delete;
        Run& operator=(const Run&) = delete;
        ~Run();

    private:
        Environment& environment_;
        const Record* outerRecord_;
    };

    /// The record that the innermost run is bound to, or null.
    const Record* boundRecord() const { return boundRecord_; }

    Store& store;
    Routines routines;
    std::function<void()> onPoll;
    std::function<void()> onFinished;

private:
    std::map<QString, Symbol> symbols_;
    std::uint64_t meanings_ = 0;
    const Record* boundRecord_ = nullptr;
    int runDepth_ = 0;
    bool wasPolled_ = false;
    std::uintptr_t stackBase_ = 0;
};

/// Throws the error for a name that means nothing.
[[noreturn]] void throwUnknownVariable(const QString& name);

} // namespace nb::language
