#pragma once

#include "platform/script/language/tree.h"

#include <QStringView>

namespace nb::language {

/// A record condition taken apart.
struct ParsedCondition {
    Expression test;
    /// The name after TO, if any.
    QString target;
};

/// Reads one expression. Malformed text throws.
Expression parseExpression(QStringView text);

/// Reads `[FOR] [expression] [TO name]`. Malformed text throws.
ParsedCondition parseCondition(QStringView text);

/// Reads a script. What is malformed becomes a statement that fails when it is reached.
Unit parseScript(QStringView text);

} // namespace nb::language
