#pragma once

#include "platform/core/value.h"
#include "platform/script/language/number_program.h"
#include "platform/script/language/operators.h"

#include <QStringList>

#include <exception>
#include <memory>
#include <vector>

namespace nb::language {

/// A node of an expression, as the parser makes it and the compiler completes it.
struct Expression {
    enum class Kind {
        Constant,
        Name,
        /// `name(operands)`: a function, a routine or an element of an array.
        Call,
        /// `name[operands]`.
        Element,
        /// `operands[0].name`.
        Member,
        /// `operands[0].name(the other operands)`, with either kind of bracket.
        MemberCall,
        /// `operators[0] operands[0]`.
        Prefix,
        /// Operands with an operator between each two, applied from left to right. Being flat, a sum
        /// of any length costs no recursion.
        Chain,
        /// Malformed text, which fails only when a script reaches it.
        Malformed,
        // The calls that do not simply evaluate their arguments first.
        Iif,
        VarType,
        Evaluate,
    };

    Kind kind = Kind::Constant;
    QString name;
    std::vector<Expression> operands;
    std::vector<Operator> operators;
    Value constant;
    std::exception_ptr failure;

    /// Where the compiler found that the name lives.
    Place place;
    /// The fast way to the value, if this is plain arithmetic.
    std::unique_ptr<NumberProgram> shortcut;
};

struct Statement;
using Block = std::vector<Statement>;

/// One statement, with the blocks that it governs.
struct Statement {
    enum class Kind {
        /// One expression, evaluated for its effect.
        Call,
        /// The target and the value.
        Assign,
        Local,
        Dimension,
        Release,
        /// A block for each condition. ELSE is a condition that is always true.
        If,
        While,
        /// The counter, its first and last values, and the step.
        For,
        Exit,
        Loop,
        Return,
    };

    Kind kind = Kind::Call;
    std::vector<Expression> expressions;
    std::vector<Block> blocks;
};

/// A formula, a script, or a function of a script.
struct Unit {
    /// A function's name.
    QString name;
    /// Its private names in upper case: the bound names or parameters, then the locals.
    QStringList slotNames;
    int parameterCount = 0;

    /// What a formula evaluates.
    Expression expression;
    /// What a script or function runs.
    Block body;
    /// The functions that a script defines.
    std::vector<std::shared_ptr<Unit>> functions;
};

} // namespace nb::language
