/*
 * Returns the text of the NUMBRAVA_VERSION macro, which the build must define.
 */
#include "platform/core/version.h"

namespace nb {

QString version() {
    return NUMBRAVA_VERSION;
}

} // namespace nb
