#pragma once

#include "platform/ui/controls/key.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/layouts.h"

namespace nb::dates {

/// The list of years with its "-" and "+" keys. A text that is no listed year is not taken.
class YearChooser {
public:
    /// The script names of its controls.
    struct Names {
        QString list;
        QString back;
        QString forward;
    };

    /// `changed` runs after the user's choice.
    YearChooser(Container& parent, const Names& names, Action changed);

    LayoutItem layout();

    int year() const { return year_; }
    /// Also shows a year that is not listed. Runs no handler.
    void setYear(int year);
    void setEnabled(bool enabled);
    /// Enables each key while it can move the year.
    void showKeys();

private:
    bool canStep(int direction) const;
    void step(int direction);
    void dropUnlistedText();

    DropDown list_;
    Key back_;
    Key forward_;
    int year_;
};

} // namespace nb::dates
