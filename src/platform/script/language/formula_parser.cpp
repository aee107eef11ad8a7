/*
 * Parses a text that holds one formula or one condition: the text is scanned, checked to be a
 * single line, read by a LineParser and then checked to have nothing left over.
 */
#include "platform/script/language/line_parser.h"
#include "platform/script/language/parser.h"

namespace nb::language {
namespace {

Line onlyLine(QStringView text) {
    std::vector<Line> lines = scan(text);
    if (lines.size() > 1)
        throw syntaxError(lines[1].number, "the end of the formula");
    // An empty text still gets an End token, which LineParser::peek relies on finding.
    return lines.empty() ? Line{1, {Token{}}} : std::move(lines.front());
}

// TO counts as the keyword only before a lone last word, so a variable named TO still works in TO
// > 5.
bool atTarget(const LineParser& parser) {
    return parser.peek().key == u"TO" && parser.peek(1).kind == Token::Kind::Word &&
           parser.peek(2).kind == Token::Kind::End;
}

} // namespace

Expression parseExpression(QStringView text) {
    const Line line = onlyLine(text);
    LineParser parser(line);
    Expression expression = parser.expression();
    parser.expectEnd();
    return expression;
}

ParsedCondition parseCondition(QStringView text) {
    const Line line = onlyLine(text);
    LineParser parser(line);
    parser.accept(u"FOR");
    ParsedCondition condition{parser.atEnd() || atTarget(parser) ? constantExpression(true)
                                                                 : parser.expression()};
    if (parser.accept(u"TO"))
        condition.target = parser.expectName();
    parser.expectEnd();
    return condition;
}

} // namespace nb::language
