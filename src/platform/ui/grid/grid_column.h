#pragma once

#include "platform/tables/record.h"

#include <QColor>
#include <QString>

#include <functional>

namespace nb {

/// One column of a TableGrid: `{.header = "Value", .field = cells.value.name(), .editable = true}`.
struct GridColumn {
    QString header;
    /// The field that is shown; a flag is a check box. Empty for a column that `text` works out.
    QString field;
    /// In pixels; the columns with 0 share the room that is left.
    int width = 0;
    /// The widest text that the column must show whole, such as "$999,999.99": where it is given,
    /// the column is as wide as that text or its header needs, in place of `width`.
    QString widest = {};
    /// The format of a column of numbers, such as "999,999,999.99": its cells show their numbers in
    /// it, the column is as wide as the widest number it allows, and a cell takes no number beyond it.
    QString picture = {};
    bool editable = false;
    /// What a cell shows, in place of the field's plain text.
    std::function<QString(Record)> text;
    /// A cell's colours; an invalid colour is the usual one.
    std::function<QColor(Record)> foreColor;
    std::function<QColor(Record)> backColor;
    /// Shows those colours as they are, for a user's own colours, where the theme would calm them.
    bool exactColors = false;
    /// Takes what the user entered, in place of storing it in the field. It may throw to refuse.
    std::function<void(Record, const Value&)> write;
    /// Numbers stand right and the rest left unless this says otherwise.
    Qt::Alignment alignment;
    bool visible = true;
    /// The colour of the header's text; an invalid colour is the usual one.
    QColor headerColor;
    bool headerBold = false;
    /// What hovering over the header shows.
    QString headerToolTip;
};

} // namespace nb
