/*
 * Turns ending signals and the desktop's log-out into one request sent from the event loop. The
 * signal handler only adds to an eventfd, and a notifier on that descriptor does the rest in
 * ordinary code.
 */
#include "platform/desktop/termination.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace nb {
namespace {

constexpr int endingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// A signal handler can be handed nothing, and may do little more than write to a descriptor.
volatile std::sig_atomic_t wakeUpDescriptor = -1;

void wakeEventLoop(int /*signal*/) {
    eventfd_write(wakeUpDescriptor, 1);
}

void handleSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int number : endingSignals)
        sigaction(number, &action, nullptr);
}

} // namespace

TerminationWatch::TerminationWatch() {
    wakeUpDescriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    notifier_ = std::make_unique<QSocketNotifier>(wakeUpDescriptor, QSocketNotifier::Read);
    const auto request = [this] {
        // The descriptor is not read, so it stays readable and would wake the notifier again and
        // again.
        notifier_->setEnabled(false);
        requested();
    };
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, request);
    QObject::connect(qGuiApp, &QGuiApplication::commitDataRequest, notifier_.get(), request);
    // Comes last, when the descriptor and its notifier exist; the destructor takes the handlers
    // away first, before it closes the descriptor.
    handleSignals(wakeEventLoop);
}

TerminationWatch::~TerminationWatch() {
    handleSignals(SIG_DFL);
    notifier_.reset();
    close(wakeUpDescriptor);
}

} // namespace nb
