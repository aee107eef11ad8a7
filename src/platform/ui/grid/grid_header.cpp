/*
 * Draws column headers whose text is shortened to the room that the style leaves, and shows the
 * whole text on hovering. Painting and the tip both rely on `shownText`, so the tip adds the whole
 * name exactly when the header shows something else. The room is measured afresh on each call, so
 * it follows a change of column width or font.
 */
#include "platform/ui/grid/grid_header.h"

#include "platform/ui/captions.h"
#include "platform/ui/internal/whole_numbers.h"

#include <QHelpEvent>
#include <QStyleOptionHeader>
#include <QToolTip>

#include <limits>

namespace nb {

GridHeader::GridHeader() : QHeaderView(Qt::Horizontal) {
    // The text is fitted here, with the font that each header is drawn in.
    setTextElideMode(Qt::ElideNone);
}

QString GridHeader::headerText(int section, Qt::ItemDataRole role) const {
    return model() ? model()->headerData(section, orientation(), role).toString() : QString();
}

std::pair<int, QFont> GridHeader::textRoom(int section) const {
    QStyleOptionHeader option;
    initStyleOption(&option);
    // The base version is named on purpose: this class's own override asks for `shownText`, which
    // calls this method, and the two would never end.
    QHeaderView::initStyleOptionForIndex(&option, section);
    option.rect = QRect(sectionViewportPosition(section), 0, sectionSize(section), height());
    QFont font = this->font();
    // A header's font may set only some attributes, such as bold; `resolve` takes the rest, like
    // family and size, from the header view's font.
    if (const QVariant own = model()->headerData(section, orientation(), Qt::FontRole);
        own.canConvert<QFont>())
        font = own.value<QFont>().resolve(font);
    return {style()->subElementRect(QStyle::SE_HeaderLabel, &option, this).width(), font};
}

QString GridHeader::shownText(int section) const {
    const QString whole = headerText(section, Qt::DisplayRole);
    const auto [room, font] = textRoom(section);
    return fittedText(QFontMetrics(font), whole, room);
}

QString GridHeader::toolTip(int section) const {
    const QString whole = headerText(section, Qt::DisplayRole);
    const QString tip = headerText(section, Qt::ToolTipRole);
    return shownText(section) == whole ? tip : tipWithWholeCaption(whole, tip);
}

void GridHeader::initStyleOptionForIndex(QStyleOptionHeader* option, int section) const {
    QHeaderView::initStyleOptionForIndex(option, section);
    // The base class has put the whole text here, so the fitted one must be set after it.
    option->text = shownText(section);
}

bool GridHeader::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QHeaderView::viewportEvent(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int section = logicalIndexAt(help->pos());
    // Beyond the last column `logicalIndexAt` gives -1, which leads to an empty tip and hides one
    // that is still showing.
    const QString tip = section < 0 ? QString() : toolTip(section);
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return false;
    }
    // Qt hides the tip once the pointer leaves this rectangle, so each header gets its own. The
    // longest possible time keeps it up until then, however long the name takes to read.
    const QRect place(sectionViewportPosition(section), 0, sectionSize(section), height());
    QToolTip::showText(help->globalPos(), shownToolTip(tip), viewport(), place,
                       std::numeric_limits<int>::max());
    return true;
}

} // namespace nb
