/*
 * Fits a caption to a width line by line, so that one line too wide does not shorten the others.
 */
#include "platform/ui/internal/elided_caption.h"

#include "platform/ui/internal/whole_numbers.h"

#include <QFontMetrics>
#include <QStringList>

namespace nb {

QString elidedCaption(const QFontMetrics& metrics, const QString& caption, int room) {
    QStringList lines = caption.split('\n');
    for (QString& line : lines)
        line = fittedText(metrics, line, room, Qt::TextShowMnemonic);
    return lines.join('\n');
}

} // namespace nb
