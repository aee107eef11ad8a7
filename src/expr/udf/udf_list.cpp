/*
 * Shows the slot table through a filtered, read-only grid and puts a call of the chosen row on the
 * clipboard. Each row change rewrites the caption of the copy key from the same text that a click
 * copies, so the two agree. Copying also closes the window.
 */
#include "expr/udf/udf_list.h"

#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "tools/udf_table.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::expr {

using tools::udfSlots;
using tools::udfTable;
namespace {

// Only a flag that is true leaves scripts out; a value of another kind lists them too.
bool withoutScripts(const Arguments& arguments) {
    const Value& given = conversion::valueAt(arguments, 0);
    return given.isFlag() && given.flag();
}

} // namespace

UdfList::UdfList(Context& context, const Arguments& arguments)
    : Window(context, withoutScripts(arguments) ? "Non-script linked User Defined Functions"
                                                : "User Defined Functions"),
      view_(context.store[udfTable], [skipScripts = withoutScripts(arguments)](Record record) {
          // The option is captured by value, because the filter lives on in view_ after the
          // constructor's arguments are gone.
          return record[udfTable.defined] && !(skipScripts && record[udfTable.runsScript]);
      }) {
    setName("UDFS");
    setFrame(Frame::CloseOnly);
    setModal();
    grid_.setColumns({
        {.header = "Fn #",
         .width = 44,
         .text =
             [](Record record) {
                 // Pads the number to two digits, so slot 3 reads 03.
                 return QString("%1").arg(static_cast<int>(record[udfTable.number]), 2, 10, QChar('0'));
             }},
        {.header = "Fn Name", .field = udfTable.name.name(), .width = 160},
        {.header = "Function Definition", .field = udfTable.formula.name()},
    });
    grid_.setReadOnly();
    grid_.setMinimumSize(520, 260);
    grid_.show(view_);
    // The key names the chosen function's call, whose name and arguments a user gave.
    copy_.setElided();
    Column{Grow{grid_}, copy_}.attachTo(*this);
    grid_.onRowChange([this] { choose(); });
    copy_.onClick([this] {
        QGuiApplication::clipboard()->setText(call());
        close();
    });
    onOpen([this] {
        // With no row to choose, the key says so and stays disabled, and no cell is activated.
        if (view_.isEmpty()) {
            copy_.setCaption("No Functions Defined");
            copy_.setEnabled(false);
            return;
        }
        grid_.activateCell(1);
        choose();
    });
    // Leaves the shared table on slot 1, whichever row was chosen.
    onClose([this] { this->context().store[udfTable].goTo(1); });
}

// Gives an empty text when the grid has no current row.
QString UdfList::call() const {
    const auto record = grid_.current();
    return record ? "UDFX(" + QString::number((*record)[udfTable.number]) + ",x)" : QString();
}

void UdfList::choose() {
    copy_.setCaption("Copy \"" + call() + "\" to Clipboard");
}

} // namespace nb::expr
