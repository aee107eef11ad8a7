/*
 * Exposes labelling to scripts as methods of the main window. Each method converts its loosely
 * typed arguments, asks the user for dates, a range or a colour where needed, and leaves the
 * writing to the labelling and colour functions. The tables and windows for custom labels and
 * month ranges are registered here too, so that the methods can open them by name. The members
 * that need the panel are added separately and share one alignment value.
 */
#include "memory/labels/label_members.h"

#include "dates/pickers.h"
#include "memory/labels/custom_labels_window.h"
#include "memory/labels/label_colours.h"
#include "memory/labels/labelling.h"
#include "memory/labels/month_range_dialog.h"
#include "memory/labels/month_tables.h"
#include "memory/memory.h"
#include "memory/menus/label_menu.h"
#include "memory/panel/cell_row.h"
#include "memory/panel/memory_panel.h"
#include "platform/script/conversion.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/menus/context_menu.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <memory>

namespace nb::memory {

namespace {

// A value that is not a number means that the argument was left out, which lets the labelling
// functions keep a colour or omit a year.
std::optional<int> numberOf(const Value& value) {
    return value.isNumber() ? std::optional<int>(static_cast<int>(value.number())) : std::nullopt;
}

/// A cell number given as a number or as the caption of a cell-number label.
int cellOf(const Value& given) {
    // Text is trimmed before it is read, so " 12 " gives 12; text that is not a whole number gives
    // 0.
    return given.isNumber() ? static_cast<int>(given.number()) : given.text().trimmed().toInt();
}

/// Asks for a colour; nothing when the picker is cancelled.
std::optional<int> pickedColour(Context& context) {
    const std::optional<QColor> colour = context.prompts.pickColour();
    return colour ? std::optional<int>(colorNumber(*colour)) : std::nullopt;
}

void labelFromPickedDates(Context& context, Memory& memory, int cell, DayForm form, bool weeks,
                          bool singleDate) {
    std::optional<dates::DateRange> range;
    // A single day becomes a range that starts and ends on it, so the same loops below yield
    // exactly one label.
    if (singleDate) {
        const QDate day = dates::pickDate(context, {.style = dates::PickerStyle::Plain});
        range = dates::DateRange{day, day};
    } else {
        range = dates::pickDateRange(context);
    }
    if (!range)
        return;
    // Week labels have one fixed form, so the day form plays no part in this case.
    if (weeks)
        labelWeeks(memory, cell, range->start, range->end);
    else
        labelDays(memory, cell, range->start, range->end, form);
}

void addSequenceMembers(ScriptObject& window, Context& context, Memory& memory) {
    // The label number and the extend flag belong to the signature but do not affect the run,
    // which has twelve labels.
    window.addMethod("LabelMonthsSequential(label, cell, code, extend)",
                     [&](int, int cell, int code, bool) { labelMonths(memory, cell, code); });
    window.addMethod("LabelYearSequential(label, cell, code, extend)",
                     [&](int, int cell, int code, bool) { labelYears(memory, cell, code); });
    // The start day counts from Sunday as 1, so 2 with a short week labels Monday to Friday.
    window.addMethod("LabelDowSequential(label, cell, startDay, shortWeek, extend)",
                     [&](int, int cell, int startDay, bool shortWeek, bool) {
                         labelWeekdays(memory, cell, startDay, shortWeek);
                     });
    window.addMethod(
        "LabelSequentialDates(label, cell, weekday, monthDay, showDate, weeks, singleWeek)",
        [&](int, int cell, bool weekday, bool monthDay, bool showDate, bool weeks, bool singleWeek) {
            labelFromPickedDates(context, memory, cell, {weekday, monthDay, showDate}, weeks, singleWeek);
        });
}

void addColourMembers(ScriptObject& window, Context& context, Memory& memory) {
    // The registered methods outlive this function, so they hold their own copy of this local
    // helper. The context and the memory are reference parameters, and capturing them refers to
    // the caller's objects.
    const auto partOf = [](bool background) { return background ? LabelPart::Background : LabelPart::Text; };
    window.addMethod("Mod1LabelColor(bg, cell, reset)", [&, partOf](bool background, int cell, bool reset) {
        const LabelPart part = partOf(background);
        // A reset does not open the picker. A cancelled picker gives no colour, and then nothing
        // is written and no backup is taken.
        const std::optional<int> colour = reset ? resetColour(part) : pickedColour(context);
        if (colour)
            setLabelColour(memory, cell, part, *colour);
    });
    window.addMethod("ModLabelColor(bg)", [&, partOf](bool background) {
        if (const std::optional<int> colour = pickedColour(context))
            setAllLabelColours(memory, partOf(background), *colour);
    });
    window.addMethod("ResetLabelColors(update)", [&](bool) { resetLabelColours(memory); });
}

// Codes other than 1 and 2, including the initial 0, mean left.
Qt::Alignment alignmentOf(int code) {
    if (code == 1)
        return Qt::AlignRight;
    return code == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
}

} // namespace

void addLabelMembers(ScriptObject& window, Context& context, Memory& memory) {
    window.addMethod("AssignMemLabel(label, cell, code, text, colour, year)",
                     [&](int, int cell, int code, const Value& text, const Value& colour, const Value& year) {
                         // A text value takes precedence over the code even when it is empty,
                         // which blanks the label. A value of another kind lets the code choose
                         // the text.
                         assignLabel(memory, cell, code,
                                     text.isText() ? std::optional(text.text()) : std::nullopt,
                                     numberOf(colour), numberOf(year));
                     });
    window.addMethod("UpdateStoredLabel(cell, caption, colour, noScreenUpdate)",
                     [&](const Value& cell, const QString& caption, const Value& colour, bool) {
                         // The cell may arrive as the caption of a cell-number label, which is why
                         // it is converted here and not by the signature.
                         storeLabel(memory, cellOf(cell), caption, numberOf(colour));
                     });
    window.addMethod("cGetMemLabelCaption(cell)", [&](int cell) {
        // Reading a label through this method also moves the memory to that cell, so it is not a
        // plain query.
        memory.goTo(cell);
        return memory.label(cell);
    });
    addSequenceMembers(window, context, memory);
    addColourMembers(window, context, memory);

    // The custom labels window looks its table up in the store when it is constructed, so the
    // declaration has to come before it can be opened.
    context.store.declare(customLabelTable, monthTable, monthLabelTable);
    context.windows.add<MonthRangeDialog>({MonthRangeDialog::moduleName});
    window.addMethod("LabelMonthRange(label, cell, extend, abbreviated)",
                     [&](int, int cell, bool extend, bool abbreviated) {
                         // The dialog answers with a flag that is true when it was cancelled. An
                         // answer that is not a flag is treated as cancelled too, so labelling
                         // needs an explicit false.
                         const Value cancelled = context.windows.run(MonthRangeDialog::moduleName);
                         if (!cancelled.isFlag() || cancelled.flag())
                             return;
                         // The range and the month names are read from the store after the dialog
                         // has ended, so the choices just made there are the ones used.
                         labelMonthRange(memory, cell, storedMonthRange(context.store), {extend, abbreviated},
                                         storedMonthNames(context.store));
                     });
    // The window's constructor takes the memory by reference, and std::ref keeps the stored
    // argument from becoming a copy.
    context.windows.add<CustomLabelsWindow>(
        {CustomLabelsWindow::moduleName, CustomLabelsWindow::publishedName}, std::ref(memory));
    // The cell becomes the window's first argument, which it takes as its target.
    window.addMethod("openuserdefinedlabels(cell)",
                     [&](int cell) { context.windows.open(CustomLabelsWindow::moduleName, {cell}); });
}

void addLabelPanelMembers(ScriptObject& window, MemoryPanel& panel, Context& context) {
    // Two methods share this value after the function has returned, so both hold it by shared
    // pointer. It starts at 0, which stands for left.
    auto alignment = std::make_shared<int>(0);
    window.addMethod("SetLabelAlign(alignment)", [&panel, alignment](int code) {
        *alignment = code;
        // Rows of the panel are numbered from 1, and there is one for each cell of a displayed
        // set.
        for (int position = 1; position <= setSize; ++position)
            panel.row(position).label.setAlignment(alignmentOf(code));
    });
    // The menu request receives functions for the alignment and the custom window, so both are
    // looked up when the menu asks for them. Once the menu call returns, the caption control loses
    // its bold type if the window has one.
    window.addMethod("MemPopUp(cell, label)", [&, alignment](int cell, int labelNumber) {
        Window& main = panel.window();
        const LabelMenuRequest request{
            .window = main,
            .cell = cell,
            .labelNumber = labelNumber,
            .alignment = [alignment] { return *alignment; },
            .customWindowOpen = [&context] { return context.windows.find("oCustLabel") != nullptr; },
        };
        showContextMenu(context, labelMenu(request));
        if (Control* caption = main.findControl("MCLabel"))
            caption->setBold(false);
    });
}

} // namespace nb::memory
