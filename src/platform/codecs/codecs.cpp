/*
 * Hands the module's functions out through one object with virtual methods.
 */
#include "platform/codecs/codec_functions.h"

namespace nb {
namespace {

class LibraryCodecs : public Codecs {
public:
    QByteArray encodeGif(const QImage& image) const override { return codecs::encodeGif(image); }
    QString writeChartedXlsx(const QString& path, const ChartedSheet& sheet) const override {
        return codecs::writeChartedXlsx(path, sheet);
    }
};

} // namespace

// C linkage keeps the exported name exactly as the module's description spells it. The caller owns
// the new object.
extern "C" Q_DECL_EXPORT Codecs* createCodecs() {
    return new LibraryCodecs;
}

} // namespace nb
