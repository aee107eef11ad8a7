#pragma once

#include "memory/conditions/condition_controls.h"
#include "memory/memory.h"
#include "platform/tables/setting.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/window.h"

namespace nb::memory {

class Memory;

/// Whether the clear windows remove every empty cell afterwards.
inline const Setting<bool> compressAfterClearing{"lmcompress", false};

/// What the two clear windows share: the heading, "Auto Compress Memory" and the key that clears the
/// cells that the window's condition picks, and closes it.
class ClearWindow : public Window {
public:
    static constexpr const char* publishedName = "oMemClr";

protected:
    ClearWindow(Context& context, Memory& memory, Arguments arguments);

    /// Lays out the condition's entries between the heading and the keys.
    void arrange(const LayoutItem& condition);
    /// The cells to clear; an Error refuses the entries.
    virtual RecordFilter selection() = 0;
    /// The tolerance window's compression takes its own backup.
    virtual Backup compressionBackup() const { return Backup::Skip; }

    Memory& memory_;
    bool displayedOnly_ = false;

private:
    void clearCells();

    Label heading_{*this, "Label2", "Clear Memory Cells that meet the following condition:"};
    CheckBox compress_{*this, "Check1", "Auto Compress Memory"};
    Key clear_{*this, "Command5", "Clear"};
};

/// Clears the cells that a memory condition picks.
class ConditionalClearWindow : public ClearWindow {
public:
    static constexpr const char* moduleName = "clearmemconditional2";
    ConditionalClearWindow(Context& context, Memory& memory, Arguments arguments);

private:
    RecordFilter selection() override;
    ConditionControls condition_;
};

/// Clears the cells whose values lie near a value, or outside its tolerance.
class ToleranceClearWindow : public ClearWindow {
public:
    static constexpr const char* moduleName = "clearmemconditional";
    ToleranceClearWindow(Context& context, Memory& memory, Arguments arguments);

private:
    RecordFilter selection() override;
    Backup compressionBackup() const override { return Backup::Take; }
    void showBetween();

    DropDown test_{*this, "Combo1", {"=", "Btwn", ">", ">=", "<", "<=", "#"}};
    NumberBox value_{*this, "Text3", "999999.99999"};
    Label and_{*this, "Label1", "And"};
    Label plusMinus_{*this, "Label5", "+"};
    NumberBox tolerance_{*this, "Text4", "99999.99999"};
    CheckBox displayedOnlyBox_{*this, "Check2", "This Memset Only"};
};

} // namespace nb::memory
