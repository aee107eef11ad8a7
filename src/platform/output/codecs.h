#pragma once

#include "platform/codecs/codecs.h"

namespace nb::output {

/// The file formats of the module, loaded at the first call. An Error says that the module is missing.
const Codecs& codecs();

} // namespace nb::output
