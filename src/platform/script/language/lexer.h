#pragma once

#include "platform/core/value.h"

#include <QStringView>

#include <vector>

namespace nb::language {

/// One word, constant or sign of a text.
struct Token {
    /// `Invalid` is what no rule accepts, such as an unclosed text; the parser reports it when it gets there.
    enum class Kind { Constant, Word, Sign, Invalid, End };

    Kind kind = Kind::End;
    /// A word as it was written.
    QString text;
    /// A word in upper case, or a sign. `.AND.`, `.OR.` and `.NOT.` come without their dots.
    QString key;
    Value constant;
};

/// The tokens of one statement, with its continuation lines joined. The last token is `End`.
struct Line {
    /// Where it begins in the text, from 1.
    int number = 1;
    std::vector<Token> tokens;
};

/// Splits a text into lines of tokens, without comments and empty lines. Only a text beyond a sane size
/// throws.
std::vector<Line> scan(QStringView text);

} // namespace nb::language
