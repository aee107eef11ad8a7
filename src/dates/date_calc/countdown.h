#pragma once

#include "dates/date_calc/year_chooser.h"
#include "platform/tables/record.h"
#include "platform/ui/controls/label.h"

namespace nb::dates {

/// What the holiday and the occasion panel share: a list of a table's records, a year, and the
/// labels for the date that these two name and the days until it.
class Countdown {
public:
    /// The script names of its controls.
    struct Names {
        QString list;
        YearChooser::Names year;
        QString date;
        QString days;
    };

    /// `changed` runs after the user's choice of a record or a year.
    Countdown(Container& parent, const Names& names, Table& table, const TextField& name,
              const Action& changed);

    /// `mark` stands behind the date.
    LayoutItem layout(const LayoutItem& mark = {});

    /// The record chosen in the list.
    std::optional<Record> chosen() const;
    /// Chooses a record and a year, and runs no handler.
    void choose(int record, int year);
    /// Shows a text for the date and the days from `today` to it; both are blank for the empty date.
    void show(const QString& text, QDate date, QDate today);
    /// Disables the choices and hides the labels, or undoes that.
    void setEnabled(bool enabled);
    void requery() { list_.requery(); }
    YearChooser& years() { return years_; }

private:
    Table& table_;
    DropDown list_;
    YearChooser years_;
    Label date_;
    Label days_;
};

} // namespace nb::dates
