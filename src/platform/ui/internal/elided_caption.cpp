#include "platform/ui/internal/elided_caption.h"

#include <QFontMetrics>
#include <QStringList>

namespace nb {

QString elidedCaption(const QFontMetrics& metrics, const QString& caption, int room) {
    QStringList lines = caption.split('\n');
    for (QString& line : lines)
        line = metrics.elidedText(line, Qt::ElideRight, std::max(room, 0), Qt::TextShowMnemonic);
    return lines.join('\n');
}

} // namespace nb
