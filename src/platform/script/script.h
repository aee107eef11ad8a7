#pragma once

#include "platform/core/value.h"

#include <memory>

namespace nb {

class Interpreter;

namespace language {
class Environment;
struct Unit;
} // namespace language

/// A script that is compiled once and run as often as needed. The interpreter must outlive it.
class Script {
public:
    Script(Interpreter& interpreter, const QString& text);

    /// Does what `Interpreter::run` does with the text.
    Value run() const;

private:
    language::Environment* environment_;
    std::shared_ptr<const language::Unit> unit_;
};

} // namespace nb
