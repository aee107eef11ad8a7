/*
 * Builds the groups of controls, adds the window members that scripts use, and arranges everything
 * in nested rows, columns and grids. The groups are joined mainly by the memory they share: each
 * follows its changes, so a script that wants a refresh only has the memory announce itself.
 * Construction creates the controls first and attaches their layout last. Further controls can
 * then be added to three rows that are kept for this purpose.
 */
#include "memory/panel/memory_panel.h"

#include "memory/memory.h"
#include "memory/panel/backup_and_swap_keys.h"
#include "memory/panel/cell_row.h"
#include "memory/panel/check_keys.h"
#include "memory/panel/clear_keys.h"
#include "memory/panel/count_keys.h"
#include "memory/panel/function_keys.h"
#include "memory/panel/highlight.h"
#include "memory/panel/row_buffer.h"
#include "memory/panel/scroll_keys.h"
#include "memory/panel/selector.h"
#include "memory/panel/step_keys.h"
#include "memory/panel/store_key.h"
#include "memory/panel/tips.h"
#include "platform/ui/theme/theme.h"

#include <deque>
#include <optional>

namespace nb::memory {

namespace {

/// The controls follow the memory by themselves, so each of these only has them look again.
constexpr const char* refreshingMembers[] = {
    "CheckMemSwapEnabled",
    "CheckSwapEnable",
    "ChkMemButtonsEnabled",
    "ChkTTMButtonsEnabled",
    "GetMemLocTT",
    "SetCheckButtons",
    "setmfxtip",
    "SetOverMemValTip",
    "SettfmTip",
    "SetttmTip",
    "UpdateCombo3",
    "UpdateMemLabel",
    "UpdateSetMem",
};

LayoutItem titled(Label& title, const LayoutItem& keys) {
    title.setQuiet();
    // The stretch takes up the spare width, which keeps the keys at the left under their title.
    return Column{title, Row{keys, Stretch{}}}.spacing(rowSpacing);
}

} // namespace

// Owns the controls of the panel. Members are initialised in the order of their declaration, and
// several depend on earlier ones, so moving a line here can make one use another before it exists.
class MemoryPanel::Parts : PanelPart {
public:
    Parts(Window& window, Memory& memory);

    LayoutItem layout();
    Row& keysAt(KeyPlace place);

    std::deque<CellRow> rows;

private:
    void addMembers();
    void showChecks(int mode);
    LayoutItem cellsLayout();
    LayoutItem keysLayout();
    LayoutItem group(const QString& title, const LayoutItem& keys);

    Label status_{window_, "Memlabel"};
    /// The number of the group of eight cells that the panel starts in, for scripts; the panel itself
    /// moves by cells.
    DropDown setSelector_{window_, "Combo2"};
    // Has to stand before storeKey_ and selector_, which receive a reference to it.
    Highlight highlight_{window_, memory_};
    StoreKey storeKey_{window_, memory_, highlight_};
    FunctionKeys functionKeys_{window_, memory_};
    ScrollKeys scrollKeys_{window_, memory_};
    Selector selector_{window_, memory_, highlight_};
    CheckKeys checkKeys_{window_, memory_};
    ClearKeys clearKeys_{window_, memory_};
    BackupAndSwapKeys backupAndSwapKeys_{window_, memory_};
    CountKeys countKeys_{window_, memory_};
    StepKeys stepKeys_{window_, memory_};
    // Optional because it can't be built with the other members: it reads the rows while it is
    // constructed, and those are created only in the constructor's body.
    std::optional<RowBuffer> buffer_;

    // Must follow checkKeys_ and clearKeys_, whose layouts it and the next line take. The rows are
    // members so that keysAt can hand them out for additions.
    Row checking_ = checkKeys_.layout();
    Row clearing_ = clearKeys_.layout();
    Row tools_ = keyRow({});
    std::deque<Label> titles_;
};

MemoryPanel::Parts::Parts(Window& window, Memory& memory) : PanelPart(window, memory) {
    for (int position = 1; position <= setSize; ++position)
        rows.emplace_back(window, memory, highlight_, position);
    buffer_.emplace(window, memory, rows);

    followMemory([this] {
        status_.setCaption(
            QString("Memory: [%1]      Dom: [%2]").arg(memory_.count()).arg(memory_.domainWords().brief));
    });
    setSelector_.setVisible(false);
    // Rounds up so that a last, partly filled set counts as well: with sets of 8, 20 cells give
    // (20 + 7) / 8 = 3.
    const auto sets = [this] { return (memory_.count() + setSize - 1) / setSize; };
    setSelector_.setSource({.count = sets, .text = [](int set) { return QString::number(set); }});
    followMemory([this, sets] {
        // Its entries are the numbers of the sets, so only their count can change.
        if (setSelector_.count() != sets())
            setSelector_.requery();
        // The index counts from 1. A first cell of 9 gives 8 / 8 + 1 = 2, while 5 gives 4 / 8 + 1
        // = 1, the set in which the display starts. The requery comes first so that the entry for
        // a new set exists by now.
        setSelector_.setIndex((memory_.displayed().first - 1) / setSize + 1);
    });
    addMembers();
}

void MemoryPanel::Parts::addMembers() {
    for (const char* name : refreshingMembers)
        window_.addMethod(name, [this](Arguments) { memory_.announce(); });
    window_.addMethod("Check(mode)", [this](int mode) { showChecks(mode); });
    window_.addMethod("SetChkTT(checked)", checkBoxTip);
    window_.addProperty("cmemvaltip", [this] { return valueBoxTip(memory_); });
    window_.addProperty("cbreak", [] { return tipSeparator; });
}

/// Shows every box unchecked for 0, checked for 1, and otherwise as its cell is.
void MemoryPanel::Parts::showChecks(int mode) {
    if (mode > 1)
        return memory_.announce();
    for (CellRow& row : rows)
        row.checkBox.setChecked(mode == 1);
}

Row& MemoryPanel::Parts::keysAt(KeyPlace place) {
    switch (place) {
    case KeyPlace::Checking: return checking_;
    case KeyPlace::Clearing: return clearing_;
    case KeyPlace::Tools: break;
    }
    // Placed after the switch so that the function returns a row for any value of the enumeration.
    return tools_;
}

// Meant to be called once, as the constructor of the panel does: each call makes the group titles
// anew, under the same names.
LayoutItem MemoryPanel::Parts::layout() {
    const Column content{
        Row{storeKey_.key, functionKeys_.globalKey, Stretch{}, status_}.spacing(theme::keySpacing),
        cellsLayout(),
        Stretch{},
        Rule{},
        keysLayout(),
    };
    return Group{"", content};
}

LayoutItem MemoryPanel::Parts::cellsLayout() {
    constexpr int valueShare = 3;
    constexpr int labelShare = 2;
    constexpr int scrollColumn = 7;

    Grid table;
    for (int position = 1; position <= setSize; ++position) {
        CellRow& row = rows[position - 1];
        // These seven items fill columns 0 to 6, which leaves column 7 for the scroll keys. An
        // item added here means raising scrollColumn as well.
        table.addRow({row.number, functionKeys_.at(position), row.fromKey, row.toKey,
                      Grow{row.valueBox, valueShare}, Grow{row.label, labelShare}, row.checkBox});
    }
    table.add(Span{scrollKeys_.layout(), 1, setSize}, 0, scrollColumn);

    table.addRow({Span{selector_.caption, scrollColumn}});
    // The list spans the number and function key columns, so that the other controls line up with
    // their counterparts in the rows above.
    table.addRow({Span{selector_.list, 2}, selector_.fromKey, selector_.toKey, selector_.valueBox,
                  selector_.label, selector_.checkBox});
    return table.spacing(rowSpacing);
}

LayoutItem MemoryPanel::Parts::keysLayout() {
    const Row checkAndBackup{group("Check", checking_), group("Backup", backupAndSwapKeys_.backupLayout())};
    const Row countAndStep{titled(countKeys_.caption, countKeys_.layout()),
                           group("Step", stepKeys_.layout())};
    Grid groups{
        {checkAndBackup, group("Clear", clearing_)},
        {group("Swap", backupAndSwapKeys_.swapLayout()), countAndStep},
    };
    return Column{groups.spacing(theme::spacing).growColumn(0).growColumn(1), tools_};
}

LayoutItem MemoryPanel::Parts::group(const QString& title, const LayoutItem& keys) {
    // The title "Check" yields a label named MemoryCheckTitle. The label is stored in titles_
    // because it has to live as long as the panel, and adding later titles doesn't move it.
    return titled(titles_.emplace_back(window_, "Memory" + title + "Title", title), keys);
}

// The base class is constructed first, so window() can already be used to build the parts.
MemoryPanel::MemoryPanel(Container& mainWindow, Memory& memory)
    : Panel(mainWindow, "MemoryPanel"), parts_(std::make_unique<Parts>(window(), memory)) {
    parts_->layout().attachTo(*this);
}

// Defined here, where Parts is a complete type, as the unique_ptr needs in order to delete it.
MemoryPanel::~MemoryPanel() = default;

CellRow& MemoryPanel::row(int position) {
    // Throws std::out_of_range for a position without a row, including 0.
    return parts_->rows.at(position - 1);
}

void MemoryPanel::addAt(KeyPlace place, const LayoutItem& item) {
    parts_->keysAt(place).add(item);
}

} // namespace nb::memory
