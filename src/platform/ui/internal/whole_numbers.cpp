#include "platform/ui/internal/whole_numbers.h"

#include <QFontMetrics>

namespace nb {

QString fittedText(const QFontMetrics& metrics, const QString& text, int room, int flags) {
    const auto width = [&](const QString& each) { return double(metrics.size(flags, each).width()); };
    if (width(text) <= room || !isFigures(text))
        return metrics.elidedText(text, Qt::ElideRight, std::max(room, 0), flags);
    return numberMarker(room, width);
}

int widestFiguresWidth(const QFontMetrics& metrics, const QString& form) {
    QChar widest = u'0';
    for (QChar digit = u'1'; digit <= u'9'; digit = QChar(digit.unicode() + 1)) {
        if (metrics.horizontalAdvance(digit) > metrics.horizontalAdvance(widest))
            widest = digit;
    }
    QString figures = form;
    for (QChar& character : figures) {
        if (character.isDigit())
            character = widest;
    }
    return metrics.horizontalAdvance(figures);
}

} // namespace nb
