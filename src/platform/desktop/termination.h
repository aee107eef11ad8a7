#pragma once

#include "platform/core/signal.h"

#include <memory>

class QSocketNotifier;

namespace nb {

/// Hears the system ask the process to end: SIGTERM, SIGINT, SIGHUP, or the desktop's log-out.
/// A process has at most one at a time.
class TerminationWatch {
public:
    TerminationWatch();
    ~TerminationWatch();

    /// Sent from the event loop. A second system signal ends the process at once.
    Signal<> requested;

private:
    std::unique_ptr<QSocketNotifier> notifier_;
};

} // namespace nb
