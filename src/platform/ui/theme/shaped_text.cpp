#include "platform/ui/theme/shaped_text.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QTextLayout>
#include <QThread>
#include <QWidget>

#include <cmath>
#include <memory>

namespace nb::theme {
namespace {

/// Flags that are laid out here as Qt lays them out; a text with any other goes to Qt.
constexpr int handledFlags =
    Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter | Qt::AlignAbsolute | Qt::AlignTop | Qt::AlignBottom |
    Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip | Qt::TextExpandTabs | Qt::TextShowMnemonic |
    Qt::TextHideMnemonic | Qt::TextDontPrint | Qt::TextForceLeftToRight | Qt::TextLongestVariant;
/// Captions come and go with what a window shows; the few hundred of its keys and labels stay.
constexpr int keptTexts = 1000;
/// Qt lays a line out in this width where it does not wrap.
constexpr qreal unboundedWidth = 0x01000000;

/// A single line whose layout does not depend on the room it is given.
bool isOneLine(const QString& text) {
    if (text.isEmpty() || text.back().isSpace())
        return false;
    for (const QChar character : text) {
        switch (character.unicode()) {
        case u'\n':
        case u'\r':
        case u'\t':
        case u'\x9c': // separates the variants of a text for rooms of different widths
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator: return false;
        default: break;
        }
    }
    return true;
}

/// The texts kept here belong to the thread of the application's windows.
bool isWindowsThread() {
    return QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
}

bool isHandled(int flags, Qt::LayoutDirection direction, const QString& text) {
    const bool leftToRight = (flags & Qt::TextForceLeftToRight) || direction == Qt::LeftToRight;
    return (flags & ~handledFlags) == 0 && leftToRight && isOneLine(text) && isWindowsThread();
}

/// A text as it shows, with the places of the access keys that are underlined.
struct Shown {
    QString text;
    QList<int> underlined;
};

/// Takes the access key marks out of a text, as Qt does where it shows or hides them.
Shown withoutMarks(const QString& text, int flags) {
    if (!(flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic)) || !text.contains(u'&'))
        return {text, {}};
    const bool underlines = !(flags & (Qt::TextHideMnemonic | Qt::TextDontPrint));
    Shown shown;
    shown.text.reserve(text.size());
    for (qsizetype index = 0; index < text.size(); ++index) {
        if (text[index] == u'&') {
            if (++index == text.size())
                break;
            if (text[index] != u'&' && underlines)
                shown.underlined.append(int(shown.text.size()));
        }
        shown.text.append(text[index]);
    }
    return shown;
}

struct Key {
    QFont font;
    int dpi = 0;
    Shown shown;
    bool operator==(const Key& other) const {
        return dpi == other.dpi && shown.text == other.shown.text &&
               shown.underlined == other.shown.underlined && font == other.font;
    }
};

size_t qHash(const Key& key, size_t seed = 0) {
    return qHashMulti(seed, key.shown.text, key.dpi, key.font.pointSizeF(), key.font.family());
}

/// A text laid out as Qt lays out a text that it measures or draws, and the size that it found.
struct Shaped {
    QTextLayout layout;
    qreal width = 0;
    qreal height = 0;
};

std::unique_ptr<Shaped> laidOut(const QFont& font, const Shown& shown) {
    auto shaped = std::make_unique<Shaped>();
    QTextLayout& layout = shaped->layout;
    layout.setText(shown.text);
    layout.setFont(font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setAlignment(Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    QList<QTextLayout::FormatRange> formats;
    for (const int place : shown.underlined) {
        QTextLayout::FormatRange range{place, 1, {}};
        range.format.setFontUnderline(true);
        formats.append(range);
    }
    layout.setFormats(formats);

    const qreal leading = QFontMetricsF(font).leading();
    qreal height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(unboundedWidth);
        height = std::ceil(height + leading);
        line.setPosition({0, height});
        height += line.ascent() + line.descent();
        shaped->width = std::max(shaped->width, line.naturalTextWidth());
    }
    layout.endLayout();
    shaped->height = height;
    return shaped;
}

const Shaped& shaped(const QFont& font, int dpi, const Shown& shown) {
    static QCache<Key, Shaped>* kept = [] {
        static QCache<Key, Shaped> texts(keptTexts);
        // The layouts hold the application's fonts, so they go with it.
        qAddPostRoutine([] { texts.clear(); });
        return &texts;
    }();
    Key key{font, dpi, shown};
    if (const Shaped* found = kept->object(key))
        return *found;
    std::unique_ptr<Shaped> made = laidOut(font, shown);
    const Shaped& result = *made;
    kept->insert(key, made.release());
    return result;
}

/// Where a text of that size stands in `room`, by its alignment.
QRectF placed(const Shaped& text, const QRectF& room, int flags) {
    const qreal down = flags & Qt::AlignBottom    ? room.height() - text.height
                       : flags & Qt::AlignVCenter ? (room.height() - text.height) / 2
                                                  : 0;
    const qreal across = flags & Qt::AlignRight     ? room.width() - text.width
                         : flags & Qt::AlignHCenter ? (room.width() - text.width) / 2
                                                    : 0;
    return {room.x() + across, room.y() + down, text.width, text.height};
}

} // namespace

QRect textBounds(const QWidget& widget, const QRect& rect, int flags, const QString& text) {
    if (!isHandled(flags, QGuiApplication::layoutDirection(), text))
        return widget.fontMetrics().boundingRect(rect, flags, text);
    const Shown shown = withoutMarks(text, flags | Qt::TextDontPrint);
    return placed(shaped(widget.font(), widget.logicalDpiY(), shown), QRectF(rect), flags).toAlignedRect();
}

QSize textSize(const QWidget& widget, int flags, const QString& text) {
    return textBounds(widget, {}, flags | Qt::TextLongestVariant, text).size();
}

int textWidth(const QWidget& widget, const QString& text) {
    if (!isWindowsThread())
        return widget.fontMetrics().horizontalAdvance(text);
    static QCache<Key, int>* kept = [] {
        static QCache<Key, int> widths(keptTexts);
        qAddPostRoutine([] { widths.clear(); });
        return &widths;
    }();
    Key key{widget.font(), widget.logicalDpiY(), {text, {}}};
    if (const int* found = kept->object(key))
        return *found;
    const int width = widget.fontMetrics().horizontalAdvance(text);
    kept->insert(key, new int(width));
    return width;
}

void drawText(QPainter& painter, const QRect& rect, int flags, const QString& text) {
    if (!painter.isActive() || painter.device() == nullptr || painter.pen().style() == Qt::NoPen ||
        !isHandled(flags, painter.layoutDirection(), text))
        return painter.drawText(rect, flags, text);
    if (flags & Qt::TextDontPrint)
        return;
    const Shaped& laid = shaped(painter.font(), painter.device()->logicalDpiY(), withoutMarks(text, flags));
    const QRectF room(rect);
    const QRectF bounds = placed(laid, room, flags);
    const bool clips = !(flags & Qt::TextDontClip) && !room.contains(bounds);
    if (clips) {
        painter.save();
        painter.setClipRect(room, Qt::IntersectClip);
    }
    for (int index = 0; index < laid.layout.lineCount(); ++index) {
        const QTextLine line = laid.layout.lineAt(index);
        const qreal advance = line.horizontalAdvance();
        const qreal across = flags & Qt::AlignRight     ? room.width() - advance
                             : flags & Qt::AlignHCenter ? (room.width() - advance) / 2
                                                        : 0;
        line.draw(&painter, {room.x() + across, bounds.y()});
    }
    if (clips)
        painter.restore();
}

} // namespace nb::theme
