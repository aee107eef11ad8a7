/*
 * Turns a script's text into a `Unit`, line by line. `ScriptParser` looks at the word that begins
 * a line to choose a statement, and a reader function takes that line's expressions through
 * `LineParser`; blocks are read by recursion between `parseStatement` and `parseBlock`, which
 * share the position in the lines. The readers fix the order of a statement's expressions, which
 * whoever runs the statement relies on. An error within a statement's line becomes an expression
 * that carries the exception, while an error in the block structure ends the parse.
 */
#include "platform/script/language/line_parser.h"
#include "platform/script/language/parser.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace nb::language {
namespace {

using Kind = Statement::Kind;
using Node = Expression::Kind;
using Expressions = std::vector<Expression>;
using Words = std::initializer_list<QStringView>;

/// The word that a line begins with, unless the line uses it as a variable: `loop = 1`.
QStringView keywordOf(const Line& line) {
    // Reads two tokens without a test, so every scanned line must hold at least two.
    const Token& first = line.tokens[0];
    const QString& second = line.tokens[1].key;
    if (first.kind != Token::Kind::Word || second == u"=" || second == u".")
        return {};
    return first.key;
}

/// An expression that fails with the error now being handled.
Expressions malformed() {
    // To be called inside a catch block: elsewhere `std::current_exception` is null and the
    // failure would be lost.
    Expressions expressions;
    expressions.push_back({.kind = Node::Malformed, .failure = std::current_exception()});
    return expressions;
}

bool isMalformed(const Expressions& expressions) {
    return !expressions.empty() && expressions.front().kind == Node::Malformed;
}

// What may follow a keyword. Each of these adds the expressions that it reads.

void readNothing(LineParser&, Expressions&) {}

void readCondition(LineParser& parser, Expressions& read) {
    read.push_back(parser.expression());
}

void readElse(LineParser&, Expressions& read) {
    // `ELSE` becomes a condition that is true, so that each block of an `If` has a condition.
    read.push_back(constantExpression(true));
}

void readResult(LineParser& parser, Expressions& read) {
    read.push_back(parser.atEnd() ? constantExpression(true) : parser.expression());
}

void readNames(LineParser& parser, Expressions& read) {
    do
        read.push_back({Node::Name, parser.expectName()});
    while (parser.accept(u","));
}

void readShapes(LineParser& parser, Expressions& read) {
    do {
        const Expression& shape = read.emplace_back(parser.operand());
        const bool isArray = shape.kind == Node::Call || shape.kind == Node::Element;
        // `shape` refers into `read`, and is good only until the next round adds to the vector.
        if (!isArray || shape.operands.empty() || shape.operands.size() > 2)
            parser.fail("an array with one or two sizes");
    } while (parser.accept(u","));
}

void readWhile(LineParser& parser, Expressions& read) {
    parser.expect(u"WHILE");
    readCondition(parser, read);
}

// Gives four expressions: `FOR i = 1 TO 10` gives the name, 1, 10 and a step of 1.
void readRange(LineParser& parser, Expressions& read) {
    read.push_back({Node::Name, parser.expectName()});
    parser.expect(u"=");
    read.push_back(parser.expression());
    parser.expect(u"TO");
    read.push_back(parser.expression());
    read.push_back(parser.accept(u"STEP") ? parser.expression() : constantExpression(1));
}

/// A function's name, and then its parameters.
void readSignature(LineParser& parser, Expressions& read) {
    read.push_back({Node::Name, parser.expectName()});
    // `FUNCTION f` and `FUNCTION f()` both mean no parameters.
    if (!parser.accept(u"(") || parser.accept(u")"))
        return;
    readNames(parser, read);
    parser.expect(u")");
}

/// A call, or a target and its value.
void readAction(LineParser& parser, Expressions& read) {
    if (parser.peek().kind != Token::Kind::Word)
        parser.fail("a statement");
    // What is added here tells the statements apart later: two expressions are an assignment, one
    // is a call. A bare member such as `a.b` becomes a call without arguments.
    Expression& first = read.emplace_back(parser.operand());
    if (parser.accept(u"="))
        read.push_back(parser.expression());
    else if (first.kind == Node::Member)
        first.kind = Node::MemberCall;
    else if (first.kind != Node::Call && first.kind != Node::MemberCall)
        parser.fail("a statement");
}

using Reader = void (*)(LineParser&, Expressions&);

/// The statements that begin with a keyword and have at most one block.
struct Rule {
    QStringView keyword;
    Kind kind;
    Reader read;
    /// The word that ends a loop's block.
    QStringView closing = {};
};

// `IF` and `FUNCTION` are missing because they have parsing of their own. No keyword may be empty,
// since `keywordOf` gives an empty one for a line that is a plain action.
constexpr Rule rules[] = {
    {u"LOCAL", Kind::Local, readNames},        {u"DIMENSION", Kind::Dimension, readShapes},
    {u"RELEASE", Kind::Release, readNames},    {u"RETURN", Kind::Return, readResult},
    {u"DO", Kind::While, readWhile, u"ENDDO"}, {u"FOR", Kind::For, readRange, u"ENDFOR"},
    {u"EXIT", Kind::Exit, readNothing},        {u"LOOP", Kind::Loop, readNothing},
};

/// Puts lines together into blocks. A malformed line stays within its statement, but a block
/// without an end throws, because nothing after it can be trusted.
class ScriptParser {
public:
    explicit ScriptParser(QStringView text) : lines_(scan(text)) {}

    Unit parse() {
        Unit script;
        try {
            while (position_ < lines_.size()) {
                if (keyword() == u"FUNCTION")
                    parseFunction(script);
                else
                    script.body.push_back(parseStatement());
            }
        } catch (const Error&) {
            // The statements completed before the error stay in the body, and this one fails after
            // them. A block that was still open is dropped with what it held.
            script.body.push_back({Kind::Call, malformed()});
        }
        return script;
    }

private:
    QStringView keyword() const { return keywordOf(lines_[position_]); }

    /// Reads the next line, which begins with `leading` unless that is empty.
    Expressions readLine(QStringView leading, Reader read) {
        // The position moves on before anything is read, so a malformed line is passed over and
        // the parse continues after it.
        LineParser parser(lines_[position_++]);
        try {
            Expressions expressions;
            if (!leading.isEmpty())
                parser.expect(leading);
            read(parser, expressions);
            // Anything left on the line makes all of it malformed, and the expressions already
            // read are discarded.
            parser.expectEnd();
            return expressions;
        } catch (const Error&) {
            return malformed();
        }
    }

    Statement parseStatement() {
        if (keyword() == u"IF")
            return parseIf();
        const Rule* rule = std::ranges::find(rules, keyword(), &Rule::keyword);
        const bool isKnown = rule != std::end(rules);
        // `EXIT` and `LOOP` are keywords only within a loop; elsewhere the line is read as an
        // action.
        if (isKnown && (inLoop_ || (rule->kind != Kind::Exit && rule->kind != Kind::Loop)))
            return parseByRule(*rule);
        Expressions expressions = readLine({}, readAction);
        // A malformed line has one expression and so becomes a `Call`, which fails when it is
        // reached.
        return {expressions.size() == 2 ? Kind::Assign : Kind::Call, std::move(expressions)};
    }

    Statement parseByRule(const Rule& rule) {
        Statement statement{rule.kind, readLine(rule.keyword, rule.read)};
        if (!rule.closing.isEmpty()) {
            // Restored on leaving, by an exception too, so the end of an inner loop leaves the
            // outer one still a loop. The block is read even after a malformed first line, or its
            // statements would spill into the surrounding block.
            const QScopedValueRollback entered(inLoop_, true);
            statement.blocks.push_back(parseBlock({rule.closing}));
            close();
        }
        if (isMalformed(statement.expressions))
            statement.kind = Kind::Call;
        return statement;
    }

    Statement parseIf() {
        Statement statement{Kind::If};
        // Condition n belongs to block n. A malformed condition takes its place among the others,
        // so that branches before it keep their meaning. After `ELSE` only `ENDIF` ends the block.
        while (keyword() != u"ENDIF") {
            const bool isElse = keyword() == u"ELSE";
            Expressions condition = readLine(keyword(), isElse ? readElse : readCondition);
            // There is a front in every case: both readers add one expression, and so does
            // `malformed`.
            statement.expressions.push_back(std::move(condition.front()));
            statement.blocks.push_back(isElse ? parseBlock({u"ENDIF"})
                                              : parseBlock({u"ENDIF", u"ELSEIF", u"ELSE"}));
        }
        close();
        return statement;
    }

    void parseFunction(Unit& script) {
        Expressions signature = readLine(keyword(), readSignature);
        const auto function = std::make_shared<Unit>();
        function->body = parseBlock({u"ENDFUNC"});
        close();
        // The body has been read by now, so its lines are not taken for the script's own. The
        // function is not added, and a failing statement stands in its place.
        if (isMalformed(signature)) {
            script.body.push_back({Kind::Call, std::move(signature)});
            return;
        }
        function->name = signature.front().name;
        // Parameters take the slots from 0 in their order: `f(a, b)` gives the slots A and B and a
        // count of 2.
        for (const Expression& parameter : std::span(signature).subspan(1))
            function->slotNames.append(parameter.name.toUpper());
        function->parameterCount = static_cast<int>(function->slotNames.size());
        script.functions.push_back(function);
    }

    /// Reads statements up to a line that begins with one of the words.
    Block parseBlock(Words endings) {
        // Limits the recursion, and with it the stack that deeply nested text can take. The depth
        // falls again when the block is left.
        const QScopedValueRollback nested(depth_, depth_ + 1);
        if (depth_ > maxNesting)
            throw nestingError();
        // The line just read by the caller, so that the error points to the opening of the block
        // and not to the end of the script.
        const int openingLine = lines_[position_ - 1].number;
        Block block;
        while (position_ < lines_.size()) {
            // The ending line is left unread, since `parseIf` must see which word stopped the
            // block.
            if (std::ranges::find(endings, keyword()) != endings.end())
                return block;
            block.push_back(parseStatement());
        }
        // Names the first of the endings, which is why `parseIf` lists `ENDIF` before the others.
        throw syntaxError(openingLine, "a matching " + endings.begin()->toString());
    }

    // Passes over the closing line, whose word `parseBlock` has already matched. Text after that
    // word throws outside `readLine`, and so ends the whole parse.
    void close() {
        LineParser parser(lines_[position_++]);
        parser.expectName();
        parser.expectEnd();
    }

    const std::vector<Line> lines_;
    std::size_t position_ = 0;
    int depth_ = 0;
    bool inLoop_ = false;
};

} // namespace

Unit parseScript(QStringView text) {
    return ScriptParser(text).parse();
}

} // namespace nb::language
