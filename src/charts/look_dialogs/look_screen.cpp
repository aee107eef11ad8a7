/*
 * Builds one input control for each column of a list and moves values between those controls, a
 * table record and a chart's look. The column's kind decides which control is made and how its
 * value is read and set; its setting decides whether it takes part in the exchange with a look.
 * controls_ runs parallel to columns_, so a column's index finds its control. The column list is
 * held by reference and must outlive the screen.
 */
#include "charts/look_dialogs/look_screen.h"

#include "charts/look_dialogs/color_swatch.h"
#include "platform/core/error.h"
#include "platform/tables/record.h"

#include <algorithm>

#include <QFontDatabase>

namespace nb::charts {

LookScreen::LookScreen(Window& window, const std::vector<LookColumn>& columns)
    : window_(window), columns_(columns) {
    for (const LookColumn& column : columns)
        controls_.push_back(&make(column));
}

Input& LookScreen::make(const LookColumn& column) {
    switch (column.kind) {
    case ColumnKind::Text: return window_.add<TextBox>(column.control);
    case ColumnKind::FontName: {
        auto& list = window_.add<DropDown>(column.control);
        offerFontsFor(list, {});
        return list;
    }
    case ColumnKind::Color: return window_.add<ColorSwatch>(column.control);
    case ColumnKind::Flag: return window_.add<CheckBox>(column.control, column.caption);
    case ColumnKind::Number: {
        auto& spinner = window_.add<Spinner>(column.control, column.lowest, column.highest);
        spinner.setIncrement(column.step);
        return spinner;
    }
    case ColumnKind::Choice: {
        auto& list = window_.add<DropDown>(column.control, column.choices);
        // A choice is stored as its position in the list, not as its text; setValue() sets it the
        // same way.
        list.valueIsIndex();
        return list;
    }
    case ColumnKind::Options: return window_.add<OptionGroup>(column.control, column.choices, 1);
    }
    throw Error("A stored look has a field of no known kind.");
}

Input& LookScreen::control(const QString& column) const {
    const LookColumn& found = columnNamed(columns_, column);
    // The distance from the vector's start is the index of the control: the third column gives 2.
    // This holds because the column found is an element of columns_ itself and not a copy.
    return *controls_.at(&found - columns_.data());
}

Value LookScreen::value(const QString& column) const {
    const LookColumn& found = columnNamed(columns_, column);
    const Input& input = control(column);
    // Fonts are carried by family name, since a position would depend on which fonts the system
    // has.
    if (found.kind == ColumnKind::FontName)
        return static_cast<const DropDown&>(input).text();
    return input.value();
}

void LookScreen::setValue(const QString& column, const Value& value) {
    const LookColumn& found = columnNamed(columns_, column);
    Input& input = control(column);
    if (found.kind == ColumnKind::FontName) {
        auto& list = static_cast<DropDown&>(input);
        // Offered before it is looked up, so that a font the system lacks can still be chosen.
        offerFontsFor(list, value.text().trimmed());
        list.setIndex(list.indexOf(value.text()));
    } else if (found.kind == ColumnKind::Choice) {
        static_cast<List&>(input).setIndex(static_cast<int>(value.number()));
    } else if (found.kind == ColumnKind::Number) {
        // Stored numbers may lie outside the control's range: with bounds 0 and 100, 250 is shown
        // as 100.
        static_cast<Spinner&>(input).setNumber(std::clamp(value.number(), found.lowest, found.highest));
    } else {
        input.setValue(value);
    }
}

void LookScreen::onChange(const std::function<void(const LookColumn&)>& changed) {
    // Each handler keeps its own copy of the callback but only a reference to the column.
    for (std::size_t index = 0; index < columns_.size(); ++index)
        controls_[index]->onChange([changed, &column = columns_[index]] { changed(column); });
}

void LookScreen::readFrom(const chart::Look& look) {
    for (const LookColumn& column : columns_) {
        // A column without a setting has no counterpart in the look, so its control keeps its
        // value.
        if (!column.setting.isEmpty())
            setValue(column.column, column.fromLook(look));
    }
}

void LookScreen::apply(const LookColumn& column, chart::Look& look) const {
    if (!column.setting.isEmpty())
        column.toLook(look, value(column.column));
}

void LookScreen::storeIn(const Record& record) const {
    for (const LookColumn& column : columns_)
        record.setValue(column.column, value(column.column));
}

void LookScreen::loadFrom(const Record& record) {
    for (const LookColumn& column : columns_) {
        const Value stored = record.value(column.column);
        // A null field is shown as the blank value of its kind, so that nothing from the
        // previously shown record stays on the screen.
        setValue(column.column, stored.isNull() ? blankValue(column.fieldKind()) : stored);
    }
}

void offerFontsFor(DropDown& list, const QString& fontName) {
    // The families are fetched only for an empty list; later calls at most add one missing name,
    // and indexOf() giving 0 means missing.
    if (list.count() == 0)
        list.setItems(QFontDatabase::families());
    if (!fontName.isEmpty() && list.indexOf(fontName) == 0)
        list.addItem(fontName);
}

} // namespace nb::charts
