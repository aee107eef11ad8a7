/*
 * Joins a list of table records with a year and shows the date that a caller works out from them.
 * The list and the year report the user's choices through the one `changed` action; the owner then
 * reads chosen() and years() and passes the result to show(). Nothing here computes the date
 * itself.
 */
#include "dates/date_calc/countdown.h"

#include "platform/tables/table.h"

#include <QWidget>

namespace nb::dates {
namespace {

constexpr int dayDigits = 5;

} // namespace

Countdown::Countdown(Container& parent, const Names& names, Table& table, const TextField& name,
                     const Action& changed)
    : table_(table),
      list_(parent, names.list),
      years_(parent, names.year, changed),
      date_(parent, names.date),
      days_(parent, names.days) {
    // The list reads the table through these functions, which hold `table` and `name` by
    // reference, so both must outlive it. A number without a record gives an empty line.
    list_.setSource(
        {[&table] { return table.count(); },
         [&table, &name](int number) { return table.has(number) ? table[number][name] : QString(); }});
    // Ignoring the width hint keeps long record names from widening the window.
    list_.widget()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    list_.onChange(changed);
    date_.keepSpaceWhenHidden();
    days_.setReadout(dayDigits);
    days_.setBold(true);
    days_.keepSpaceWhenHidden();
}

LayoutItem Countdown::layout(const LayoutItem& mark) {
    return Column{Row{Grow{list_}, years_.layout()}, Row{date_, mark, Stretch{}, days_}};
}

std::optional<Record> Countdown::chosen() const {
    // The position in the list serves as the record number, so no choice or a record that has gone
    // gives an empty result.
    if (!table_.has(list_.index()))
        return {};
    return table_[list_.index()];
}

void Countdown::choose(int record, int year) {
    list_.setIndex(record);
    years_.setYear(year);
}

void Countdown::show(const QString& text, QDate date, QDate today) {
    date_.setCaption(date.isValid() ? text : QString());
    // A date that has passed gives a negative count: seen from the 20th, the 25th gives 5 and the
    // 18th gives -2.
    days_.setCaption(date.isValid() ? QString::number(today.daysTo(date)) : QString());
}

void Countdown::setEnabled(bool enabled) {
    list_.setEnabled(enabled);
    years_.setEnabled(enabled);
    date_.setVisible(enabled);
    days_.setVisible(enabled);
}

} // namespace nb::dates
