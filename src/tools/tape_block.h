#pragma once

#include <QString>
#include <QStringList>

namespace nb::calc {
class Calculator;
}

namespace nb::tools {

/// A calculation as it stands on the tape: a title between dashes, the inputs, a rule, the result and
/// a closing rule.
struct TapeBlock {
    static constexpr int longRule = 17;

    QString title;
    int titleDashes = 2;
    QStringList inputs = {};
    int ruleDashes = longRule;
    QString result = {};
};

/// Writes the block, if the tape is recording.
void writeToTape(calc::Calculator& calculator, const TapeBlock& block);

} // namespace nb::tools
