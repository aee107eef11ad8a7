/*
 * Carries text and calls from C++ into the script language. Text is parsed, compiled against the
 * one shared environment and then evaluated or executed, and this happens anew at every evaluate
 * or run. Both of these and call first open an Environment::Run, which counts the nesting and
 * hides any outer bound record until it ends. The variable methods work directly on the
 * environment's symbols, the same ones that compiled code points at.
 */
#include "platform/script/interpreter.h"

#include "platform/core/array.h"
#include "platform/script/builtins/builtins.h"
#include "platform/script/language/compiler.h"
#include "platform/script/language/evaluator.h"
#include "platform/script/language/executor.h"
#include "platform/script/language/parser.h"

namespace nb {

using namespace language;

namespace {

QStringList namesOf(std::initializer_list<BoundName> bound) {
    QStringList names;
    for (const BoundName& each : bound)
        names.append(each.name);
    return names;
}

std::vector<Value> valuesOf(std::initializer_list<BoundName> bound) {
    std::vector<Value> values;
    for (const BoundName& each : bound)
        values.push_back(each.value);
    return values;
}

} // namespace

Interpreter::Interpreter(Store& store, Clock& clock, Random& random)
    : environment_(std::make_unique<Environment>(store)) {
    addNumberBuiltIns(routines(), random);
    addTextBuiltIns(routines());
    addDateBuiltIns(routines(), clock);
    addValueBuiltIns(*this);
    addTableBuiltIns(*environment_);
    // Must follow the calls above, since it marks just what is registered by then; a routine added
    // later through routines() is not marked here.
    for (const Routine* builtIn : routines().all())
        routines().find(builtIn->name())->isBuiltIn = true;
}

Interpreter::~Interpreter() = default;

Routines& Interpreter::routines() {
    return environment_->routines;
}

Value Interpreter::evaluate(const QString& expression, std::initializer_list<BoundName> names) {
    const Environment::Run run(*environment_, nullptr);
    // namesOf and valuesOf walk the same list in the same order, so slot and value match: {"x",
    // 2.5}, {"y", 4} puts 2.5 in slot 0 and 4 in slot 1.
    const auto formula = compileFormula(*environment_, parseExpression(expression), namesOf(names));
    return Evaluator(*environment_, *formula, valuesOf(names), nullptr).evaluate(formula->expression);
}

Value Interpreter::run(const QString& script, std::initializer_list<BoundName> names) {
    const Environment::Run run(*environment_, nullptr);
    const auto unit = compileScript(*environment_, parseScript(script), namesOf(names));
    return execute(*environment_, *unit, valuesOf(names));
}

Value Interpreter::call(const QString& name, Arguments arguments) {
    const Environment::Run run(*environment_, nullptr);
    return language::call(*environment_, environment_->symbol(name), arguments);
}

Value Interpreter::call(const QString& name, std::initializer_list<Value> arguments) {
    return call(name, Arguments(arguments));
}

int Interpreter::parameterCount(const QString& functionName) const {
    const Symbol* symbol = environment_->findSymbol(functionName);
    // A routine registered from C++ has no script function, so it gives -1 just as an unknown name
    // does.
    return symbol && symbol->function ? symbol->function->parameterCount : -1;
}

const Record* Interpreter::boundRecord() const {
    return environment_->boundRecord();
}

bool Interpreter::has(const QString& name) const {
    const Symbol* symbol = environment_->findSymbol(name);
    return symbol && symbol->isDefined();
}

Value Interpreter::get(const QString& name) const {
    // Looking up an unknown name adds an undefined symbol before the error is thrown, and has()
    // still answers false for it.
    return environment_->symbol(name).get();
}

void Interpreter::set(const QString& name, const Value& value) {
    environment_->symbol(name).set(value);
}

void Interpreter::release(const QString& name) {
    environment_->symbol(name).release();
}

ArrayRef Interpreter::dimension(const QString& name, int rows, int columns) {
    auto array = std::make_shared<Array>(rows, columns);
    set(name, array);
    return array;
}

Object* Interpreter::findObject(const QString& name) const {
    // Without this test, get would throw for an undefined name instead of giving null.
    if (!has(name))
        return nullptr;
    const Value value = get(name);
    return value.isObject() ? value.object().get() : nullptr;
}

void Interpreter::expose(const QString& name, std::function<Value()> read,
                         std::function<void(const Value&)> write) {
    Symbol& symbol = environment_->symbol(name);
    // A variable left in place would win over the functions, because Symbol::get looks at it
    // first.
    symbol.release();
    symbol.read = std::move(read);
    symbol.write = std::move(write);
}

void Interpreter::setPollHook(std::function<void()> poll, std::function<void()> finished) {
    // Both hooks are replaced together, so leaving out `finished` also removes an earlier one.
    environment_->onPoll = std::move(poll);
    environment_->onFinished = std::move(finished);
}

} // namespace nb
