#pragma once

#include "platform/core/value.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nb {
class Store;
}

namespace nb::expr {

/// The text values that formulas and scripts keep: five with each equation tab, in the tab's record of
/// `VariableList2`, and 1000 general ones with names in `StringVariables`. A tab left out means the
/// current record of `VariableList2`, which is the Equation Processor's tab in front.
class StringVariables {
public:
    /// `shown` runs after a tab's variable was changed, so that an open display follows.
    StringVariables(Store& store, std::function<void()> shown = {});

    /// Variable 1 to 5 of a tab, as stored; empty for any other variable or tab.
    QString tabText(int variable, std::optional<int> tab) const;
    /// The same, where a variable that is not 1 to 5 means 1 and a tab that is not 1 to 10 the current.
    QString tabTextOrFirst(std::optional<int> variable, std::optional<int> tab) const;
    /// Stores a text in variable 1 to 5 of a tab, and leaves the table on that tab. Gives false, and
    /// stores nothing, for any other value or variable.
    bool saveTabText(const Value& value, int variable, std::optional<int> tab);
    /// Exchanges two tab variables.
    bool swapTabTexts(int firstVariable, int firstTab, int secondVariable, int secondTab);
    /// The first variable whose trimmed value is the text, as its number plus its tab / 100; 0 if none.
    double findTabText(const QString& text) const;

    /// The value of the general variable of that number, or of the first of that name, ignoring case.
    QString general(const Value& nameOrNumber) const;
    /// Of the first variable whose value holds the text, ignoring case: the name without blanks, or
    /// the number. Given a number, that variable's name. 0 when there is none.
    Value generalNameOf(const Value& textOrNumber, bool number) const;
    bool saveGeneral(const Value& name, const Value& value, int number);
    /// Exchanges name and value of two general variables, given by number or by exact name. Null when
    /// one is a number and the other a name.
    std::optional<bool> swapGeneral(const Value& first, const Value& second);

private:
    int tabOrCurrent(std::optional<int> tab) const;

    Store& store_;
    std::function<void()> shown_;
};

} // namespace nb::expr

namespace nb::expr {

/// The general variables whose name, or value, holds the text, ignoring case, in record order.
std::vector<int> matchingStringVariables(Store& store, const QString& text, bool byValue);

} // namespace nb::expr
