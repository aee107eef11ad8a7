#pragma once

#include "platform/ui/context.h"
#include "platform/ui/window_registry.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace nb::calc {
class Calculator;
}

namespace nb::memory {
class Memory;
}

namespace nb::tools {

/// What every tool's `install` and window is handed. It only refers to things, so copy it freely.
struct Suite {
    Context& context;
    calc::Calculator& calculator;
    memory::Memory& memory;

    /// Registers `T`, built as `T(suite, extra..., arguments)` or `T(suite, extra...)`.
    /// The extras are copied: pass a model as `std::ref(model)` or a `shared_ptr`.
    template <class T, class... Extra>
    void addWindow(WindowKind kind, Extra... extra) const {
        context.windows.addFactory(std::move(kind), [*this, extra...](Context&, const Arguments& arguments) {
            if constexpr (std::is_constructible_v<T, const Suite&, const Extra&..., const Arguments&>)
                return std::unique_ptr<Window>(new T(*this, extra..., arguments));
            else
                return std::unique_ptr<Window>(new T(*this, extra...));
        });
    }
};

} // namespace nb::tools
