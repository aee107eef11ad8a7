#pragma once

#include "calc/engine/calculator.h"
#include "platform/core/signal.h"

namespace nb {
class Store;
}

namespace nb::calc {

/// Keeps the calculator's settings and recall values between runs.
class CalculatorStorage {
public:
    /// Gives the calculator what is stored, and from then on stores each setting when it changes.
    CalculatorStorage(Store& store, Calculator& calculator);

    /// Stores the display settings and the recall values; level 1's own value becomes one of them.
    void saveAtClose();

private:
    void loadSettings();
    void loadRecallValues();
    void saveChangedSettings();

    /// The settings as the calculator had them when they were last stored.
    struct Snapshot {
        bool commas;
        int formatPosition;
        bool decimalOverwrite;
        FunctionParameters parameters;
    };
    Snapshot snapshot() const;

    Store& store_;
    Calculator& calculator_;
    Snapshot stored_{};
    Connection watch_;
};

} // namespace nb::calc
