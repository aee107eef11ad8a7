/*
 * Shows and edits the note of one memory cell in a small window docked beside the main one. The
 * window tracks two numbers: the cell whose note is shown, and the panel position that sets the
 * height at which it docks. Edits go back to the memory when the field is left, on a step to
 * another cell, on clearing and on closing. Storing writes to the current cell, so it has to come
 * before that cell changes. The window also follows changes in the number of cells.
 */
#include "memory/notes/notes_window.h"

#include "memory/memory.h"
#include "memory/settings.h"
#include "platform/tables/setting.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace nb::memory {

namespace {

constexpr int smallestWidth = 200;
constexpr int smallestHeight = 100;
/// Where the panel's first row stands below the main window's top, and how far apart the rows are.
constexpr int firstRowOffset = 22;
constexpr int rowPitch = 42;

// Draws one triangle above and one below the centre. In an area 40 wide and 100 high, half and gap
// are both 10, so each base is 20 wide and 10 from the centre, with its tip 10 further out.
void paintArrows(QPainter& painter, const QRect& area) {
    const QPointF centre = QRectF(area).center();
    const double half = area.width() / 4.0;
    const double gap = area.height() / 10.0;
    QPainterPath arrows;
    arrows.addPolygon(QPolygonF{{centre.x() - half, centre.y() - gap},
                                {centre.x() + half, centre.y() - gap},
                                {centre.x(), centre.y() - gap - half}});
    arrows.addPolygon(QPolygonF{{centre.x() - half, centre.y() + gap},
                                {centre.x() + half, centre.y() + gap},
                                {centre.x(), centre.y() + gap + half}});
    painter.fillPath(arrows, colors::accent);
}

} // namespace

NotesWindow::NotesWindow(Context& context, Memory& memory, Arguments arguments)
    : Window(context, "MemNotes"), memory_(memory) {
    setCaption("Memory Notes");
    setFrame(Frame::CloseOnly);
    // A position out of range is pulled to the nearest row, so 0 becomes 1.
    if (arguments.size() > 0 && arguments[0].isNumber())
        position_ = std::clamp(static_cast<int>(arguments[0].number()), 1, setSize);
    // Without a numeric second argument the cell is looked up from the position, which must be
    // settled by then.
    cell_ = arguments.size() > 1 && arguments[1].isNumber() ? static_cast<int>(arguments[1].number())
                                                            : memory.displayed().cellAt(position_);

    Column{
        Row{heading_, Stretch{}, counter_},
        Row{wheel_, Grow{note_, 1}},
        Row{Stretch{}, clear_},
    }
        .attachTo(*this);
    setMinimumSize(smallestWidth, smallestHeight);

    heading_.setQuiet();
    counter_.setBold(true);
    wheel_.onPaint(paintArrows);
    wheel_.setToolTip("Use Mouse Wheel from this area to scroll memory locaction notes up and down");
    wheel_.onWheel([this](int direction) { step(direction > 0); });
    // A note may be laid out in columns.
    for (auto* editor : note_.widget()->findChildren<QPlainTextEdit*>())
        editor->setTabChangesFocus(false);
    if (auto* editor = qobject_cast<QPlainTextEdit*>(note_.widget()))
        editor->setTabChangesFocus(false);
    note_.setHeightInLines(4);
    note_.onChange([this] { clear_.setEnabled(!note_.text().trimmed().isEmpty()); });
    note_.onLeave([this] { storeNote(); });
    // The empty note is stored at once, without waiting for the field to be left.
    clear_.onClick([this] {
        note_.setText("");
        storeNote();
        clear_.setEnabled(false);
    });

    addMembers();
    keep(memory.changed.connect([this] { followCount(); }));
    // The size is restored before docking, so the window is placed with its final size.
    onOpen([this] {
        restoreSize();
        show(cell_);
        dock();
    });
    onClose([this] {
        storeNote();
        saveSize();
    });
}

void NotesWindow::addMembers() {
    addMethod("UpdatePosition", [this] { dock(); });
    addMethod("DoMemScroll(up)", [this](bool up) { step(up); });
    // Despite its name this gives the panel position, not the cell number.
    addProperty("ncell", [this] { return position_; });
}

void NotesWindow::show(int cell) {
    // The memory must hold at least one cell, since std::clamp needs an upper limit no lower than
    // 1.
    cell_ = std::clamp(cell, 1, memory_.count());
    const QString note = memory_.cells()[cell_][cellTable.note];
    counter_.setCaption(QString("%1 / %2").arg(cell_).arg(memory_.count()));
    note_.setText(note);
    clear_.setEnabled(!note.isEmpty());
}

/// A memory cut below the cell leaves the window on the last cell.
void NotesWindow::followCount() {
    if (cell_ > memory_.count())
        return show(memory_.count());
    // Only the counter is rewritten, so a note being typed is left alone.
    counter_.setCaption(QString("%1 / %2").arg(cell_).arg(memory_.count()));
}

void NotesWindow::step(bool up) {
    storeNote();
    const int count = memory_.count();
    const int cell = std::min(cell_, count);
    // Steps wrap round: with 80 cells, up from 1 goes to 80 and down from 80 goes to 1.
    show(up ? (cell == 1 ? count : cell - 1) : (cell >= count ? 1 : cell + 1));
}

void NotesWindow::storeNote() {
    // A cell that no longer exists has nowhere to keep its note, so the text is dropped.
    if (!memory_.cells().has(cell_))
        return;
    const QString text = note_.text();
    // An unchanged note makes no change to the memory, so merely leaving the field or scrolling
    // past has no effect on it.
    if (text != QString(memory_.cells()[cell_][cellTable.note]))
        memory_.change(Backup::Skip, [&] { memory_.cells()[cell_].set(cellTable.note, text); });
}

void NotesWindow::dock() {
    // Position 3 docks 22 + 2 * 42 = 106 below the main window's top. If the main window is not
    // found, this window stays where it is.
    if (Window* main = context().windows.find("oCalc"))
        dockBeside(*main, Side::Right, {0, firstRowOffset + (position_ - 1) * rowPitch});
}

void NotesWindow::restoreSize() {
    Store& store = context().store;
    const int height = store.get(settings::notesHeight);
    const int width = store.get(settings::notesWidth);
    // Both numbers must be positive or the current size is kept. A stored width of 150 is raised
    // to 200.
    if (height > 0 && width > 0)
        resize(std::max(width, smallestWidth), std::max(height, smallestHeight));
}

void NotesWindow::saveSize() {
    Store& store = context().store;
    store.set(settings::notesHeight, widget()->height());
    store.set(settings::notesWidth, widget()->width());
}

} // namespace nb::memory
