/*
 * Compiles the text once, in the constructor, into a shared unit that each `run` executes in the
 * interpreter's environment.
 */
#include "platform/script/script.h"

#include "platform/script/interpreter.h"
#include "platform/script/language/compiler.h"
#include "platform/script/language/environment.h"
#include "platform/script/language/executor.h"
#include "platform/script/language/parser.h"

namespace nb {

using namespace language;

Script::Script(Interpreter& interpreter, const QString& text)
    : environment_(&interpreter.environment()), unit_(compileScript(*environment_, parseScript(text), {})) {}

Value Script::run() const {
    // The script may close the window that owns this object.
    const std::shared_ptr<const Unit> unit = unit_;
    // Named, so that it lasts until `execute` returns. Both members are read before `execute`
    // starts, and none is touched afterwards.
    const Environment::Run run(*environment_, nullptr);
    return execute(*environment_, *unit, {});
}

} // namespace nb
