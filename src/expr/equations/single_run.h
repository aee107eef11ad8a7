#pragma once

#include <QString>

#include <functional>

namespace nb {
class Store;
}

namespace nb::expr {

class EquationBook;

/// How a tab steps one of its variables and when it stops.
struct SingleRunRequest {
    enum class Subject { Result = 1, ChangeOfResult = 2, Variable = 3 };

    int tab = 1;
    /// The stepped variable's slot, 2 to 10.
    int slot = 2;
    double step = 0;
    bool decrement = false;
    Subject subject = Subject::Result;
    /// An entry of `Conditions`: "Fixed Repetitions" (with the variable as subject) or an operator.
    QString comparison;
    /// The value compared against, or the number of repetitions.
    double until = 0;
    /// Whether each step is written to `EqTable`, which is emptied first, under these names.
    bool record = true;
    QString variableName;
    QString resultName;
    /// Asked before each step; true stops the run with an Error, as the Escape key does.
    std::function<bool()> interrupted;
};

/// Appends one step to `EqTable`; its first row also carries the two names.
void recordStep(Store& store, double x, double y, const QString& xName, const QString& yName);

/// Steps the variable and calculates the tab after each step until the condition holds. Gives false
/// when the tab's limit stopped the run. Errors of the evaluator and unknown operators are thrown.
bool runSingleIteration(EquationBook& book, Store& store, const SingleRunRequest& request);

} // namespace nb::expr
