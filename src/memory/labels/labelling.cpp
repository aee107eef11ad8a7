/*
 * Builds label texts from codes or dates and writes them to consecutive cells. Every write ends in
 * storeLabel, which enlarges the memory as needed and takes no backup, so a caller that wants one
 * must open the surrounding change itself. Month, year and weekday runs keep the cell added after
 * a last label, while day and week runs cut it off again.
 */
#include "memory/labels/labelling.h"

#include "memory/labels/label_codes.h"
#include "memory/memory.h"
#include "platform/core/date_text.h"

#include <algorithm>

namespace nb::memory {

namespace {

constexpr int monthsInYear = 12;
constexpr int daysInWeek = 7;
constexpr int workDays = 5;

/// Labels from a cell on, one text each. A run always goes to its end, and a label on the last
/// cell adds the next one, as a stored label does.
void labelRun(Memory& memory, int cell, const std::vector<QString>& texts) {
    // The outer change gathers the stores of the whole run, each of which opens a change of its
    // own.
    memory.change(Backup::Skip, [&] {
        for (std::size_t k = 0; k < texts.size(); ++k)
            storeLabel(memory, cell + static_cast<int>(k), texts[k]);
    });
}

/// The same, after which a memory that grew ends at the last label.
void labelRunTrimmed(Memory& memory, int cell, const std::vector<QString>& texts) {
    memory.change(Backup::Skip, [&] {
        // The size has to be noted before the run, because storing labels may alter it.
        const int noted = memory.count();
        labelRun(memory, cell, texts);
        const int last = cell + static_cast<int>(texts.size()) - 1;
        // Seven labels from cell 10 in a memory of 16 end at cell 16, and storing there asks for a
        // 17th cell; the resize returns to 16. Twelve labels from cell 10 end at 21, which becomes
        // the new size. The result never falls below the earlier size or one set.
        if (memory.count() > noted)
            memory.cells().resize(std::max({noted, last, setSize}));
    });
}

std::vector<QString> codeTexts(int cell, int firstCode, int count) {
    std::vector<QString> texts;
    for (int k = 0; k < count; ++k)
        texts.push_back(labelOfCode(firstCode + k, cell + k));
    return texts;
}

} // namespace

void storeLabel(Memory& memory, int cell, const QString& text, std::optional<int> colour) {
    memory.change(Backup::Skip, [&] {
        // Equality counts as well: labelling cell 8 of 8 asks for 9 cells. Growing comes first
        // because the record fetched next must exist.
        if (cell >= memory.count())
            memory.cells().growTo(cell + 1, NewLabel::Blank);
        Record record = memory.cells()[cell];
        record.set(cellTable.label, text);
        // Without a colour the cell keeps the one it has.
        if (colour)
            record.set(cellTable.labelColour, *colour);
    });
}

void assignLabel(Memory& memory, int cell, int code, const std::optional<QString>& text,
                 std::optional<int> colour, std::optional<int> year) {
    storeLabel(memory, cell, text ? text->trimmed() : labelOfCode(code, cell, year), colour);
}

void labelMonths(Memory& memory, int cell, int firstCode) {
    labelRun(memory, cell, codeTexts(cell, firstCode, monthsInYear));
}

void labelYears(Memory& memory, int cell, int firstCode) {
    // The run stops at the last year that has a code: starting at 2025 gives six labels, up to
    // 2030. A start after 2030 gives a count of zero or less and so no labels.
    labelRun(memory, cell, codeTexts(cell, firstCode, labelCode::lastYear - firstCode + 1));
}

void labelWeekdays(Memory& memory, int cell, int firstDay, bool shortWeek) {
    labelRun(memory, cell,
             codeTexts(cell, labelCode::sunday + firstDay - 1, shortWeek ? workDays : daysInWeek));
}

QString dayLabel(QDate day, DayForm form) {
    constexpr int brief = 3;
    QString text;
    // The full date wins when both date forms are asked for.
    if (form.date)
        text = dateText(day);
    else if (form.monthAndDay)
        text = monthName(day.month()).left(brief) + ' ' + QString::number(day.day());
    // Qt counts Monday as 1 and Sunday as 7, while weekdayName wants Sunday as 1: Tuesday goes
    // from 2 to 3, and Sunday from 7 to 1. Tuesday 4 March with month and day becomes "Tue, Mar
    // 4".
    if (form.weekday)
        text = weekdayName(day.dayOfWeek() % daysInWeek + 1).left(brief) + (form.date ? " " : ", ") + text;
    return text;
}

void labelDays(Memory& memory, int cell, QDate start, QDate end, DayForm form) {
    std::vector<QString> texts;
    // Both ends are included, and a start after the end gives no labels.
    for (QDate day = start; day <= end; day = day.addDays(1))
        texts.push_back(dayLabel(day, form));
    labelRunTrimmed(memory, cell, texts);
}

void labelWeeks(Memory& memory, int cell, QDate start, QDate end) {
    std::vector<QString> texts;
    // The first step goes to the next Sunday, and later ones go a full week. From a Wednesday it
    // adds 7 - 3 = 4 days and from a Sunday 7, so a partial first week still gets its label.
    for (QDate day = start; day <= end; day = day.addDays(daysInWeek - day.dayOfWeek() % daysInWeek))
        texts.push_back(QString("\"Week %1\"").arg(weekOfYear(day)));
    labelRunTrimmed(memory, cell, texts);
}

} // namespace nb::memory
