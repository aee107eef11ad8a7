#pragma once

#include <QHeaderView>

namespace nb {

/// The column headers of a grid. A header holds a name that a user or a table gave, of any length:
/// one too long for its column shows its start and ends with "…", whatever side it stands on, and
/// hovering shows the whole name before the header's own tip.
class GridHeader : public QHeaderView {
public:
    GridHeader();

    /// The text that a header shows in the width its column has now.
    QString shownText(int section) const;
    /// What hovering over a header shows; empty for nothing.
    QString toolTip(int section) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader* option, int section) const override;
    bool viewportEvent(QEvent* event) override;

private:
    QString headerText(int section, Qt::ItemDataRole role) const;
    /// The room that the style leaves for a header's text, and the font that it is drawn in.
    std::pair<int, QFont> textRoom(int section) const;
};

} // namespace nb
