#pragma once

#include "platform/script/conversion.h"

#include <QStringList>

#include <memory>
#include <utility>

namespace nb {

/// A C++ function or lambda with ordinary typed parameters, made callable with dynamic values.
/// `conversion.h` lists the types that parameters and results may have.
class Callable {
public:
    /// Nothing to call.
    Callable();

    /// `signature` is the name as scripts write it, with the names of the arguments if there are any:
    /// "Payment(amount, rate, periods)".
    template <class Function>
    Callable(const QString& signature, Function function)
        : Callable(signature, new Function(std::move(function)), Shell<Function>::operations) {}

    Callable(const Callable& other);
    Callable& operator=(const Callable& other);
    ~Callable();

    explicit operator bool() const { return body_ != nullptr; }

    QString name() const;
    QStringList argumentNames() const;

    /// Checks and converts the arguments, and calls. The function may destroy this object.
    Value operator()(Arguments arguments = {}) const;

private:
    /// All that depends on the function's type.
    struct Operations {
        Value (*invoke)(void* function, Arguments arguments);
        void (*destroy)(void* function);
        const conversion::Parameter* parameters;
        std::size_t parameterCount;
    };

    template <class Function, class Type, class Positions>
    struct TypedShell;

    template <class Function, class Result, class... Types, std::size_t... Positions>
    struct TypedShell<Function, Result(Types...), std::index_sequence<Positions...>> {
        static Value invoke(void* function, [[maybe_unused]] Arguments arguments) {
            auto& call = *static_cast<Function*>(function);
            if constexpr (std::is_void_v<Result>) {
                call(conversion::argument<Types>(arguments, Positions)...);
                return true;
            } else {
                return conversion::toValue(call(conversion::argument<Types>(arguments, Positions)...));
            }
        }
        static void destroy(void* function) { delete static_cast<Function*>(function); }

        // The spare last element is there because an array cannot be empty.
        static constexpr conversion::Parameter parameters[] = {conversion::parameterFor<Types>()..., {}};
        static constexpr Operations operations{invoke, destroy, parameters, sizeof...(Types)};
    };

    template <class Function>
    using Shell = TypedShell<Function, typename conversion::Traits<Function>::Type,
                             typename conversion::Traits<Function>::Positions>;

    struct Body;
    Callable(const QString& signature, void* function, const Operations& operations);

    std::shared_ptr<const Body> body_;
};

/// Throws the error for a call with more arguments than the function takes.
[[noreturn]] void throwTooManyArguments(const QString& name, std::size_t parameterCount);

} // namespace nb
