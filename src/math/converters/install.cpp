#include "math/converters/install.h"

#include "math/converters/coordinate_window.h"

#include <functional>

namespace nb::math {

void installConverters(const tools::Suite& suite) {
    for (const CoordinateDirection* direction : {&polarToRectangular, &rectangularToPolar})
        suite.addWindow<CoordinateWindow>({.module = direction->module, .instances = Instances::Many},
                                          std::cref(*direction));
}

} // namespace nb::math
