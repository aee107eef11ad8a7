#pragma once

#include <QString>

#include <array>
#include <functional>

namespace nb {
class Store;
}

namespace nb::expr {

class EquationBook;

/// What the iteration window holds beside the settings in the rows of `VnameList`.
struct NestedRunRequest {
    int equationTab = 1;
    /// Whether each of the four iteration tabs is enabled.
    std::array<bool, 4> enabled{true, true, true, true};
    /// Each tab's "Until:" value: the count of a fixed loop or the value its condition compares with.
    std::array<double, 4> until{};
    /// "Restore Previous Init Values Before Calc".
    bool restoreStartValues = false;
    /// "Save Result of each Iteration in Table": without it no row is kept, though the run is the same.
    bool record = true;
    /// "Check this condition in every tab iteration", with tab 1 testing the result.
    bool checkEveryPass = false;
    /// Asked before each pass; true abandons the run, as the Escape key does.
    std::function<bool()> interrupted;
};

struct NestedRunOutcome {
    enum class End { Finished, LimitExceeded, CalculationFailed, Interrupted };
    End end = End::Finished;
    /// The warning to show when the run was abandoned, with its caption.
    QString caption;
    QString message;

    bool finished() const { return end == End::Finished; }
};

/// Runs the equation of a tab over every combination of the values that the taking-part iteration
/// tabs produce, tab 1 outermost, writing one row of `VTable` per innermost pass.
NestedRunOutcome runNestedIteration(EquationBook& book, Store& store, const NestedRunRequest& request);

/// Sets each taking-part variable back to its start value, tab 4 first; `shown` follows each tab.
void restoreStartValues(EquationBook& book, Store& store, const NestedRunRequest& request,
                        const std::function<void(int tab)>& shown = {});

/// Compares two numbers by an operator of the condition lists; an empty operator is "==". Any other
/// text throws.
bool compareBy(const QString& comparison, double left, double right);

} // namespace nb::expr
