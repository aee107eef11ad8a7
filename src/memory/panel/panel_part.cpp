/*
 * Gives the groups of the panel their common access to the window and the memory, and keeps their
 * controls in step with both memory and calculator. The window holds the connections, and each
 * follower also runs at once, so a control is right from the start. The functions at the end give
 * keys a uniform size and spacing.
 */
#include "memory/panel/panel_part.h"

#include "calc/engine/calculator.h"
#include "memory/memory.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/theme/theme.h"

#include <QWidget>

namespace nb::memory {

PanelPart::PanelPart(Window& window, Memory& memory)
    : window_(window), context_(window.context()), memory_(memory) {}

void PanelPart::followMemory(const Action& show) {
    window_.keep(memory_.changed.connect(show));
    show();
}

void PanelPart::followMemoryAndLevel(const Action& show) {
    window_.keep(memory_.calculator().changed.connect(show));
    // Makes the one initial call, so `show` isn't run twice at the start.
    followMemory(show);
}

void PanelPart::offerActions(Key& key, const std::function<QString()>& actions,
                             const std::function<bool()>& offersAny) {
    key.setToolTip(actions);
    // The key is held by reference for as long as the window keeps the connection.
    followMemoryAndLevel([&key, offersAny] { key.setEnabled(offersAny()); });
}

void PanelPart::scrollsMemory(Control& control) {
    control.onWheel([this](int direction) { memory_.scroll(direction); });
}

Row keyRow(std::initializer_list<LayoutItem> keys) {
    Row row(keys);
    row.spacing(theme::keySpacing);
    return row;
}

void makeNarrow(Key& key) {
    key.setCompact();
    key.widget()->setMinimumHeight(theme::controlHeight);
}

void makeSquare(Key& key) {
    makeNarrow(key);
    key.setFixedWidth(theme::controlHeight);
}

void makeIconKey(Key& key, const QString& icon, const QString& spokenName) {
    key.setIcon(":/memory/" + icon + ".svg");
    makeSquare(key);
    key.widget()->setAccessibleName(spokenName);
}

void setTipOnceEntered(Control& control, const QString& before, std::function<QString()> compute) {
    control.setToolTip(before);
    // Every entry sets the computed tip again, which does no harm after the first.
    control.on(EventKind::MouseEnter, Action([&control, compute] { control.setToolTip(compute); }));
}

} // namespace nb::memory
