#pragma once

#include "platform/ui/controls/date_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/option_group.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/window.h"

namespace nb::dates {

/// The window in which occasions are added, changed, deleted, sorted and printed.
class OccasionEditor : public Window {
public:
    /// Whether the opener waits for it.
    enum class Mode { Modal, Modeless };

    OccasionEditor(Context& context, Mode mode);

private:
    /// The list's columns.
    enum class ListColumn { Name = 1, Date = 2 };

    void arrange();
    void connectEntry();
    void connectList();
    void placeBesideDateCalc();

    void beginEntry();
    void endEntry(const QString& newCaption);
    bool isEntryComplete() const;
    void pickEntryDate();
    void save();
    void deleteCurrent();

    bool isEditing(ListColumn column) const;
    void toggleEditing(ListColumn column);
    void finishEditing();
    void sort();
    void goToFirstRow();
    void showState();
    void showOrder();
    /// Calls a method of Date Calc, if that is open.
    void tellDateCalc(const QString& method);

    Table& occasions_;
    bool entering_ = false;

    Label nameLabel_{*this, "OccasionLabel", "Occasion"};
    Label dateLabel_{*this, "DateLabel", "Date"};
    TextBox name_{*this, "Occasion"};
    DateBox date_{*this, "OccasionDate"};
    Key newOrSave_{*this, "NewSave"};
    Key deleteOrCancel_{*this, "DeleteCancel"};
    TableGrid list_{*this, "Grid1"};
    OptionGroup order_{*this, "SortBy", {"Occasion", "mm/dd"}};
    Key sort_{*this, "Sort", "Sort"};
    Key editNames_{*this, "EditOcc"};
    Key editDates_{*this, "EditDate"};
    Key print_{*this, "DoPrint", {}, "Print Important Dates"};
};

} // namespace nb::dates
