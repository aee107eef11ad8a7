#include "dialogs/tables/browse_window.h"

#include "platform/core/number_text.h"
#include "platform/core/value_text.h"
#include "platform/tables/table.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QFontMetrics>

#include <algorithm>

namespace nb::dialogs {
namespace {

constexpr QSize startSize{860, 560};
/// With more fields than this, the grid scrolls sideways instead of squeezing them.
constexpr size_t mostSharedColumns = 5;

/// Judged by the first records, so that a long table opens as fast as a short one.
int widthFor(const Table& table, const QString& field) {
    constexpr int recordsSampled = 100, padding = 24, widest = 320;
    const QFontMetrics metrics(theme::font());
    const int index = table.fieldIndex(field);
    int width = metrics.horizontalAdvance(field);
    for (int number = 1; number <= std::min(table.count(), recordsSampled); ++number)
        width = std::max(width, metrics.horizontalAdvance(valueText(table.value(number, index))));
    return std::min(width + padding, widest);
}

std::vector<GridColumn> columnsOf(const Table& table) {
    const bool scrolls = table.fields().size() > mostSharedColumns;
    std::vector<GridColumn> columns;
    for (const FieldInfo& field : table.fields()) {
        GridColumn& column = columns.emplace_back();
        column.header = column.field = field.name;
        column.width = scrolls ? widthFor(table, field.name) : 0;
        // A cell's one-line editor would lose a memo's line breaks.
        column.editable = !table.isReadOnly() && field.kind != FieldKind::Memo;
    }
    return columns;
}

class BrowseWindow : public Window {
public:
    BrowseWindow(Context& context, Table& table) : Window(context, "Browse Window") {
        setName("BrowseWindow");
        setModal();
        setFrame(Frame::Full);
        grid_.setColumns(columnsOf(table));
        grid_.show(table);
        grid_.onRowChange([this, &table] { showPosition(table); });
        position_.setQuiet();
        // A table's name can be as long as its maker liked.
        position_.setElided();
        showPosition(table);
        close_.onClick([this] { close(); });

        Column{Grow{grid_}, Row{Grow{position_}, close_}}.attachTo(*this);
        resize(startSize.width(), startSize.height());
        grid_.setFocus();
    }

private:
    void showPosition(const Table& table) {
        const QString position =
            QString("record %1 of %2").arg(groupedText(table.currentNumber()), groupedText(table.count()));
        position_.setCaption(table.name() + ": " + (table.isEmpty() ? "no records" : position));
    }

    TableGrid grid_{*this, "Grid1"};
    Label position_{*this, "Label1"};
    Key close_{*this, "Command1", "Close"};
};

} // namespace

void browse(Context& context, Table& table) {
    context.windows.create<BrowseWindow>(table).runModal();
}

} // namespace nb::dialogs
