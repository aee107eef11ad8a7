#include "math/binary/install.h"

#include "math/binary/binary_window.h"

namespace nb::math {

void installBinary(const tools::Suite& suite) {
    suite.addWindow<BinaryWindow>({"binaryfunctions", "oBinFn"});
}

} // namespace nb::math
