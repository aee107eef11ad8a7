/*
 * Declares the window for staging a pairing's segments, with its controls as members. They are
 * built in the order in which they stand here, before the constructor's body lays them out and
 * connects them. The segments themselves are not held: rows() fetches their table from the store.
 */
#pragma once

#include "pilotlog/names.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

namespace nb::pilotlog {

/// Typing the segments of one pairing into a staging grid, most fields copied from the segment
/// above and the next departure worked out from the ground time, then adding them to the log.
class ManualEntryWindow : public Window {
public:
    static constexpr const char* module = manualEntryModule;
    static constexpr const char* published = "oManFltSegs";

    explicit ManualEntryWindow(Context& context);

protected:
    void describe(ScriptObject& members) override;

private:
    Table& rows() const;
    void layOut();
    void setColumns();
    void connectGrid();
    void connectKeys();
    void spinnerChanged();
    void enableDeleteAndSave();
    void resetGrid();
    void moveDate(int days);
    void copyFromPrevious();
    void pickFirstDate(Record row);
    void addRows();
    void deleteRows();
    void deleteAll();
    void calculate();
    void saveToLog();
    void addFromCalendar();
    void pointerMoved(int column);
    QString gridTip() const;

    // Four digits without a point, from the last ground time entered in the grid; empty until
    // then. Scripts read it as cnextdeptime.
    QString nextDeparture_;
    // Affects only the wording of a tip.
    bool tailHadFocus_ = false;
    // The column under the pointer at its last move, kept to tell entering the lay city column
    // from moving within it. 0 matches no column, since they count from 1.
    int hoveredColumn_ = 0;

    TableGrid grid_{*this, "Grid1"};
    Label spinnerLabel_{*this, "Label1", "# Segments to add/delete"};
    // The range starts at 1, so the add key always adds at least one row.
    Spinner count_{*this, "Spinner1", 1, 12, "99"};
    Key add_{*this, "Command1"};
    Key delete_{*this, "Command2"};
    TextBox pairing_{*this, "PairNum"};
    Label pairingNote_{*this, "Label3", "Will automatically fill all empty flight segments"};
    TextBox credit_{*this, "PairingCredit"};
    Key calc_{*this, "Command3", "Calc", "Sums all segment times and puts into the Pairing Credit Box"};
    Key save_{*this, "SaveToPFL", "Add Pairing Segments to Pilot Flight Log"};
    Key deleteAll_{*this, "DeleteAll", "Delete All Segments", "Delete all pairing segments"};
    CheckBox deleteAfter_{*this, "DelAfterSave",
                          "Automatically Delete ALL Pairing Segments After Adding to PFL"};
    Key fromCalendar_{*this, "Command4", "Add Pairing from Flight Calendar",
                      "Click to cycle to a pairing from you Flight Calendar schedule that you want to add"};
    Label wheelNote_{*this, "Label5", "Use Mouse Wheel to change date +/-"};
    Label readOnlyNote_{*this, "Label6", "Column is Read Only"};
};

} // namespace nb::pilotlog
