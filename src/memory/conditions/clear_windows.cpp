/*
 * Clears the memory cells picked either by a general condition or by a value with a tolerance. The
 * base constructor wires the clear key, and each derived constructor then builds its own entries
 * and hands them to arrange(). A click runs clearCells(), which gets a filter from the derived
 * class through selection(), clears what it picks, compresses if the box is checked, and closes
 * the window.
 */
#include "memory/conditions/clear_windows.h"

#include "dialogs/dialogs.h"
#include "memory/conditions/condition_window.h"
#include "memory/memory.h"
#include "memory/operations/arranging.h"
#include "memory/operations/clearing.h"
#include "platform/core/error.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

#include <QFont>
namespace nb::memory {

ClearWindow::ClearWindow(Context& context, Memory& memory, Arguments arguments)
    : Window(context, "clearmemconditional"), memory_(memory), displayedOnly_(displayedOnlyIn(arguments)) {
    setCaption("Conditional Clear Memory");
    standRaised(*this);
    compress_.setChecked(context.store.get(compressAfterClearing));
    clear_.setToolTip("Clear memory locations that meet the above condition");
    clear_.setPrimary();
    clear_.onClick([this] { clearCells(); });
    // The box is saved on closing, so a changed choice is kept even when nothing was cleared.
    onClose([this, &context] { context.store.set(compressAfterClearing, compress_.isChecked()); });
}

void ClearWindow::arrange(const LayoutItem& condition) {
    heading_.setBold(true);
    Column{heading_, condition, Row{compress_, Stretch{}, clear_}}.attachTo(*this);
}

void ClearWindow::clearCells() {
    RecordFilter cells;
    try {
        // The filter is built before any cell is touched, so a refused entry clears nothing and
        // leaves the window open for another try.
        cells = selection();
    } catch (const Error& error) {
        dialogs::showError(context(), error.message());
        return memory_.announce();
    }
    clearWhere(memory_, cells);
    if (compress_.isChecked())
        compress(memory_, compressionBackup());
    close();
}

// The base sets displayedOnly_ before condition_ is built from it. Passing a plain bool means the
// scope box exists even when the flag is false.
ConditionalClearWindow::ConditionalClearWindow(Context& context, Memory& memory, Arguments arguments)
    : ClearWindow(context, memory, arguments), condition_(*this, displayedOnly_) {
    arrange(condition_.layout());
}

RecordFilter ConditionalClearWindow::selection() {
    return filterOf(condition_.condition(), memory_.displayed());
}

ToleranceClearWindow::ToleranceClearWindow(Context& context, Memory& memory, Arguments arguments)
    : ClearWindow(context, memory, arguments) {
    test_.valueIsIndex();
    test_.setIndex(1);
    displayedOnlyBox_.setChecked(displayedOnly_);
    QFont underlined = plusMinus_.widget()->font();
    underlined.setUnderline(true);
    plusMinus_.widget()->setFont(underlined);
    test_.onChange([this] { showBetween(); });
    arrange(Column{Row{test_, value_, and_, plusMinus_, tolerance_}, displayedOnlyBox_});
    // setIndex(1) ran before the handler was attached, so the starting state of the two labels is
    // set here.
    showBetween();
}

void ToleranceClearWindow::showBetween() {
    const bool between = test_.index() == static_cast<int>(ToleranceTest::Between);
    and_.setVisible(between);
    plusMinus_.setVisible(!between);
}

RecordFilter ToleranceClearWindow::selection() {
    // An index below 1 counts as 1, the `Within` test. The scope is read from the box, which
    // displayedOnly_ only preset.
    const ToleranceCondition condition{
        .test = static_cast<ToleranceTest>(std::max(test_.index(), 1)),
        .value = value_.number(),
        .tolerance = tolerance_.number(),
        .displayedOnly = displayedOnlyBox_.isChecked(),
    };
    return filterOf(condition, memory_.displayed());
}

} // namespace nb::memory
