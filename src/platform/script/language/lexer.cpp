/*
 * Turns text into tokens, one statement at a time. A statement runs up to a line end that no
 * semicolon continues, and one without tokens gives no line. What a dot means depends on what came
 * before it, so the tokens gathered so far in a statement also steer how the next one is read.
 * Malformed input becomes an Invalid token, and the scan goes on behind it.
 */
#include "platform/script/language/lexer.h"

#include "platform/core/error.h"

#include <algorithm>

namespace nb::language {
namespace {

/// A tree takes some hundred times the memory of its text.
constexpr qsizetype maxSourceLength = 1'000'000;

/// Longer signs come first, so that "<=" is not read as "<" and "=".
constexpr QStringView signs[] = {u"==", u"<>", u"!=", u"<=", u">=", u"=>", u"=", u"<", u">", u"#", u"!", u"+",
                                 u"-",  u"*",  u"/",  u"%",  u"^",  u"(",  u")", u"[", u"]", u",", u"."};

constexpr QStringView infixDotWords[] = {u"AND", u"OR"};
constexpr QStringView prefixDotWords[] = {u"T", u"F", u"NULL", u"NOT"};

/// The words after which a value begins.
constexpr QStringView leadingWords[] = {u"AND", u"OR", u"NOT", u"IF", u"ELSEIF", u"WHILE", u"FOR", u"RETURN"};

bool isAmong(QStringView word, std::span<const QStringView> words) {
    return std::ranges::find(words, word) != words.end();
}

bool isDigit(QChar character) {
    // QChar's own isDigit also takes the decimal digits of other scripts.
    return character >= u'0' && character <= u'9';
}

bool isWordCharacter(QChar character) {
    return character.isLetter() || character == u'_' || isDigit(character);
}

bool isLineEnd(QChar character) {
    return character == u'\r' || character == u'\n';
}

bool isBlank(QChar character) {
    // Line ends are spaces to Qt as well; taken as blanks they would no longer end a statement.
    return character.isSpace() && !isLineEnd(character);
}

class Lexer {
public:
    explicit Lexer(QStringView text) : text_(text) {}

    std::vector<Line> scanLines() {
        std::vector<Line> lines;
        while (!atEnd()) {
            // The number is read first, in the order of the braces, so a continued statement keeps
            // the line on which it starts.
            Line line{lineNumber_, scanStatement()};
            if (line.tokens.empty())
                continue;
            line.tokens.emplace_back();
            lines.push_back(std::move(line));
        }
        return lines;
    }

private:
    bool atEnd() const { return position_ >= text_.size(); }
    QChar peek(qsizetype ahead = 0) const {
        // Beyond the text this gives a null character, which matches no sign, digit or letter.
        return position_ + ahead < text_.size() ? text_[position_ + ahead] : QChar();
    }

    void skipWhile(bool (*matches)(QChar)) {
        while (!atEnd() && matches(peek()))
            ++position_;
    }

    /// Skips blanks and a comment, and says whether that was all that the line had left.
    bool reachesLineEnd() {
        skipWhile(isBlank);
        if (peek() == u'&' && peek(1) == u'&')
            skipRestOfLine();
        return atEnd() || isLineEnd(peek());
    }

    void skipRestOfLine() {
        skipWhile([](QChar character) { return !isLineEnd(character); });
    }

    void passLineEnd() {
        position_ += peek() == u'\r' && peek(1) == u'\n' ? 2 : 1;
        ++lineNumber_;
    }

    std::vector<Token> scanStatement() {
        skipWhile(isBlank);
        // Tested only here, at the start of a statement, so a star that begins a continuation line
        // is still a multiplication.
        if (peek() == u'*')
            skipRestOfLine();
        while (!reachesLineEnd()) {
            if (peek() == u';')
                scanContinuation();
            else
                tokens_.push_back(scanToken());
        }
        // At the end of the text this steps one place past it, which atEnd and peek allow for.
        passLineEnd();
        // The next statement starts with no tokens, so followsValue cannot look back into this
        // one.
        return std::exchange(tokens_, {});
    }

    void scanContinuation() {
        ++position_;
        if (reachesLineEnd())
            passLineEnd();
        else
            tokens_.push_back({Token::Kind::Invalid});
    }

    Token scanToken() {
        const QChar first = peek();
        // Comes before the word test, which accepts digits as well.
        if (isDigit(first) || (first == u'.' && isDigit(peek(1))))
            return scanNumber();
        if (isWordCharacter(first))
            return scanWord();
        if (first == u'"' || first == u'\'')
            return scanText();
        // Tried before the signs, where the first dot of .AND. would be taken as a member's dot.
        if (const QString word = dotWord(); !word.isEmpty())
            return scanDotWord(word);
        return scanSign();
    }

    Token scanNumber() {
        const qsizetype start = position_;
        skipWhile(isDigit);
        // In 1.AND.x the dot belongs to the word; in 1.5 a digit follows it, so dotWord gives
        // nothing and the dot belongs to the number.
        if (peek() == u'.' && dotWord().isEmpty()) {
            ++position_;
            skipWhile(isDigit);
        }
        const int signLength = peek(1) == u'+' || peek(1) == u'-' ? 1 : 0;
        // An E counts as an exponent only with a digit behind it or behind its sign: 2E-3 is one
        // number, while 2E is 2 and then the word E.
        if (peek().toUpper() == u'E' && isDigit(peek(1 + signLength))) {
            position_ += 1 + signLength;
            skipWhile(isDigit);
        }
        return constant(text_.sliced(start, position_ - start).toDouble());
    }

    Token scanWord() {
        const qsizetype start = position_;
        skipWhile(isWordCharacter);
        const QString word = text_.sliced(start, position_ - start).toString();
        return {Token::Kind::Word, word, word.toUpper()};
    }

    Token scanText() {
        const QChar quote = peek();
        const qsizetype start = ++position_;
        while (!atEnd() && !isLineEnd(peek())) {
            // Only the kind of quote that opened the text closes it, so the other kind may stand
            // inside.
            if (text_[position_++] == quote)
                return constant(text_.sliced(start, position_ - start - 1).toString());
        }
        return {Token::Kind::Invalid};
    }

    /// The word between two dots that begins here, if it is one of the language's own.
    QString dotWord() const {
        if (peek() != u'.')
            return {};
        qsizetype end = 1;
        while (peek(end).isLetter())
            ++end;
        if (peek(end) != u'.')
            return {};
        const QString word = text_.sliced(position_ + 1, end - 1).toString().toUpper();
        // In "shape.T.Value" the T is a member, not the true flag.
        const bool isOwn = isAmong(word, infixDotWords) || (isAmong(word, prefixDotWords) && !followsValue());
        return isOwn ? word : QString();
    }

    bool followsValue() const {
        if (tokens_.empty())
            return false;
        const Token& last = tokens_.back();
        if (last.kind != Token::Kind::Word)
            return last.key == u")" || last.key == u"]";
        // After a dot even IF is a member's name, so in shape.IF.T.Value the T is a member too.
        const bool isMember = tokens_.size() > 1 && tokens_[tokens_.size() - 2].key == u".";
        // RETURN .T. gives the true flag, since RETURN comes before a value and is not one itself.
        return isMember || !isAmong(last.key, leadingWords);
    }

    Token scanDotWord(const QString& word) {
        position_ += word.size() + 2;
        if (word == u"T" || word == u"F")
            return constant(word == u"T");
        if (word == u"NULL")
            return constant({});
        return {Token::Kind::Sign, {}, word};
    }

    Token scanSign() {
        for (const QStringView sign : signs) {
            if (text_.sliced(position_).startsWith(sign)) {
                position_ += sign.size();
                return {Token::Kind::Sign, {}, sign.toString()};
            }
        }
        // Passing the character keeps scanStatement from meeting it again without end.
        ++position_;
        return {Token::Kind::Invalid};
    }

    static Token constant(const Value& value) { return {Token::Kind::Constant, {}, {}, value}; }

    QStringView text_;
    qsizetype position_ = 0;
    int lineNumber_ = 1;
    std::vector<Token> tokens_;
};

} // namespace

std::vector<Line> scan(QStringView text) {
    if (text.size() > maxSourceLength)
        throw Error(QString("A formula or script holds at most %1 characters.").arg(maxSourceLength));
    return Lexer(text).scanLines();
}

} // namespace nb::language
