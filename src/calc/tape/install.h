#pragma once

#include "calc/tape/recorder.h"
#include "calc/tape/saved_calculation.h"

#include <memory>

namespace nb {
struct Context;
}

namespace nb::calc {

class Models;

/// The calculator's two records of its work.
struct TapeModels {
    TapeModels(Store& store, Calculator& calculator);

    Recorder recorder;
    SavedCalculation savedCalculation;
};

/// Adds the paper tape and the saved calculation to the calculator: tables, script members, the
/// tape's window and the keys on the main window.
std::unique_ptr<TapeModels> installTape(Context& context, Models& calculator);

} // namespace nb::calc
