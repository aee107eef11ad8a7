#pragma once

#include "platform/core/error.h"

#include <functional>

namespace nb {

/// Stands around everything that the event loop starts, so that no error escapes into the loop
/// and each action of the user is stored as a whole.
class Guard {
public:
    /// `commit` makes the changes of the action so far permanent.
    explicit Guard(std::function<void()> commit);

    /// Sets how an error that a handler left uncaught is told to the user.
    void onError(std::function<void(const Error&)> report) { report_ = std::move(report); }
    /// Sets what runs whenever the outermost handler has ended.
    void onIdle(std::function<void()> idle) { idle_ = std::move(idle); }
    /// Sets what runs once, before the next action begins: the next outermost handler, or one that
    /// runs while another waits for input.
    void beforeNextAction(std::function<void()> prepare) { prepare_ = std::move(prepare); }

    /// Runs a handler, reports what it throws, and commits unless it is part of another handler.
    void run(const std::function<void()>& handler);
    /// The same for a handler of what merely befalls a window, such as the pointer passing or the
    /// focus coming, which is not the action that `beforeNextAction` waits for.
    void runBeside(const std::function<void()>& handler);
    /// Runs a step of a handler and reports what it throws, so that the handler goes on.
    void attempt(const std::function<void()>& work);
    /// Commits, then runs `wait`. Handlers that run meanwhile are actions of their own.
    void waitForInput(const std::function<void()>& wait);
    /// Whether any handler is on the stack, a waiting one included.
    bool isBusy() const { return running_ > 0; }

private:
    void report(const Error& error);
    void runAs(bool beginsAction, const std::function<void()>& handler);

    std::function<void()> commit_;
    std::function<void(const Error&)> report_;
    std::function<void()> idle_;
    std::function<void()> prepare_;
    int running_ = 0;
    int runningInAction_ = 0;
    bool reporting_ = false;
};

} // namespace nb
