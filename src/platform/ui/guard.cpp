/*
 * Runs handlers so that the errors they throw are reported here, and commits when the outermost
 * handler of an action ends. Two counts steer this: running_ rises for every handler and wait on
 * the stack, runningInAction_ only for handlers of the current action. Scoped rollbacks restore
 * both, even when a wait throws.
 */
#include "platform/ui/guard.h"

#include <QScopedValueRollback>
#include <QtDebug>

#include <utility>

namespace nb {

Guard::Guard(std::function<void()> commit) : commit_(std::move(commit)) {}

void Guard::run(const std::function<void()>& handler) {
    runAs(true, handler);
}

void Guard::runBeside(const std::function<void()>& handler) {
    runAs(false, handler);
}

void Guard::runAs(bool beginsAction, const std::function<void()>& handler) {
    {
        const QScopedValueRollback busy(running_, running_ + 1);
        const QScopedValueRollback inAction(runningInAction_, runningInAction_ + 1);
        if (beginsAction && runningInAction_ == 1 && prepare_)
            attempt(std::exchange(prepare_, {}));
        attempt(handler);
        if (runningInAction_ == 1)
            attempt(commit_);
    }
    // Both counts are rolled back by now, so isBusy is false while idle_ runs.
    if (running_ == 0 && idle_)
        idle_();
}

void Guard::waitForInput(const std::function<void()>& wait) {
    const QScopedValueRollback busy(running_, running_ + 1);
    attempt(commit_);
    // From 0, a handler run during the wait counts to 1 and so commits by itself.
    const QScopedValueRollback betweenActions(runningInAction_, 0);
    wait();
}

void Guard::attempt(const std::function<void()>& work) {
    try {
        work();
    } catch (const Error& error) {
        report(error);
    } catch (const std::exception& failure) {
        report(Error("The action could not be completed.", failure.what()));
    }
}

void Guard::report(const Error& error) {
    // A timer that fails at every tick must not pile warnings on the one that is showing.
    if (reporting_ || !report_) {
        qWarning().noquote() << error.message();
        return;
    }
    const QScopedValueRollback reporting(reporting_, true);
    attempt([&] { report_(error); });
}

} // namespace nb
