/*
 * Splits scenario files into cases and plays one case as a terminal. nextLine hands out commands
 * and, on the way to the next one, tests the expectations in between against the line printed
 * last. Failures are gathered instead of stopping the case, and finish gives them out.
 */
#include "driver/scenario.h"

#include "platform/desktop/files.h"

#include <cmath>

namespace nb::driver {
namespace {

constexpr double relativeTolerance = 1e-6;
constexpr int markLength = 2;

bool isExpectation(const QString& line) {
    return line.startsWith("=>") || line.startsWith("~>") || line.startsWith("*>");
}

// The tolerance is an optional second word: "3.14 0.01" allows a difference of 0.01, while "100"
// alone allows 0.0001. A wanted 0 without a tolerance must be met exactly.
bool isNear(const QString& printed, const QString& numberAndTolerance) {
    const QStringList words = numberAndTolerance.split(' ', Qt::SkipEmptyParts);
    bool printedIsNumber = false;
    bool wantedIsNumber = false;
    const double actual = printed.toDouble(&printedIsNumber);
    const double wanted = words.value(0).toDouble(&wantedIsNumber);
    const double tolerance = words.size() > 1 ? words[1].toDouble() : relativeTolerance * std::abs(wanted);
    return printedIsNumber && wantedIsNumber && std::abs(actual - wanted) <= tolerance;
}

bool meets(const QString& printed, const QString& expectation) {
    const QString wanted = expectation.mid(markLength).trimmed();
    if (expectation.startsWith("=>"))
        return printed.trimmed() == wanted;
    if (expectation.startsWith("~>"))
        return isNear(printed, wanted);
    return printed.contains(wanted);
}

} // namespace

std::vector<ScenarioCase> readScenarioFile(const QString& path) {
    std::vector<ScenarioCase> cases;
    int lineNumber = 0;
    for (const QString& line : QString::fromUtf8(readFile(path)).remove('\r').split('\n')) {
        ++lineNumber;
        // Lines before the first heading belong to no case and are dropped.
        if (line.startsWith("== "))
            cases.push_back({path, line.mid(markLength).trimmed(), lineNumber});
        else if (!cases.empty())
            cases.back().lines += line;
    }
    return cases;
}

std::optional<QString> ScenarioTerminal::nextLine() {
    while (linesRead_ < scenario_.lines.size()) {
        const QString& line = scenario_.lines[linesRead_++];
        if (isExpectation(line)) {
            expect(line);
        } else if (!line.trimmed().isEmpty()) {
            forgetPrinted();
            // linesRead_ has already moved past the command, hence the step back.
            commandIndex_ = linesRead_ - 1;
            return line;
        }
    }
    return {};
}

// Only the latest line is kept, so expectations see the last one that a command printed.
// Forgetting the earlier one first still reports it if it was an unchecked error.
void ScenarioTerminal::print(const QString& line) {
    forgetPrinted();
    printed_ = line;
}

QStringList ScenarioTerminal::finish() {
    forgetPrinted();
    return failures_;
}

void ScenarioTerminal::expect(const QString& expectation) {
    // Set even when the expectation fails, so that an error line is not reported a second time as
    // unchecked.
    printedWasChecked_ = true;
    if (!printed_ || !meets(*printed_, expectation))
        fail(QString("expected %1\n    printed     %2").arg(expectation, printed_.value_or("(nothing)")));
}

// A printed line that begins with "! " fails the case unless an expectation has looked at it.
void ScenarioTerminal::forgetPrinted() {
    if (printed_ && printed_->startsWith("! ") && !printedWasChecked_)
        fail(*printed_);
    printed_.reset();
    printedWasChecked_ = false;
}

void ScenarioTerminal::fail(const QString& what) {
    const QString lineNumber = QString::number(scenario_.headingLine + 1 + commandIndex_);
    failures_ += QString("%1:%2: %3\n    %4")
                     .arg(scenario_.file, lineNumber, scenario_.lines.value(commandIndex_), what);
}

} // namespace nb::driver
