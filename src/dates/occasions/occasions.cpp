#include "dates/occasions/occasions.h"

#include "dates/calendar.h"
#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"

namespace nb::dates {
namespace {

bool isCompanionCalendarOpen(Store& store) {
    const Table* calendar = store.find("YC5");
    return calendar && calendar->isOpen();
}

Record blankRecord(Table& table) {
    const std::optional<Record> marked =
        table.store().hidesMarked() ? std::nullopt : table.find(&Record::isMarked);
    if (!marked)
        return table.append();
    RecordValues blanks;
    for (const FieldInfo& field : table.fields())
        blanks.push_back(blankValue(field.kind));
    marked->setValues(blanks);
    marked->setMarked(false);
    return *marked;
}

} // namespace

void addOccasion(Table& occasions, const QString& name, QDate date) {
    blankRecord(occasions).set(
        {{occasionTable.name, trimRight(name)}, {occasionTable.date, date}, {occasionTable.showsAge, true}});
}

void deleteOccasion(Context& context, Record occasion) {
    // The calendar finds the lines to take out by the mark, so it must see it before the record goes.
    occasion.setMarked(true);
    updateCompanionCalendar(context);
    occasion.table().compact();
}

void updateCompanionCalendar(Context& context) {
    if (!isCompanionCalendarOpen(context.store))
        return;
    try {
        context.routines.call("addidates", {});
    } catch (const Error&) {
        // The occasions are safe, and the calendar catches up at its next update.
    }
}

void sortOccasions(Table& occasions, OccasionOrder order) {
    const bool byName = order == OccasionOrder::ByName;
    for (const Record occasion : occasions) {
        occasion.set(occasionTable.order, order);
        if (!byName)
            occasion.set(occasionTable.monthAndDay, occasion[occasionTable.date].toString("MM/dd"));
    }
    occasions.sort({byName ? occasionTable.name : occasionTable.monthAndDay});
}

std::vector<Anniversary> updateAnniversaries(Table& occasions, QDate today, int year) {
    std::vector<Anniversary> upcoming;
    for (const Record occasion : occasions) {
        const QDate first = occasion[occasionTable.date];
        QDate next = anniversary(first, year);
        if (next < today)
            next = anniversary(first, year + 1);
        occasion.set({{occasionTable.daysUntil, static_cast<int>(today.daysTo(next))},
                      {occasionTable.age, next.year() - first.year()},
                      {occasionTable.weekday, weekdayName(next)}});
        if (next.isValid())
            upcoming.push_back({occasion, next});
    }
    std::ranges::stable_sort(upcoming, {}, &Anniversary::date);
    return upcoming;
}

QString upcomingLine(const Anniversary& anniversary) {
    const Record occasion = anniversary.occasion;
    const int days = occasion[occasionTable.daysUntil];
    return QString("- %1 -  %2, %3 -  Age %4%5")
        .arg(trimRight(occasion[occasionTable.name]), weekdayName(anniversary.date),
             monthAndDay(anniversary.date), QString::number(occasion[occasionTable.age]),
             days == 0 ? QString(" Today!") : QString(" in %1 days").arg(days));
}

void markNextOccasion(Table& occasions) {
    std::optional<Record> next;
    for (const Record occasion : occasions) {
        const bool isNearer = !next || occasion[occasionTable.daysUntil] < (*next)[occasionTable.daysUntil];
        if (isNearer && occasion[occasionTable.date].isValid())
            next = occasion;
    }
    for (const Record occasion : occasions)
        occasion.set(occasionTable.isNext, occasion == next);
}

} // namespace nb::dates
