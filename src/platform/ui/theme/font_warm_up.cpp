#include "platform/ui/theme/font_warm_up.h"

#include <fontconfig/fontconfig.h>

namespace nb::theme {

// Qt asks fontconfig for the same configuration later, and then finds it read.
FontWarmUp::FontWarmUp() : reader_([] { FcInit(); }) {}

} // namespace nb::theme
