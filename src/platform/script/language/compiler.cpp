/*
 * Prepares a parsed unit so that running it needs no search for variables: each name gets a
 * pointer to its symbol and its slot index in the unit, or -1. Bound names take the first slots
 * and locals the next ones, and only then are names resolved and shortcuts added. Functions inside
 * the unit are compiled the same way, each with slots of its own. The tree is changed in place and
 * handed out as const when done.
 */
#include "platform/script/language/compiler.h"

#include "platform/script/language/environment.h"

namespace nb::language {
namespace {

using Kind = Expression::Kind;

/// A built-in that the evaluator carries out itself, when it has this many arguments.
struct SpecialForm {
    // In upper case, because it is compared directly with Symbol::name.
    QStringView name;
    std::size_t argumentCount;
    Kind kind;
};

constexpr SpecialForm specialForms[] = {
    {u"IIF", 3, Kind::Iif},
    {u"VARTYPE", 1, Kind::VarType},
    {u"EVALUATE", 1, Kind::Evaluate},
};

// Works from the top down and stops at a node that compiles as a whole, so the operands beneath it
// get no shortcuts of their own. Where the whole does not compile, each operand is tried
// separately.
void addShortcuts(Expression& node) {
    if (node.operands.empty())
        return;
    node.shortcut = NumberProgram::compile(node);
    if (node.shortcut)
        return;
    for (Expression& operand : node.operands)
        addShortcuts(operand);
}

class Compiler {
public:
    Compiler(Environment& environment, Unit& unit) : environment_(environment), unit_(unit) {}

    void compile() {
        // Comes before any resolving, so that a name used above its declaration still gets the
        // slot.
        declareLocals(unit_.body);
        compile(unit_.expression);
        compile(unit_.body);
        for (const auto& function : unit_.functions)
            Compiler(environment_, *function).compile();
    }

private:
    // Locals of inner blocks join the slots of the whole unit, so a block is not a scope. With
    // parameters A and B, declaring c and then a gives A 0, B 1, C 2, and the second declaration
    // reuses slot 0.
    void declareLocals(const Block& block) {
        for (const Statement& statement : block) {
            for (const Block& inner : statement.blocks)
                declareLocals(inner);
            if (statement.kind != Statement::Kind::Local)
                continue;
            for (const Expression& local : statement.expressions) {
                if (const QString key = local.name.toUpper(); !unit_.slotNames.contains(key))
                    unit_.slotNames.append(key);
            }
        }
    }

    void compile(Block& block) {
        for (Statement& statement : block) {
            for (Expression& expression : statement.expressions)
                compile(expression);
            for (Block& inner : statement.blocks)
                compile(inner);
        }
    }

    void compile(Expression& expression) {
        // Shortcuts are compiled from the places and kinds that resolve fills in, so it must run
        // first.
        resolve(expression);
        addShortcuts(expression);
    }

    void resolve(Expression& node) {
        for (Expression& operand : node.operands)
            resolve(operand);
        if (node.kind != Kind::Name && node.kind != Kind::Call && node.kind != Kind::Element)
            return;

        Symbol& symbol = environment_.symbol(node.name);
        node.place = {&symbol, static_cast<int>(unit_.slotNames.indexOf(symbol.name))};
        if (node.kind != Kind::Call || !environment_.routineOf(symbol))
            return;
        for (const SpecialForm& form : specialForms) {
            // The count must fit too: IIF with three operands becomes Kind::Iif, with two it
            // remains an ordinary call.
            if (symbol.name == form.name && node.operands.size() == form.argumentCount)
                node.kind = form.kind;
        }
    }

    Environment& environment_;
    Unit& unit_;
};

std::shared_ptr<const Unit> compileUnit(Environment& environment, Unit unit, const QStringList& boundNames) {
    // Duplicates are kept so that slot n belongs to argument n; a repeated name resolves to its
    // first slot.
    for (const QString& name : boundNames)
        unit.slotNames.append(name.toUpper());
    unit.parameterCount = static_cast<int>(boundNames.size());
    Compiler(environment, unit).compile();
    return std::make_shared<const Unit>(std::move(unit));
}

} // namespace

std::shared_ptr<const Unit> compileFormula(Environment& environment, Expression expression,
                                           const QStringList& boundNames) {
    return compileUnit(environment, {.expression = std::move(expression)}, boundNames);
}

std::shared_ptr<const Unit> compileScript(Environment& environment, Unit script,
                                          const QStringList& boundNames) {
    return compileUnit(environment, std::move(script), boundNames);
}

} // namespace nb::language
