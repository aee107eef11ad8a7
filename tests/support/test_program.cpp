/*
 * Runs the whole program on a temporary folder for tests, wrapping each script or formula in one
 * guarded action. Dialogs are answered from prepared lists instead of by a user.
 */
#include "support/test_program.h"

#include "platform/script/interpreter.h"
#include "platform/ui/window_registry.h"

namespace nb::test {

TestProgram::TestProgram(app::Product product) : product_(std::move(product)) {
    restart();
}

TestProgram::~TestProgram() {
    program_->finish();
}

void TestProgram::restart() {
    // There is no program yet when the constructor calls this.
    if (program_)
        program_->finish();
    // The old program must be gone before the next is built on the same folder; the assignment
    // alone would build the new one first.
    program_.reset();
    program_ = std::make_unique<app::Program>(product_, Folders::under(folder(), product_.name),
                                              Desktop::Mode::Quiet, this);
    context().desktop.clock.stopAt(QDateTime({2024, 3, 1}, {10, 0}));
    program_->start();
}

Value TestProgram::run(const QString& script) {
    return asOneAction([&] { return context().interpreter.run(script); });
}

Value TestProgram::evaluate(const QString& expression) {
    return asOneAction([&] { return context().interpreter.evaluate(expression); });
}

Value TestProgram::asOneAction(const std::function<Value()>& work) {
    Value result;
    // The error is carried out of the guarded call and thrown only after the guard has returned.
    std::optional<Error> failure;
    context().windows.guard().run([&] {
        try {
            result = work();
        } catch (const Error& error) {
            failure = error;
        }
    });
    if (failure)
        throw *failure;
    return result;
}

void TestProgram::read(const QString& caption, const QString& message) {
    dialogs += caption + "|" + message;
}

std::optional<QString> TestProgram::reply() {
    // Answers are used up in order; with none left there is no reply.
    return answers.isEmpty() ? std::nullopt : std::optional(answers.takeFirst());
}

void TestProgram::actUntil(const std::function<bool()>& done) {
    if (insideModalWindow)
        insideModalWindow();
    while (!done() && context().windows.top())
        context().windows.top()->close();
}

} // namespace nb::test
