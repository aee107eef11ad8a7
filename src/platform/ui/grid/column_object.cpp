/*
 * Builds the object through which a script reads and changes one grid column, with child objects
 * for its header and its cell. The properties keep no copies: each getter and setter holds a
 * `ColumnRef` and goes through the grid again when it is called, so a script sees the column as it
 * is at that moment. Changes go through the grid's `changeColumn`, and properties that are given
 * only a getter have no way to change the column.
 */
#include "platform/ui/grid/column_object.h"

#include "platform/tables/table_view.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/theme/colors.h"

namespace nb {
namespace {

/// Reaches a column for as long as its grid is there.
struct ColumnRef {
    TableGrid& grid() const { return dynamic_cast<TableGrid&>(*owner); }
    const GridColumn& column() const { return grid().column(number); }
    Record record() const { return grid().view().at(grid().activeRow()); }

    // The rule is asked only if the column has one and the grid has a current record, since
    // `record()` needs a row to read. An invalid answer also falls back to `usual`.
    QColor colour(std::function<QColor(Record)> GridColumn::*rule, const QColor& usual) const {
        const QColor own = column().*rule && grid().current() ? (column().*rule)(record()) : QColor();
        return own.isValid() ? own : usual;
    }

    ObjectRef owner;
    int number;
};

// `T` follows from the member pointer, so one template serves texts, flags and other plain
// settings.
template <class T>
void addSetting(ScriptObject& object, const QString& name, const ColumnRef& ref, T GridColumn::*setting) {
    object.addProperty(
        name, [ref, setting] { return ref.column().*setting; },
        [ref, setting](const T& value) {
            ref.grid().changeColumn(ref.number, [&](GridColumn& column) { column.*setting = value; });
        });
}

ObjectRef headerObject(const ColumnRef& ref) {
    const auto header = std::make_shared<ScriptObject>();
    addSetting(*header, "Caption", ref, &GridColumn::header);
    addSetting(*header, "ToolTipText", ref, &GridColumn::headerToolTip);
    addSetting(*header, "FontBold", ref, &GridColumn::headerBold);
    header->addProperty("ForeColor", [ref] {
        const QColor own = ref.column().headerColor;
        return own.isValid() ? own : colors::white;
    });
    return ObjectRef(header);
}

ObjectRef cellObject(const ColumnRef& ref) {
    const auto cell = std::make_shared<ScriptObject>();
    const auto text = [ref] { return ref.grid().cellText(ref.grid().activeRow(), ref.number); };
    cell->addProperty("Text", text);
    // `Text` is what the cell shows, `Value` what the record stores. A column without a field
    // stores nothing, so its text serves as both.
    cell->addProperty("Value", [ref, text] {
        return ref.column().field.isEmpty() ? Value(text()) : ref.record().value(ref.column().field);
    });
    return ObjectRef(cell);
}

} // namespace

ObjectRef columnObject(TableGrid& grid, int number) {
    const ColumnRef ref{grid, number};
    const auto column = std::make_shared<ScriptObject>();
    addSetting(*column, "ControlSource", ref, &GridColumn::field);
    // Reads the width on the screen, because the `width` setting is 0 for a column that shares the
    // room left.
    column->addProperty(
        "Width", [ref] { return ref.grid().shownWidth(ref.number); },
        [ref](int width) {
            ref.grid().changeColumn(ref.number, [&](GridColumn& column) {
                column.width = width;
                // A `widest` text takes precedence over `width`, so the new width would have no
                // effect if it stayed.
                column.widest.clear();
            });
        });
    addSetting(*column, "Visible", ref, &GridColumn::visible);
    column->addProperty("ReadOnly", [ref] { return !ref.column().editable; });
    // These are the column's own colours, before the grid's model calms them or tints the current
    // row.
    column->addProperty("BackColor", [ref] { return ref.colour(&GridColumn::backColor, colors::white); });
    column->addProperty("ForeColor", [ref] { return ref.colour(&GridColumn::foreColor, colors::black); });
    column->addChild("Header1", headerObject(ref));
    column->addChild("Text1", cellObject(ref));
    return ObjectRef(column);
}

} // namespace nb
