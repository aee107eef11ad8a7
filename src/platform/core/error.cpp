/*
 * Converts the message to UTF-8 at construction, from the member because the parameter has been
 * moved from, so that `what` only returns a pointer.
 */
#include "platform/core/error.h"

namespace nb {

Error::Error(QString message, QString detail)
    : message_(std::move(message)), detail_(std::move(detail)), utf8_(message_.toUtf8()) {}

} // namespace nb
