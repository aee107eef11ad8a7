#include "expr/freeform/history_text.h"

#include <algorithm>
#include <cmath>

namespace nb::expr {
namespace {

constexpr int layoutWidth = 65;
constexpr QChar lineEnd('\r');
constexpr QLatin1StringView separator(" = ");

bool isLineEnd(QChar c) {
    return c == '\r' || c == '\n';
}

bool isQuote(QChar c) {
    return c == '"' || c == '\'';
}

/// Where the result of a line begins. The entry may hold " = " itself, so a quoted result is the
/// last one whose quotes hold no other quote, and any other result follows the last " = ".
qsizetype resultStart(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.isEmpty() && isQuote(trimmed.back())) {
        const QChar quote = trimmed.back();
        for (qsizetype at = line.lastIndexOf(separator); at >= 0; at = line.lastIndexOf(separator, at - 1)) {
            const QString rest = line.mid(at + separator.size()).trimmed();
            if (rest.size() >= 2 && rest.front() == quote && !rest.mid(1, rest.size() - 2).contains(quote))
                return at + separator.size();
            if (at == 0)
                break;
        }
    }
    const qsizetype at = line.lastIndexOf(separator);
    return at < 0 ? -1 : at + separator.size();
}

Value readResult(const QString& result) {
    const QString text = result.trimmed();
    bool isNumber = false;
    const double number = QString(text).remove(',').toDouble(&isNumber);
    if (isNumber && std::isfinite(number))
        return Value(number);
    if (text.size() >= 2 && isQuote(text.front()) && text.back() == text.front())
        return Value(text.mid(1, text.size() - 2));
    return Value(text);
}

} // namespace

QStringList historyLines(const QString& text) {
    QString unified = text;
    unified.replace("\r\n", "\n").replace('\r', '\n');
    if (unified.endsWith('\n'))
        unified.chop(1);
    if (unified.isEmpty())
        return text.isEmpty() ? QStringList{} : QStringList{QString()};
    return unified.split('\n');
}

int wrappedLineCount(const QString& text) {
    int count = 0;
    for (const QString& line : historyLines(text))
        count +=
            line.size() <= layoutWidth ? 1 : static_cast<int>((line.size() + layoutWidth - 1) / layoutWidth);
    return count;
}

QString historyLine(int number, const QString& entry, const QString& result) {
    return QString::number(number) + "]  " + entry.trimmed() + separator + result;
}

QString withLine(const QString& text, const QString& line, Sequence sequence) {
    return sequence == Sequence::AtBottom ? text + line + lineEnd : line + lineEnd + text;
}

QString reversedHistory(const QString& text) {
    QString reversed;
    const QStringList lines = historyLines(text);
    for (auto line = lines.rbegin(); line != lines.rend(); ++line)
        reversed += *line + lineEnd;
    return reversed;
}

Value lineValue(const QString& text, int number) {
    return LineFinder(text).lineValue(number);
}

LineFinder::LineFinder(const QString& text) : text_(text) {
    // A line counts for the number that it begins with, written as the number is written, then "]".
    constexpr qsizetype longestNumber = 11;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype end = at;
        while (end < text.size() && !isLineEnd(text[end]))
            ++end;
        const qsizetype bracket =
            QStringView(text).mid(at, std::min(end - at, longestNumber + 1)).indexOf(']');
        if (bracket > 0) {
            bool isNumber = false;
            const QStringView written = QStringView(text).mid(at, bracket);
            const int number = written.toInt(&isNumber);
            if (isNumber && written == QString::number(number) && !starts_.contains(number))
                starts_.insert(number, at);
        }
        at = end + 1;
    }
}

Value LineFinder::lineValue(int number) const {
    const auto found = starts_.constFind(number);
    if (found == starts_.cend())
        return Value(0.0);
    qsizetype end = *found;
    while (end < text_.size() && !isLineEnd(text_[end]))
        ++end;
    const QString line = text_.mid(*found, end - *found);
    const qsizetype start = resultStart(line);
    return start < 0 ? Value(0.0) : readResult(line.mid(start));
}

} // namespace nb::expr
