/*
 * Keeps listeners by weak pointers and calls those that are still alive; the owning pointer goes
 * into the returned connection.
 */
#include "platform/core/signal.h"

#include <algorithm>

namespace nb {

void Connections::operator+=(Connection connection) {
    connections_.push_back(std::move(connection));
}

void Connections::clear() {
    connections_.clear();
}

SignalBase::SignalBase() = default;
SignalBase::~SignalBase() = default;

bool SignalBase::hasListeners() const {
    return !std::ranges::all_of(listeners_, &std::weak_ptr<Listener>::expired);
}

Connection SignalBase::add(Listener listener) {
    // Entries of ended connections are cleared out here, so the list does not grow with each
    // reconnection.
    std::erase_if(listeners_, [](const auto& entry) { return entry.expired(); });
    auto shared = std::make_shared<Listener>(std::move(listener));
    listeners_.push_back(shared);
    return Connection(std::move(shared));
}

void SignalBase::notify(void* arguments) const {
    // A copy, since a listener may change the list or destroy this signal.
    for (const auto& entry : std::vector(listeners_)) {
        // The lock keeps the listener alive during its own call and skips one that has expired
        // earlier in the same round. One added meanwhile is first called in the next round.
        if (const auto listener = entry.lock())
            (*listener)(arguments);
    }
}

} // namespace nb
