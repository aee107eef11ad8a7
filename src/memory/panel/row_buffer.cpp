/*
 * Copies the displayed rows into an array that scripts may edit, and writes it back to the cells
 * when they call a storing member. Every change of the memory reloads the array, so an edit that
 * hasn't been stored by then is lost. A second, smaller array carries the text and number of one
 * dragged value, filled by a drag or by a script and stored in a cell on request.
 */
#include "memory/panel/row_buffer.h"

#include "calc/engine/calculator.h"
#include "memory/operations/transfers.h"
#include "memory/scripting/arguments.h"
#include "platform/core/array.h"
#include "platform/ui/window_registry.h"

namespace nb::memory {

namespace {

/// The columns of `Mem`; `DragVal` has the first two.
enum BufferColumn { TextColumn = 1, ValueColumn, ModeColumn, LabelColumn, CheckColumn };

} // namespace

// The rows must be complete before this runs and must outlive the buffer: load() is called at once
// and indexes them without a check.
RowBuffer::RowBuffer(Window& window, Memory& memory, std::deque<CellRow>& rows)
    : PanelPart(window, memory),
      rows_(rows),
      buffer_(std::make_shared<Array>(setSize, CheckColumn)),
      dragged_(std::make_shared<Array>(ValueColumn)) {
    followMemory([this] { load(); });
    addStoringMembers();
    addDraggingMembers();
}

void RowBuffer::addStoringMembers() {
    window_.addProperty("Mem", [this] { return buffer_; });
    window_.addMethod("SaveMemData(noBackup)", [this](bool noBackup) {
        memory_.change(backupUnless(noBackup), [this] { storeAll(); });
    });
    window_.addMethod("UpdateStoredMemory(position, keepValue)", [this](int position, bool keepValue) {
        memory_.change(Backup::Skip, [&] { store(position, keepValue); });
    });
    window_.addMethod("UpdateMemoryValue(position)", [this](const Value& position) {
        // A script passes a position on the display, while the highlight needs the number of the
        // cell, so it is worked out here.
        const int cell = cellShownAt(memory_, position);
        // The caller goes on to save the rows, which is to take no second backup.
        memory_.backups().setSkipsNext(memory_.backups().take());
        memory_.change(Backup::Skip, [&] {
            storeAll();
            memory_.highlight(cell);
        });
        endEntry(memory_);
    });
    // A caption that a caller wrote on a label control is only shown: the reload brings back the
    // stored labels.
    window_.addMethod("UpdateMem", [this](Arguments) {
        // The numbers are copied out of the array before the memory is touched, because the reload
        // that follows a change fills the array again. Only the value column is passed on; edited
        // texts are not.
        std::vector<double> values;
        for (int position = 1; position <= setSize; ++position)
            values.push_back(buffer_->at(position, ValueColumn).number());
        memory_.overwriteDisplayed(values);
    });
}

void RowBuffer::addDraggingMembers() {
    const auto carry = [this](const Value& text, const Value& number) {
        dragged_->at(TextColumn) = text;
        dragged_->at(ValueColumn) = number;
    };
    // Gives DragVal a text and a number to read before anything has been dragged.
    carry("", 0);
    window_.keep(context_.windows.dragStarted.connect([carry](const DraggedValue& value) {
        // Drags with another tag leave the last carried value as it is.
        if (value.tag == "m")
            carry(value.text, value.number);
    }));

    window_.addProperty("DragVal", [this] { return dragged_; });
    window_.addMethod("MemToDragVal(position)", [this, carry](const Value& given) {
        const int position = wholeNumberIn(given);
        carry(buffer_->at(position, TextColumn), buffer_->at(position, ValueColumn));
    });
    window_.addMethod("DragValToMem(position)", [this](const Value& position) {
        storeDropped(memory_, cellShownAt(memory_, position), dragged_->at(ValueColumn).number(),
                     dragged_->at(TextColumn).text());
    });
}

// Text, value and mode are copies, whereas the label and check columns refer to the live controls.
// A script that sets a colour or a tick through them changes the control at once, and store()
// later reads it from there.
void RowBuffer::load() {
    for (int position = 1; position <= setSize; ++position) {
        CellRow& row = rows_[position - 1];
        const Record cell = memory_.cells()[row.cell()];
        buffer_->at(position, TextColumn) = cell[cellTable.text];
        buffer_->at(position, ValueColumn) = cell[cellTable.value];
        buffer_->at(position, ModeColumn) = calc::modeLetter(memory_.calculator().mode());
        buffer_->at(position, LabelColumn) = ObjectRef(row.label);
        buffer_->at(position, CheckColumn) = ObjectRef(row.checkBox);
    }
}

// Combines two sources: the text and the value come from the array, the colours and the tick from
// the controls of the row. Position counts from 1 and isn't checked before it indexes the rows.
void RowBuffer::store(int position, bool keepValue) {
    const Record cell = memory_.cells()[memory_.displayed().cellAt(position)];
    const CellRow& row = rows_[position - 1];
    cell.set({{cellTable.text, buffer_->at(position, TextColumn).text().trimmed()},
              {cellTable.labelColour, colorNumber(row.label.foreColor())},
              {cellTable.labelBackground, colorNumber(row.label.backColor())},
              {cellTable.checked, row.checkBox.isChecked()}});
    // With keepValue the stored number stays, even if the array holds a different one.
    if (!keepValue)
        cell.set(cellTable.value, buffer_->at(position, ValueColumn).number());
}

void RowBuffer::storeAll() {
    for (int position = 1; position <= setSize; ++position)
        store(position, false);
}

} // namespace nb::memory
