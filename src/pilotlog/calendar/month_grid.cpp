#include "pilotlog/calendar/month_grid.h"

#include "pilotlog/tables/companion_tables.h"
#include "platform/tables/store.h"

namespace nb::pilotlog {

std::array<QDate, 42> monthPage(const QDate& anyDayOfMonth) {
    const QDate first(anyDayOfMonth.year(), anyDayOfMonth.month(), 1);
    const QDate start = first.addDays(-(first.dayOfWeek() % 7));
    std::array<QDate, 42> days;
    for (int k = 0; k < 42; ++k)
        days[k] = start.addDays(k);
    return days;
}

QString dayText(Store& store, const QDate& day) {
    Table* calendar = store.find(dayTable.tableName());
    if (!calendar || calendar->isEmpty())
        return {};
    // The calendar holds one record a day in date order, so the day's number is its distance.
    const QDate start = calendar->first()[dayTable.date];
    const qint64 number = start.daysTo(day) + 1;
    if (number < 1 || number > calendar->count())
        return {};
    Record record = calendar->at(static_cast<int>(number));
    return record[dayTable.date] == day ? record[dayTable.shortText] : QString();
}

void fillBidMonths(Store& store, int year) {
    Table& months = store[monthTable];
    for (Record row : months) {
        if (row[monthTable.begins].isValid() || row.number() > 12)
            continue;
        const QDate first(year, row.number(), 1);
        row.set(monthTable.begins, first);
        row.set(monthTable.ends, first.addMonths(1).addDays(-1));
    }
}

QString bidMonthCaption(Store& store, int row) {
    Table& months = store[monthTable];
    if (!months.has(row))
        return {};
    const QString name = months[row][monthTable.month].trimmed();
    const QDate begins = months[row][monthTable.begins];
    return begins.isValid() ? name + " " + QString::number(begins.year()) : name;
}

} // namespace nb::pilotlog
