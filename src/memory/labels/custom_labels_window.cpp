/*
 * Lets the user edit a stored list of label texts and put the current row's text on a target cell.
 * The minus and plus keys, the script property and changes of the memory all pass through the same
 * range check, which ends by refreshing the transfer key. Moving to another row or editing one
 * refreshes that key directly. The transfer itself writes under a single backup and takes one of
 * two paths, depending on whether the target is among the displayed cells.
 */
#include "memory/labels/custom_labels_window.h"

#include "lib/text/phrases.h"
#include "memory/labels/labelling.h"
#include "memory/memory.h"
#include "memory/panel/panel_part.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::memory {

namespace {

constexpr int confirmationMilliseconds = 1500;
constexpr int shortest = 250;
constexpr int tallest = 600;
constexpr int windowWidth = 300;
constexpr int gapToMainWindow = 2;
const QColor confirmationGreen{100, 255, 100};

} // namespace

CustomLabelsWindow::CustomLabelsWindow(Context& context, Memory& memory, Arguments arguments)
    : Window(context, "CustomMemLabels"), memory_(memory) {
    setCaption("Custom Memory Labels");
    setFrame(Frame::CloseOnly);
    // A number is cut to its whole part, so 3.7 gives cell 3; an argument of another kind counts
    // as none.
    target_ = !arguments.empty() && arguments[0].isNumber() ? static_cast<int>(arguments[0].number()) : 1;

    list_.setColumns(
        {{.header = "Custom Label Text", .field = customLabelTable.text.name(), .editable = true}});
    list_.show(context.store[customLabelTable]);
    // Both events are needed: the text to transfer changes when another row becomes current and
    // also when the current row is edited.
    list_.onRowChange([this] { updateTransferKey(); });
    list_.onChange([this] { updateTransferKey(); });

    Column{
        heading_,
        Grow{list_, 1},
        Row{minus_, Grow{transfer_, 1}, plus_},
    }
        .attachTo(*this);
    setStatedWidth(windowWidth);
    widget()->setMinimumHeight(shortest);
    widget()->setMaximumHeight(tallest);

    connectKeys();
    addMembers();
    // A change may shrink the memory below the target or alter the target's label, so the target
    // and the key are both brought up to date.
    keep(memory.changed.connect([this] { keepTargetInMemory(); }));
    // The key is refreshed after the first cell is activated because its caption quotes the
    // current row. Without an open main window the placing is skipped.
    onOpen([this] {
        list_.activateCell(1);
        if (Window* main = this->context().windows.find("oCalc"))
            placeBeside(*main, Side::Right, {gapToMainWindow, 0});
        updateTransferKey();
    });
}

void CustomLabelsWindow::connectKeys() {
    makeSquare(minus_);
    makeSquare(plus_);
    setTipOnceEntered(minus_, "Decrease Mem Location by 1", [] {
        return lib::eitherTip("Click to decrease Mem Location by 1 (circular)",
                              "Right-click to go select mem loc " + lib::quoted("1"));
    });
    // The text is built by a function so that it names the memory's size at that time, not the
    // size when the window was made.
    setTipOnceEntered(plus_, "Increase Mem Location by 1", [this] {
        return lib::eitherTip(
            "Click to increase Mem Location by 1 (circular)",
            QString("Right-click to go to Last memory Location- [%1]").arg(memory_.count()));
    });
    // The size is read at each click. With 16 cells, minus at cell 1 goes to 16 and plus at 16
    // goes to 1.
    minus_.onClick([this] { setTarget(target_ <= 1 ? memory_.count() : target_ - 1); });
    minus_.onRightClick([this] { setTarget(1); });
    plus_.onClick([this] { setTarget(target_ >= memory_.count() ? 1 : target_ + 1); });
    plus_.onRightClick([this] { setTarget(memory_.count()); });
    transfer_.onClick([this] { transfer(); });
}

void CustomLabelsWindow::addMembers() {
    addMethod("UpdateMemRange", [this] { keepTargetInMemory(); });
    addMethod("UpdateCommandLabel", [this] { updateTransferKey(); });
    // Unlike UpdateCommandLabel, this leaves the caption as it stands.
    addMethod("CheckTransferEnable", [this] { transfer_.setEnabled(mayTransfer()); });
    addProperty(
        "ncellx", [this] { return target_; }, [this](int cell) { setTarget(cell); });
}

// No current row and a row of blanks both give the empty text, which the callers treat as nothing
// to transfer.
QString CustomLabelsWindow::rowText() const {
    const std::optional<Record> row = list_.current();
    return row ? QString((*row)[customLabelTable.text]).trimmed() : QString();
}

// An outside number is not clamped to the nearest end: 20 in a memory of 16 cells becomes 8, not
// 16.
void CustomLabelsWindow::setTarget(int cell) {
    target_ = cell;
    keepTargetInMemory();
}

/// The smallest memory has eight cells, so that is where a target that fell off the end goes.
void CustomLabelsWindow::keepTargetInMemory() {
    if (target_ < 1 || target_ > memory_.count())
        target_ = setSize;
    updateTransferKey();
}

void CustomLabelsWindow::updateTransferKey() {
    const QString text = rowText();
    transfer_.setCaption(
        text.isEmpty()
            ? "No Value to Transfer"
            : QString("Transfer %1 to\nMem Label at mem loc %2").arg(lib::quoted(text)).arg(target_));
    // The caption can offer a transfer while the key is disabled, namely when the target's label
    // already begins with the text.
    transfer_.setEnabled(mayTransfer());
}

/// A label that already begins with the text needs no transfer, and an empty text has nothing to give.
bool CustomLabelsWindow::mayTransfer() const {
    const QString text = rowText();
    return !text.isEmpty() && !memory_.label(target_).startsWith(text);
}

void CustomLabelsWindow::transfer() {
    const QString text = rowText();
    if (text.isEmpty() || !memory_.cells().has(target_))
        return;
    // The copy keeps the written cell and the cell named in the message the same, even if the
    // target is moved while the change is being made.
    const int cell = target_;
    const bool shown = memory_.displayed().contains(cell);
    // The backup is asked for here because the store made inside assignLabel skips it. That path
    // also adds a cell when the target is the last one, while the direct write leaves the size
    // alone. The code 0 is not looked up, since a text is given.
    memory_.change(Backup::Take, [&] {
        if (shown)
            assignLabel(memory_, cell, 0, text);
        else
            memory_.cells()[cell].set(cellTable.label, text);
    });
    if (shown)
        return updateTransferKey();
    // A cell that is not displayed gives no visible sign of its new label, so the key itself
    // confirms the transfer for 1500 milliseconds.
    transfer_.setEnabled(false);
    transfer_.flash(QString("%1 Transfered to Cell %2 label").arg(lib::quoted(text)).arg(cell),
                    confirmationMilliseconds, confirmationGreen);
}

} // namespace nb::memory
