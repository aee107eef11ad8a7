#include "memory/labels/label_entry.h"

#include "lib/text/phrases.h"
#include "memory/labels/labelling.h"
#include "memory/memory.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window.h"

namespace nb::memory {

namespace {

constexpr int entryDigits = 14;

} // namespace

LabelEntry::LabelEntry(Container& mainWindow, Memory& memory)
    : Panel(mainWindow, "LabelEntryPanel"),
      memory_(memory),
      caption_(window(), "Label20", "Label Edit:"),
      entry_(window(), "Text14") {
    Row{caption_, entry_, Stretch{}}.attachTo(*this);
    connectEntry();
    takesDroppedLabels(caption_);
    // The caption of the display format stands in the calculator's own part of the window.
    window().onOpen([this] {
        if (auto* decimal = dynamic_cast<Label*>(window().findControl("Label24")))
            takesDroppedLabels(*decimal);
    });
}

void LabelEntry::connectEntry() {
    entry_.setWidthInDigits(entryDigits);
    entry_.setTag("t");
    entry_.setToolTip([this] {
        return lib::eitherTip(
            lib::eitherTip("Enter label text and drag-and-drop over memory label to replace previous caption",
                           "Right-click to clear entry"),
            "Press [Enter] to transfer label " + lib::quoted(entry_.text().trimmed()) +
                QString(" to Mem Cell #%1").arg(memory_.count()));
    });
    entry_.onEnter([this] { storeLabel(memory_, memory_.count(), entry_.text()); });
    entry_.onRightClick([this] { entry_.setText(""); });
    entry_.onLeave([this] { entry_.setText(""); });
    entry_.dragsValue([this] { return DraggedValue{.text = entry_.text(), .tag = "t"}; });
    entry_.acceptsDrop([this](const DraggedValue& dropped) { entry_.setText(dropped.text); }, "l");
}

/// A caption takes a dropped label or entry for the moment; nothing is stored.
void LabelEntry::takesDroppedLabels(Label& caption) {
    // A long label must not widen the main window: it ends in "…", and its tooltip shows it whole.
    caption.keepWidthOfCaption();
    caption.dragsValue([&caption] { return DraggedValue{.text = caption.caption(), .tag = ""}; });
    caption.acceptsDrop(
        [&caption](const DraggedValue& dropped) { caption.setCaption(dropped.text.trimmed()); }, "lt");
}

} // namespace nb::memory
