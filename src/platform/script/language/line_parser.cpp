/*
 * Builds the tree of an expression by descending through the tokens of one line. binary takes
 * operators by precedence, prefixed the signs and NOT, operand the members behind a value, and
 * primary the value itself, which leads back to expression inside brackets. All share one
 * position, which moves forward only, and one depth, which is put back on the way out.
 */
#include "platform/script/language/line_parser.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace nb::language {
namespace {

using Kind = Expression::Kind;

Expression around(Kind kind, Expression first) {
    Expression node{kind};
    node.operands.push_back(std::move(first));
    return node;
}

Precedence tighterThan(Precedence precedence) {
    // Relies on Precedence running from loosest to tightest in steps of one.
    return static_cast<Precedence>(static_cast<int>(precedence) + 1);
}

} // namespace

Error syntaxError(int lineNumber, const QString& expected) {
    return Error("Syntax error.", QString("line %1: expected %2").arg(lineNumber).arg(expected));
}

Error nestingError() {
    return Error("The text is nested too deeply.");
}

Expression constantExpression(const Value& value) {
    return {.kind = Kind::Constant, .constant = value};
}

const Token& LineParser::peek(std::size_t ahead) const {
    // The last token is End, so looking beyond the line finds End again.
    return line_.tokens[std::min(position_ + ahead, line_.tokens.size() - 1)];
}

bool LineParser::accept(QStringView key) {
    if (peek().key != key)
        return false;
    ++position_;
    return true;
}

void LineParser::expect(QStringView key) {
    if (!accept(key))
        fail("'" + key.toString() + "'");
}

QString LineParser::expectName() {
    if (peek().kind != Token::Kind::Word)
        fail("a name");
    return line_.tokens[position_++].text;
}

void LineParser::expectEnd() {
    if (!atEnd())
        fail("the end of the line");
}

void LineParser::fail(const QString& expected) const {
    throw syntaxError(line_.number, expected);
}

void LineParser::descend() {
    // With a limit of 200, 200 levels pass and the next one throws. Each pair of brackets adds a
    // level by leading back to prefixed.
    if (++depth_ > maxNesting)
        throw nestingError();
}

const OperatorSpelling* LineParser::peekOperator() const {
    const auto table = operatorTable();
    const auto found = std::ranges::find(table, QStringView(peek().key), &OperatorSpelling::text);
    return found == table.end() ? nullptr : &*found;
}

Expression LineParser::binary(Precedence loosest) {
    Expression chain = around(Kind::Chain, prefixed(false));
    while (const OperatorSpelling* next = peekOperator()) {
        if (next->precedence < loosest || next->meaning == Operator::Not)
            break;
        ++position_;
        chain.operators.push_back(next->meaning);
        // The right side takes only tighter operators, so equal ones stay in this flat chain:
        // 10-2-3 has three operands and runs from left to right to 5. An exponent is a single
        // value, so 2^3^2 is 8^2, or 64.
        chain.operands.push_back(next->meaning == Operator::Power ? prefixed(true)
                                                                  : binary(tighterThan(next->precedence)));
    }
    // A lone operand comes back bare, so a Chain node from here has at least one operator, as
    // NumberProgram::translateChain needs.
    return std::move(chain.operators.empty() ? chain.operands.front() : chain);
}

Expression LineParser::prefixed(bool isExponent) {
    const QScopedValueRollback restoreDepth(depth_);
    descend();

    const OperatorSpelling* prefix = peekOperator();
    if (!prefix || (prefix->precedence != Precedence::Sum && prefix->precedence != Precedence::Not))
        return operand();
    ++position_;

    // A sign in an exponent takes only the next value, so that 2^-3^2 still runs from left to right.
    const Precedence reach = prefix->meaning == Operator::Not ? Precedence::Not : Precedence::Sign;
    // Outside an exponent the sign reaches over a power, so -2^2 is the negative of 2^2, or -4.
    Expression node = around(Kind::Prefix, isExponent ? prefixed(true) : binary(reach));
    node.operators.push_back(prefix->meaning);
    return node;
}

Expression LineParser::operand() {
    // Members are read in a loop, but each wraps the tree once more, so each counts as a level
    // until the operand is complete.
    const QScopedValueRollback restoreDepth(depth_);
    Expression node = primary();
    while (accept(u".")) {
        descend();
        node = around(Kind::Member, std::move(node));
        node.name = expectName();
        if (acceptArguments(node))
            node.kind = Kind::MemberCall;
    }
    return node;
}

Expression LineParser::primary() {
    if (peek().kind == Token::Kind::Constant) {
        const Value& value = line_.tokens[position_++].constant;
        return constantExpression(value.isNumber() ? finite(value.number()) : value);
    }
    if (accept(u"(")) {
        Expression inner = expression();
        expect(u")");
        return inner;
    }
    if (peek().kind != Token::Kind::Word)
        fail("a value");

    Expression node{Kind::Name, expectName()};
    // Looked at now, because acceptArguments passes the bracket.
    const bool isElement = peek().key == u"[";
    if (acceptArguments(node))
        node.kind = isElement ? Kind::Element : Kind::Call;
    return node;
}

bool LineParser::acceptArguments(Expression& call) {
    const QStringView closing = peek().key == u"[" ? u"]" : u")";
    if (!accept(u"(") && !accept(u"["))
        return false;
    if (accept(closing))
        return true;
    do {
        // f(a,,b) gets false as its second argument, and f(a,) has two arguments, the last of them
        // false.
        const bool isLeftOut = peek().key == u"," || peek().key == closing;
        call.operands.push_back(isLeftOut ? constantExpression(false) : expression());
    } while (accept(u","));
    expect(closing);
    return true;
}

} // namespace nb::language
