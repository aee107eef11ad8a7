/*
 * Hands the image to the encoder from `codecs()` and turns an empty result into an Error.
 */
#include "platform/output/images/gif.h"

#include "platform/core/error.h"
#include "platform/output/codecs.h"

namespace nb::output {

QByteArray encodeGif(const QImage& image) {
    QByteArray content = codecs().encodeGif(image);
    if (content.isEmpty())
        throw Error("The image could not be encoded.", "GIF");
    return content;
}

} // namespace nb::output
