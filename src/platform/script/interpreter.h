#pragma once

#include "platform/core/value.h"
#include "platform/script/routines.h"

#include <functional>
#include <initializer_list>
#include <memory>

namespace nb {

class Clock;
class Random;
class Record;
class Store;

namespace language {
class Environment;
}

/// A name and the value that it has for one evaluation: `{"x", 2.5}`.
struct BoundName {
    QString name;
    Value value;
};

/// Runs formulas and scripts, and keeps what they see as program-wide. It is re-entrant, and all
/// names ignore case. To run one text many times, see `Formula` and `Condition`.
class Interpreter {
public:
    /// Starts with the built-in functions and no variables.
    Interpreter(Store& store, Clock& clock, Random& random);
    ~Interpreter();

    Routines& routines();

    // Running

    /// The value of one expression.
    Value evaluate(const QString& expression, std::initializer_list<BoundName> names = {});
    /// Runs a script and gives what it returns, or .T. Effects before an error stay.
    Value run(const QString& script, std::initializer_list<BoundName> names = {});
    /// Calls a function that a script has defined, or else a routine.
    Value call(const QString& name, Arguments arguments = {});
    Value call(const QString& name, std::initializer_list<Value> arguments);
    /// The number of parameters of a function that a script has defined, or -1 if there is none.
    int parameterCount(const QString& functionName) const;

    /// The record that the running formula or condition is evaluated on, or null.
    const Record* boundRecord() const;

    // Program-wide variables

    bool has(const QString& name) const;
    /// The value of a variable. One that is not there fails as it does in a script.
    Value get(const QString& name) const;
    void set(const QString& name, const Value& value);
    void release(const QString& name);

    /// Makes a new array, filled with .F., under that name.
    ArrayRef dimension(const QString& name, int rows, int columns = 0);

    /// Makes a variable of an object, which somebody else owns. `release` withdraws it.
    void publish(const QString& name, Object& object) { set(name, ObjectRef(object)); }
    /// The object that a variable holds, or null when it holds none or that has gone.
    Object* findObject(const QString& name) const;

    /// Makes functions answer for a variable until it is released. Without `write` it is read-only.
    void expose(const QString& name, std::function<Value()> read,
                std::function<void(const Value&)> write = {});

    // Long runs

    /// `poll` is called at every pass of a script's loop and every call of a script's function, so it
    /// must be cheap; it stops the run by throwing. `finished` is called when the outermost run
    /// ends, if it was polled, and must not throw.
    void setPollHook(std::function<void()> poll, std::function<void()> finished = {});

    /// The inner workings, for the rest of this folder.
    language::Environment& environment() { return *environment_; }

private:
    std::unique_ptr<language::Environment> environment_;
};

} // namespace nb
