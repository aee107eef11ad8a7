/*
 * Walks the tree of a parsed unit and carries out its statements, leaving expressions, assignments
 * and private names to the Evaluator. Each block and statement answers with a Flow: anything but
 * Next stops the block it is in and travels outwards until a loop takes it or the run ends. A
 * returned value waits in result_ while the flow unwinds.
 */
#include "platform/script/language/executor.h"

#include "platform/core/error.h"
#include "platform/script/language/evaluator.h"

namespace nb::language {
namespace {

using Kind = Statement::Kind;

/// The share of a step by which a counter may overshoot, so that 0 TO 0.3 STEP 0.1 reaches its end.
constexpr double stepTolerance = 1e-9;

/// Where a run goes on after a statement.
enum class Flow { Next, Loop, Exit, Return };

class Executor {
public:
    Executor(Environment& environment, const Unit& unit, Arguments arguments)
        : environment_(environment), evaluator_(environment, unit, arguments, nullptr) {}

    Flow run(const Block& block) {
        for (const Statement& statement : block) {
            if (const Flow flow = run(statement); flow != Flow::Next)
                return flow;
        }
        return Flow::Next;
    }

    const Value& result() const { return result_; }

private:
    Flow run(const Statement& statement) {
        const std::vector<Expression>& expressions = statement.expressions;
        switch (statement.kind) {
        case Kind::Call: evaluator_.evaluate(expressions[0]); break;
        case Kind::Assign: evaluator_.assign(expressions[0], evaluator_.evaluate(expressions[1])); break;
        case Kind::Local:
            for (const Expression& name : expressions)
                evaluator_.declareLocal(name.place);
            break;
        case Kind::Dimension:
            for (const Expression& shape : expressions)
                evaluator_.dimension(shape);
            break;
        case Kind::Release:
            for (const Expression& name : expressions)
                evaluator_.release(name.place);
            break;
        case Kind::If: return runIf(statement);
        case Kind::While: return runWhile(statement);
        case Kind::For: return runFor(statement);
        case Kind::Exit: return Flow::Exit;
        case Kind::Loop: return Flow::Loop;
        case Kind::Return: result_ = evaluator_.evaluate(expressions[0]); return Flow::Return;
        }
        return Flow::Next;
    }

    Flow runIf(const Statement& statement) {
        // Each block has its condition at the same index, so a final ELSE has to come with a
        // condition that is true.
        for (std::size_t branch = 0; branch < statement.blocks.size(); ++branch) {
            if (holds(statement.expressions[branch]))
                return run(statement.blocks[branch]);
        }
        return Flow::Next;
    }

    Flow runWhile(const Statement& loop) {
        while (holds(loop.expressions[0])) {
            if (const std::optional<Flow> flow = runPass(loop))
                return *flow;
        }
        return Flow::Next;
    }

    Flow runFor(const Statement& loop) {
        const Expression& counter = loop.expressions[0];
        double count = number(loop.expressions[1]);
        // The end and the step are worked out once, before the first pass, so changing their
        // variables inside the loop does not move them.
        const double last = number(loop.expressions[2]);
        const double step = number(loop.expressions[3]);
        if (step == 0)
            throw Error("The step of a FOR loop cannot be 0.");

        // Set before the first test, so a loop that makes no pass still leaves its start value in
        // the counter.
        evaluator_.assign(counter, count);
        // Dividing by the step lets one test serve both directions: in 3 TO 1 STEP -1, a count of
        // 3 gives -2 and runs, while 0 gives 1 and stops. In 0 TO 0.3 STEP 0.1 the last count is
        // slightly above 0.3, which comes to about 5.5e-16 and still passes.
        while ((count - last) / step <= stepTolerance) {
            if (const std::optional<Flow> flow = runPass(loop))
                return *flow;
            // The counter is read back, so a value that the block gave it counts: set to 5 with a
            // step of 1, it goes on at 6.
            count = finite(number(counter) + step);
            evaluator_.assign(counter, count);
        }
        return Flow::Next;
    }

    /// Runs a loop's block once. If that ends the loop, it says where to go on.
    std::optional<Flow> runPass(const Statement& loop) {
        // Polled on each pass, so that even a loop with an empty block gets here.
        environment_.poll();
        switch (run(loop.blocks[0])) {
        // The exit is used up here, so an outer loop goes on as if the inner one had ended by
        // itself.
        case Flow::Exit: return Flow::Next;
        case Flow::Return: return Flow::Return;
        default: return {};
        }
    }

    bool holds(const Expression& condition) { return isTrue(evaluator_.evaluate(condition)); }
    double number(const Expression& expression) { return evaluator_.evaluate(expression).number(); }

    Environment& environment_;
    Evaluator evaluator_;
    Value result_{true};
};

} // namespace

Value execute(Environment& environment, const Unit& unit, Arguments arguments) {
    for (const auto& function : unit.functions)
        environment.symbol(function->name).define(function);
    Executor executor(environment, unit, arguments);
    executor.run(unit.body);
    return executor.result();
}

} // namespace nb::language
