#pragma once

#include "lib/display_format.h"
#include "platform/core/number_picture.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/controls/spinner.h"

#include <QString>

#include <optional>

namespace nb {
class LayoutItem;
}

namespace nb::dialogs {

/// How a window lets its user choose a number format: the list "0" to "12" and "E", the arrows that
/// step through it and, if it has one, the "Commas" box. It starts at two decimals with commas.
class DecimalsList {
public:
    /// The names that scripts use; without one for `commas` there is no such box.
    struct Names {
        QString list;
        QString arrows;
        QString commas = {};
    };

    DecimalsList(Container& parent, const Names& names);

    /// The caption and the controls in a row.
    LayoutItem row(const QString& caption = "Decimals");

    /// The position in the list, 1 to 14, as windows hand it to each other.
    int position() const { return list_.index(); }
    /// 0 to 12, or 13 for scientific.
    int decimals() const { return position() - 1; }
    bool hasCommas() const { return commas_ && commas_->isChecked(); }

    /// These run no handler. A position outside the list counts as its nearer end.
    void setPosition(int position);
    void setCommas(bool commas);

    lib::DisplayFormat format() const { return {hasCommas(), decimals()}; }
    QString text(double value) const { return lib::formatNumber(value, format()); }
    /// The format as a mask for boxes and columns.
    QString mask(int wholeDigits = NumberPicture{}.wholeDigits) const;

    /// Runs after each choice in the list, step of the arrows and click on the box.
    void onChange(const Action& handler);

    DropDown& list() { return list_; }
    Spinner& arrows() { return arrows_; }
    CheckBox& commasBox() { return commas_.value(); }

private:
    DropDown list_;
    Spinner arrows_;
    std::optional<CheckBox> commas_;
};

} // namespace nb::dialogs
