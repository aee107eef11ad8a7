/*
 * Connects the backup and swap keys to the memory operations and shows their feedback. The
 * handlers don't paint the result of a freeze or swap themselves: the memory signals it,
 * acknowledge changes colours and captions, and a one-shot timer calls rest to put them back. A
 * freeze therefore looks the same whichever key or menu entry started it. The swap key's enabled
 * state is worked out again when either box or the memory changes.
 */
#include "memory/panel/backup_and_swap_keys.h"

#include "dialogs/dialogs.h"
#include "memory/operations/arranging.h"
#include "memory/operations/restoring.h"
#include "memory/panel/tips.h"
#include "memory/settings.h"
#include "platform/core/date_text.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/menus/context_menu.h"

namespace nb::memory {

namespace {

constexpr int feedbackMilliseconds = 1200;
constexpr int questionPixelsUp = 110;
constexpr const char* cellNumberMask = "9999999";
constexpr int swapBoxWidth = 52;

constexpr QColor restingRestore{176, 226, 175};
constexpr QColor restingFreeze{30, 70, 120};
constexpr QColor justFrozen{234, 0, 0};

} // namespace

BackupAndSwapKeys::BackupAndSwapKeys(Window& window, Memory& memory)
    : PanelPart(window, memory),
      firstCell_(window, "swap1", cellNumberMask),
      secondCell_(window, "swap2", cellNumberMask),
      feedbackTimer_(window, "Timer3", feedbackMilliseconds, WindowTimer::Ticks::Once) {
    connectBackupKeys();
    connectSwapKey();
    connectSwapBoxes();

    feedbackTimer_.onTick([this] { rest(); });
    window.keep(memory.acknowledged.connect([this](Feedback feedback) { acknowledge(feedback); }));
    // The resting look is set here too, so that colours and captions at the start come from the
    // same place as after feedback.
    rest();
}

Row BackupAndSwapKeys::backupLayout() {
    makeSquare(restore_);
    makeSquare(freeze_);
    return keyRow({restore_, freeze_});
}

Row BackupAndSwapKeys::swapLayout() {
    for (NumberBox* box : {&firstCell_, &secondCell_})
        box->setFixedWidth(swapBoxWidth);
    return keyRow({firstCell_, swap_, secondCell_, withLabel_});
}

void BackupAndSwapKeys::connectBackupKeys() {
    restore_.setAccessKey('R');
    // A function and not a fixed text, because the frozen stamp at its end changes with each
    // freeze.
    restore_.setToolTip([this] {
        return "Click to Restore Memory Values to those before latest change\r"
               "  - Or -\r"
               "Right-click open backup menu to:\r"
               "  Restore memory from one of the last five iterative backups \r"
               "  Freeze a backup\r"
               "  Restore frozen backup set on " +
               frozenStamp();
    });
    restore_.onClick([this] { undoLatestChange(memory_); });
    restore_.onRightClick([this] { offerBackups(); });

    // This key has no access key, because Alt+F opens the File menu.
    freeze_.setToolTip([this] {
        return alternatives(
            {R"(Click to set new "Frozen" Backup)",
             "Right-click to restore (Unfreeze) \"Frozen\" backup set on: \r   [" + frozenStamp() + "]"});
    });
    freeze_.onClick([this] { freezeNow(); });
    freeze_.onRightClick([this] {
        // This gesture asks first, whereas the entry in the backup menu restores the frozen copy
        // at once.
        if (dialogs::ask(context_, R"(Confirm Restore Memory to "Frozen" Calc Values?)", questionPixelsUp))
            restoreFrozen(memory_);
    });
}

void BackupAndSwapKeys::offerBackups() {
    Menu menu;
    // The generation is captured by value, since an entry runs long after its turn of the loop.
    // The entry "Restore B/U -2" restores generation 2, and choosing a generation that does not
    // exist changes nothing.
    for (int generation = 1; generation <= Backups::generations; ++generation)
        menu.push_back(bar(QString("Restore B/U -%1").arg(generation),
                           [this, generation] { restoreBackup(memory_, generation); }));
    menu.push_back(separator());
    menu.push_back(bar("Set Frozen B/U", [this] { freezeNow(); }));
    menu.push_back(bar("Restore Frozen B/U", [this] { restoreFrozen(memory_); }));
    showContextMenu(context_, menu);
}

QString BackupAndSwapKeys::frozenStamp() const {
    const QDateTime moment = context_.store.get(settings::frozenAt);
    // An invalid time gives "none yet", so both tooltips that use the stamp still read properly.
    return moment.isValid() ? timeStampText(moment) : "none yet";
}

void BackupAndSwapKeys::freezeNow() {
    freeze(memory_, context_.desktop.clock.now());
}

void BackupAndSwapKeys::connectSwapKey() {
    makeIconKey(swap_, "swap", "Swap cells");
    swap_.setToolTip([this] { return swapTip(); });
    swap_.onClick([this] { swapChosenCells(memory_); });
    swap_.onRightClick([this] { freezeNow(); });
    swap_.onWheel([this](int direction) { rotate(memory_, rotationOf(direction)); });
    // During feedback the pointer must not repaint the key, or the green or red would vanish
    // before the timer ends.
    swap_.onHover([this](bool over) {
        if (!feedbackTimer_.isRunning())
            swap_.setBackColor(over ? colors::yellow : colors::white);
    });
}

void BackupAndSwapKeys::connectSwapBoxes() {
    firstCell_.bind(settings::firstSwapCell);
    secondCell_.bind(settings::secondSwapCell);
    withLabel_.bind(settings::swapsLabels);

    // Takes no arguments and reads the current state when it runs, so the same function serves
    // both boxes and the memory.
    const auto enableSwapKey = [this] { swap_.setEnabled(canSwapChosenCells(memory_)); };
    for (NumberBox* box : {&firstCell_, &secondCell_}) {
        box->setToolTip(
            [this] { return R"(Enter value in valid range: "1" to )" + quotedNumber(memory_.count()); });
        box->onAnyChange(enableSwapKey);
        // The pointer is captured by value because the callback outlives the loop variable.
        followMemory([box] { box->refresh(); });
    }
    followMemory(enableSwapKey);
}

QString BackupAndSwapKeys::swapTip() const {
    QStringList actions;
    // With the key disabled, the tip leaves out the click and the right-click and keeps the two
    // wheel lines, as rotating does not depend on the boxes.
    if (swap_.isEnabled()) {
        actions << "Click to swap values between Mem Cells " + quotedNumber(firstCell_.integer()) + " and " +
                       quotedNumber(secondCell_.integer())
                << R"(Right-click to Set a "Frozen" memory backup)";
    }
    actions << "Mouse wheel back to rotate memory values down through fixed mem locations"
            << "Mouse wheel forward to rotate memory values up through fixed mem locations";
    return alternatives(actions);
}

void BackupAndSwapKeys::acknowledge(Feedback feedback) {
    if (feedback == Feedback::Stored)
        return;
    // Clears what an earlier acknowledgement left. If a swap follows a freeze within the 1200 ms,
    // only the swap key is painted below, and without this step the other two would stay red with
    // exchanged captions.
    rest();
    feedbackTimer_.start();
    if (feedback == Feedback::Swapped)
        return swap_.setBackColor(colors::green);

    // Feedback that is neither Stored nor Swapped, such as Frozen, gets here and marks all three
    // keys.
    for (Key* key : {&restore_, &swap_, &freeze_})
        key->setBackColor(justFrozen);
    restore_.setCaption("F");
    freeze_.setCaption("S");
}

// Must reset everything that acknowledge can change, since it does not know which feedback came
// before. A new colour or caption there needs its counterpart here.
void BackupAndSwapKeys::rest() {
    swap_.setBackColor(colors::yellow);
    restore_.setBackColor(restingRestore);
    restore_.setCaption("R");
    freeze_.setBackColor(restingFreeze);
    freeze_.setCaption("F");
}

} // namespace nb::memory
