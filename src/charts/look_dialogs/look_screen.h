#pragma once

#include "charts/look/look_columns.h"
#include "platform/ui/controls.h"

#include <functional>
#include <vector>

namespace nb {
class Record;
}

namespace nb::charts {

/// The controls of a look dialog that a list of stored fields names, one for each, made in the
/// window so that scripts find them by name. It carries their values to and from a record and a
/// chart's look.
class LookScreen {
public:
    LookScreen(Window& window, const std::vector<LookColumn>& columns);

    const std::vector<LookColumn>& columns() const { return columns_; }

    /// The control of a field; an Error when the list has none.
    Input& control(const QString& column) const;
    template <class T>
    T& control(const QString& column) const {
        return static_cast<T&>(control(column));
    }
    Value value(const QString& column) const;
    /// Shows a value without running the control's handlers.
    void setValue(const QString& column, const Value& value);

    /// Runs `changed` with the column after each change that the user makes.
    void onChange(const std::function<void(const LookColumn&)>& changed);

    /// Shows the chart's settings in every control that stands for one.
    void readFrom(const chart::Look& look);
    /// Sets the chart's setting of one control.
    void apply(const LookColumn& column, chart::Look& look) const;

    void storeIn(const Record& record) const;
    void loadFrom(const Record& record);

private:
    Input& make(const LookColumn& column);

    Window& window_;
    const std::vector<LookColumn>& columns_;
    std::vector<Input*> controls_;
};

/// Makes the drop-down list of the installed font families, which also offers `fontName` when the
/// system lacks it.
void offerFontsFor(DropDown& list, const QString& fontName);

} // namespace nb::charts
