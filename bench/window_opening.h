#pragma once

#include "platform/ui/window_registry.h"
#include "ratio.h"
#include "support/test_program.h"

#include <QCoreApplication>

namespace nb::bench {

/// How long a window takes to open and show, closed again between the runs.
inline double secondsToOpen(test::TestProgram& app, const QString& module, const QString& published) {
    WindowRegistry& windows = app.context().windows;
    return seconds(
        [&] {
            windows.open(module);
            QCoreApplication::processEvents();
        },
        [&] {
            windows.close(published);
            QCoreApplication::processEvents();
        });
}

} // namespace nb::bench
