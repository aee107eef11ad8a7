#pragma once

#include <functional>
#include <memory>
#include <tuple>
#include <vector>

namespace nb {

/// Keeps a listener connected to a Signal for as long as it lives. Either may go first.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<void> listener) : listener_(std::move(listener)) {}
    Connection(Connection&&) = default;
    Connection& operator=(Connection&&) = default;

    void disconnect() { listener_.reset(); }

private:
    std::shared_ptr<void> listener_;
};

/// The connections of one listener: `connections_ += model.changed.connect(...)`.
class Connections {
public:
    void operator+=(Connection connection);
    void clear();

private:
    std::vector<Connection> connections_;
};

/// The part of Signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase();
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    bool hasListeners() const;

protected:
    using Listener = std::function<void(void* arguments)>;

    Connection add(Listener listener);
    void notify(void* arguments) const;

private:
    std::vector<std::weak_ptr<Listener>> listeners_;
};

/// Tells any number of listeners, in the order in which they connected, that something happened.
/// A listener may connect, disconnect or destroy the signal while it is being called.
template <class... Arguments>
class Signal : public SignalBase {
public:
    template <class Function>
    Connection connect(Function function) {
        return add([function = std::move(function)](void* arguments) mutable {
            std::apply(function, *static_cast<std::tuple<Arguments&...>*>(arguments));
        });
    }

    void operator()(Arguments... arguments) const {
        std::tuple<Arguments&...> packed{arguments...};
        notify(&packed);
    }
};

} // namespace nb
