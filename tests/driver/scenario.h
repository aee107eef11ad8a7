#pragma once

#include "driver/terminal.h"

#include <QStringList>

#include <vector>

namespace nb::driver {

/// One case of a scenario file: the lines from its "== name" up to the next.
struct ScenarioCase {
    QString file;
    QString name;
    int headingLine = 0;
    QStringList lines;
};

std::vector<ScenarioCase> readScenarioFile(const QString& path);

/// Feeds a case to the driver and holds what is printed against the case's expectations.
class ScenarioTerminal : public Terminal {
public:
    explicit ScenarioTerminal(const ScenarioCase& scenario) : scenario_(scenario) {}

    std::optional<QString> nextLine() override;
    void print(const QString& line) override;

    /// What differed, each as "file:line: …". Ask when the driver has finished.
    QStringList finish();

private:
    void expect(const QString& expectation);
    void forgetPrinted();
    void fail(const QString& what);

    const ScenarioCase& scenario_;
    int linesRead_ = 0;
    int commandIndex_ = 0;
    std::optional<QString> printed_;
    bool printedWasChecked_ = false;
    QStringList failures_;
};

} // namespace nb::driver
