#pragma once

#include "calc/engine/tape_writer.h"
#include "platform/core/signal.h"

#include <vector>

namespace nb {
class Table;
class Store;
} // namespace nb

namespace nb::calc {

class Calculator;
struct PendingLevel;

/// The unfinished calculation that is kept from one run to the next, in the table `CalcSave`.
/// A change of a pending operator stores the changed calculation there too.
class SavedCalculation {
public:
    SavedCalculation(Store& store, Calculator& calculator);

    bool exists() const;
    /// Finishes the entry being typed and stores the levels in use.
    void save();
    /// Clears the calculator and enters the stored levels again.
    void restore(Taping taping);

private:
    void keep(const std::vector<PendingLevel>& levels);

    Table& table_;
    Calculator& calculator_;
    Connection operatorWatch_;
};

} // namespace nb::calc
