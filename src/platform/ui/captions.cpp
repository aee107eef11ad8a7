#include "platform/ui/captions.h"

namespace nb {

QString twoPartTip(const QString& click, const QString& rightClick) {
    return "Click for " + click + "\r - Or -\rRight-click for " + rightClick;
}

QString withPlainLineEnds(QString text) {
    return text.replace("\r\n", "\n").replace('\r', '\n');
}

QString literalCaption(const QString& caption) {
    return withPlainLineEnds(caption).replace('&', "&&");
}

} // namespace nb
