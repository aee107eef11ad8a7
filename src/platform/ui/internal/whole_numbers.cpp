#include "platform/ui/internal/whole_numbers.h"

#include "platform/ui/theme/shaped_text.h"

#include <QFontMetrics>
#include <QWidget>

#include <algorithm>
#include <functional>

namespace nb {
namespace {

/// Whether Qt's elided text of a text that fits its room is the text itself: its ellipsis counts the
/// spaces at the end of a line, which the width of a line leaves out, and tabs and line ends are laid
/// out as they are only where the flags ask for it.
bool keepsWhole(const QString& text) {
    const auto laidOutApart = [](QChar character) {
        return character == u'\t' || character == u'\n' || character == u'\r' || character == u'\x9c' ||
               character == QChar::LineSeparator || character == QChar::ParagraphSeparator;
    };
    return !text.isEmpty() && !text.back().isSpace() && std::ranges::none_of(text, laidOutApart);
}

QString figuresOfForm(const QString& form, const std::function<int(QChar)>& width) {
    QChar widest = u'0';
    int widestWidth = width(widest);
    for (QChar digit = u'1'; digit <= u'9'; digit = QChar(digit.unicode() + 1)) {
        if (const int each = width(digit); each > widestWidth) {
            widest = digit;
            widestWidth = each;
        }
    }
    QString figures = form;
    for (QChar& character : figures) {
        if (character.isDigit())
            character = widest;
    }
    return figures;
}

} // namespace

QString fittedText(const QFontMetrics& metrics, const QString& text, int room, int flags) {
    const auto width = [&](const QString& each) { return double(metrics.size(flags, each).width()); };
    if (width(text) <= room || !isFigures(text))
        return metrics.elidedText(text, Qt::ElideRight, std::max(room, 0), flags);
    return numberMarker(room, width);
}

QString fittedText(const QWidget& widget, const QString& text, int room) {
    const auto width = [&](const QString& each) { return double(theme::textSize(widget, 0, each).width()); };
    const bool fits = width(text) <= room;
    if (fits && keepsWhole(text))
        return text;
    if (fits || !isFigures(text))
        return widget.fontMetrics().elidedText(text, Qt::ElideRight, std::max(room, 0));
    return numberMarker(room, width);
}

int widestFiguresWidth(const QFontMetrics& metrics, const QString& form) {
    const QString figures =
        figuresOfForm(form, [&](QChar digit) { return metrics.horizontalAdvance(digit); });
    // Measured as the fitting measures, so that a room made for the widest number holds it.
    return metrics.size(0, figures).width();
}

int widestFiguresWidth(const QWidget& widget, const QString& form) {
    const QString figures =
        figuresOfForm(form, [&](QChar digit) { return theme::textWidth(widget, QString(digit)); });
    return theme::textSize(widget, 0, figures).width();
}

} // namespace nb
