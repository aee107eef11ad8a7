/*
 * Keeps one chosen year in step with an editable list and two keys that move it by one. A key
 * picks an entry in the list instead of writing the year, so that the list's change handler takes
 * the year over and enables the keys again. Text that matches no entry leaves the year alone and
 * is replaced by it when the list loses focus.
 */
#include "dates/date_calc/year_chooser.h"

#include "dates/holidays/holiday_tables.h"
#include "platform/ui/theme/theme.h"

namespace nb::dates {
namespace {

/// Later years are reached through the list.
constexpr int lastYearByKey = 2030;
constexpr int listWidth = 74;

QStringList listedYears() {
    QStringList years;
    for (int year = firstListedYear; year <= lastListedYear; ++year)
        years << QString::number(year);
    return years;
}

} // namespace

YearChooser::YearChooser(Container& parent, const Names& names, Action changed)
    : list_(parent, names.list, listedYears()),
      back_(parent, names.back, "-"),
      forward_(parent, names.forward, "+"),
      year_(firstListedYear) {
    list_.setEditable();
    list_.setFixedWidth(listWidth);
    list_.onAnyChange([this] {
        // Entries count from 1, so index 5 is 2020 + 5 - 1 = 2024. Index 0 stands for unlisted
        // text.
        if (list_.index() > 0)
            year_ = firstListedYear + list_.index() - 1;
        showKeys();
    });
    list_.onChange(std::move(changed));
    list_.onLeave([this] { dropUnlistedText(); });
    back_.setFixedWidth(theme::controlHeight);
    back_.onClick([this] { step(-1); });
    forward_.setFixedWidth(theme::controlHeight);
    forward_.onClick([this] { step(1); });
}

LayoutItem YearChooser::layout() {
    return Row{"Year", back_, list_, forward_}.spacing(theme::keySpacing);
}

void YearChooser::setYear(int year) {
    year_ = year;
    list_.setValue(QString::number(year));
}

void YearChooser::setEnabled(bool enabled) {
    list_.setEnabled(enabled);
    showKeys();
}

void YearChooser::showKeys() {
    back_.setEnabled(list_.isEnabled() && canStep(-1));
    forward_.setEnabled(list_.isEnabled() && canStep(1));
}

bool YearChooser::canStep(int direction) const {
    const int next = year_ + direction;
    // The "+" key stops at 2030, while "-" also works from the later years: from 2033 it goes to
    // 2032.
    return next >= firstListedYear && next <= (direction > 0 ? lastYearByKey : lastListedYear);
}

void YearChooser::step(int direction) {
    if (canStep(direction))
        list_.pick(year_ + direction - firstListedYear + 1);
}

void YearChooser::dropUnlistedText() {
    if (list_.index() == 0)
        setYear(year_);
}

} // namespace nb::dates
