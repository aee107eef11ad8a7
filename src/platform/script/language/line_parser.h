#pragma once

#include "platform/core/error.h"
#include "platform/script/language/lexer.h"
#include "platform/script/language/tree.h"

namespace nb::language {

/// How deep brackets, signs, members and blocks may be nested.
inline constexpr int maxNesting = 200;

/// The error for malformed text.
Error syntaxError(int lineNumber, const QString& expected);

/// The error for going beyond `maxNesting`.
Error nestingError();

/// Reads the words and expressions of one line. Whatever does not fit throws.
class LineParser {
public:
    explicit LineParser(const Line& line) : line_(line) {}

    bool atEnd() const { return peek().kind == Token::Kind::End; }
    const Token& peek(std::size_t ahead = 0) const;

    /// Passes the next token if it is that word or sign.
    bool accept(QStringView key);
    void expect(QStringView key);
    QString expectName();
    void expectEnd();
    [[noreturn]] void fail(const QString& expected) const;

    Expression expression() { return binary(Precedence::Or); }
    /// A value without operators around it: a constant, a name, a call, with any members behind it.
    Expression operand();

private:
    Expression binary(Precedence loosest);
    Expression prefixed(bool isExponent);
    Expression primary();
    bool acceptArguments(Expression& call);
    const OperatorSpelling* peekOperator() const;
    void descend();

    const Line& line_;
    std::size_t position_ = 0;
    int depth_ = 0;
};

/// An expression that is just that value.
Expression constantExpression(const Value& value);

} // namespace nb::language
