#pragma once

#include "app/program.h"
#include "platform/desktop/termination.h"

#include <memory>

namespace nb::app {

/// A program started the one way that there is: by its `main`, by the test driver and by the random
/// user alike. The main window opens first, and what it does not need is installed once it has been
/// painted, as is the window icon; the system's request to end (SIGTERM, log-out) closes the program.
class StartedProgram {
public:
    /// Builds the program on a working folder that is already claimed and open.
    StartedProgram(const Product& product, std::unique_ptr<WorkingFolder> workingFolder,
                   const Folders& folders, Desktop::Mode mode, StandIn* standIn = nullptr);
    ~StartedProgram();

    Program& program() { return *program_; }

    /// Starts up and opens the main window, or warns beside a running instance.
    void start();

private:
    TerminationWatch termination_;
    std::unique_ptr<Program> program_;
    Connection closesOnRequest_;
    Connection settles_;
};

} // namespace nb::app
