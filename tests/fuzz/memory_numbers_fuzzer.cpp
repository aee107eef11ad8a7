// Any file that a user imports into the memory must give its numbers or an Error.

#include "memory/operations/importing.h"
#include "platform/core/error.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    try {
        for (const double number : nb::memory::readNumbers({reinterpret_cast<const char*>(bytes), size}))
            if (!std::isfinite(number) || number == 0)
                std::abort(); // Only numbers that a cell can hold are imported.
    } catch (const nb::Error&) {
        // An ordinary error is a right answer.
    }
    return 0;
}
