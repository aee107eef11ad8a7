/*
 * Gives scripts commands that work the Date Calc window through its named controls: they fill in
 * members, click keys and read the captions that result. `addRoutines` registers the commands, and
 * the helpers above it do the work. Most queries reach the window through `dateCalc`, which throws
 * while it is closed, so a script has to open it first. Formatting an event, printing and asking
 * for a date do not need that window.
 */
#include "dates/routines.h"

#include "calc/names.h"
#include "dates/names.h"
#include "dates/pickers.h"
#include "lib/text/phrases.h"
#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/script/routines.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/window_registry.h"

#include <QScopeGuard>

namespace nb::dates {
namespace {

/// What a script may ask of the holidays or the occasions.
enum class EventQuery { Name = 1, Days = 2, Next = 3 };

/// What a script may have Date Calc work out.
enum class Computation { DaysBetween = 1, Add = 2, Subtract = 3 };

/// The controls of Date Calc that count the days to one kind of event.
struct EventControls {
    // The first three members are control names, looked up in the window at each query; the flag
    // only chooses the wording of the sentence.
    const char* list;
    const char* years;
    const char* days;
    bool isImportant;
};

constexpr EventControls holidayControls{"Combo1", "Combo2", "Label7", false};
constexpr EventControls occasionControls{"Combo3", "Combo4", "Label12", true};

Window& dateCalc(Context& context) {
    Window* window = context.windows.find(dateCalcName);
    if (!window)
        throw Error("Date Calc is not open.", dateCalcName);
    return *window;
}

// Presses the main window's own keys, and does nothing when there is no main window. Closing is
// skipped if Date Calc is not open.
void openDateCalc(Context& context, bool close, bool invisible) {
    Window* mainWindow = context.windows.find(calc::mainWindowName);
    if (!mainWindow)
        return;
    if (!close)
        mainWindow->control(launcherKey).click({true});
    else if (context.windows.isOpen(dateCalcName))
        mainWindow->control(closeKey).click();
    // The window is looked up only now, because the click above may have opened or closed it.
    if (Window* window = context.windows.find(dateCalcName); window && invisible)
        window->hide();
}

// The count is compared as text after trimming: " 1 " gives "in 1 day", "0" gives "Today" and "12"
// gives "in 12 days".
QString eventSentence(const QString& name, const QString& days, bool important, bool next) {
    const QString count = days.trimmed();
    QString when = " in " + count + (count == "1" ? " day" : " days");
    if (count == "0")
        when = " Today";
    return QString(next ? "Next Next " : "Next ") + (important ? "Important Event " : "Holiday ") +
           lib::quoted(name) + when;
}

// Positions count from 1. From the last event the list wraps to the first and the year moves on by
// one, unless no year or the last year is chosen: at event 12 of 12 and year 2 of 5, the step
// leads to event 1 of year 3.
void stepToNextEvent(DropDown& list, DropDown& years) {
    const bool isLast = list.index() >= list.count();
    list.setIndex(isLast ? 1 : list.index() + 1);
    if (isLast && years.index() > 0 && years.index() < years.count())
        years.pick(years.index() + 1);
    // The event is picked last, when the year is already the new one.
    list.pick(list.index());
}

/// Gives nothing for a query that does not exist.
std::optional<QString> queryEvent(Window& window, const EventControls& controls, EventQuery query,
                                  bool formatted) {
    auto& list = window.control<DropDown>(controls.list);
    // Only the control is fetched here. Its caption is read after a possible step, so a formatted
    // answer tells the days to the new event.
    const Control& days = window.control(controls.days);
    // The bare count is returned whether or not a formatted answer was asked for.
    if (query == EventQuery::Days)
        return days.caption();
    if (query == EventQuery::Next)
        stepToNextEvent(list, window.control<DropDown>(controls.years));
    else if (query != EventQuery::Name)
        return {};
    const QString name = list.text().trimmed();
    return formatted ? eventSentence(name, days.caption(), controls.isImportant, query == EventQuery::Next)
                     : name;
}

// A closed window gives the text "-1" here and an unknown query throws. `queryOccasion` does the
// reverse: it throws for a closed window and gives false for an unknown query.
QString queryHoliday(Context& context, EventQuery query, bool formatted) {
    if (!context.windows.isOpen(dateCalcName))
        return "-1";
    const std::optional<QString> answer = queryEvent(dateCalc(context), holidayControls, query, formatted);
    if (!answer)
        throw Error("The function number of DateCalcHoliday is 1, 2 or 3.");
    return *answer;
}

Value queryOccasion(Context& context, EventQuery query, bool formatted) {
    const std::optional<QString> answer = queryEvent(dateCalc(context), occasionControls, query, formatted);
    return answer ? Value(*answer) : Value(false);
}

// Drops the first character of each caption, then the spaces around the rest, so "-Picnic "
// becomes "Picnic". The lines are parted by a carriage return alone.
QString nextTwoOccasions(Window& window) {
    const auto line = [&window](const char* label) {
        return window.control(label).caption().mid(1).trimmed();
    };
    return line("Label17") + '\r' + line("Label18");
}

// Works in the window's own fields, so the dates a script passes replace those shown there.
Value compute(Window& window, Computation computation, const Value& date, const Value& other, bool workDays) {
    const auto moveDate = [&](const char* from, const char* key, const char* to) {
        window.setMember(from, date);
        window.control("Spinner1").setMember("Value", other);
        window.control(key).click();
        return window.member(to);
    };
    // Adding starts from `date1` and reads `date2`; subtracting runs the other way, so the given
    // date goes into `date2` and the answer comes from `date1`.
    switch (computation) {
    case Computation::DaysBetween:
        window.setMember("date1", date);
        window.setMember("date2", other);
        window.control("Command3").click();
        return window.control(workDays ? "Label9" : "Label3").caption();
    case Computation::Add: return moveDate("date1", "Command11", "date2");
    case Computation::Subtract: return moveDate("date2", "Command12", "date1");
    }
    // Reached when the number is none of the three computations.
    return false;
}

void printThroughEditor(Context& context) {
    Window& editor = *context.windows.open(modelessEditorModule);
    // Set up right after opening, so the editor is closed even if hiding it or printing throws.
    const auto closeEditor = qScopeGuard([&editor] { editor.close(); });
    editor.hide();
    editor.control("DoPrint").click();
}

// Expects the format in capitals, as `askForDate` passes it. An empty format gives the date
// itself, and an unknown one that does not begin with J gives true.
Value inFormat(QDate date, const QString& format, QDate today, WindowRegistry& windows) {
    if (format.isEmpty())
        return date;
    if (format == "C")
        return windows.shownDate(date);
    if (format == "DMY")
        return date.toString("d MMMM yyyy");
    if (format == "MDY")
        return date.toString("MMMM d, yyyy");
    if (format == "YMD") {
        // Asking for this form leaves the program writing its dates month-day-year with hyphens.
        windows.useHyphenatedDates();
        return date.toString("yyyy/MM/dd");
    }
    if (!format.startsWith('J'))
        return true;
    // Counts from 1 January of today's year, not of the date's: 1 February gives 32, 31 December
    // of the year before gives 0, and in 2023 the date 1 January 2024 gives 366.
    const qint64 dayNumber = QDate(today.year(), 1, 1).daysTo(date) + 1;
    // A final C asks for the number as text.
    return format.endsWith('C') ? Value(QString::number(dayNumber)) : Value(dayNumber);
}

Value askForDate(Context& context, const QString& format) {
    // Set before the picker opens, and not set back here afterwards.
    context.windows.setShortYears(false);
    const QDate date = pickDate(context, {.style = PickerStyle::Plain});
    return inFormat(date, format.toUpper(), context.desktop.clock.today(), context.windows);
}

} // namespace

// The handlers keep a reference to the context, so it must outlive the registered routines.
void addRoutines(Context& context) {
    const auto routines = context.routines.category("Date Calc");
    routines.add(
        "OpenDateCalc(lClose, lInvisible)",
        [&context](bool close, bool invisible) { openDateCalc(context, close, invisible); },
        "Opens Date Calc hidden, or closes it.");
    routines.add(
        "DateCalcCompute(nFunction, dDate, dDateOrDays, lWorkDays)",
        [&context](Computation computation, Value date, Value other, bool workDays) {
            return compute(dateCalc(context), computation, date, other, workDays);
        },
        "1: the days between two dates; 2: a date plus days; 3: a date less days.");
    routines.add(
        "DateCalcHoliday(nFunction, lFormatted)",
        [&context](EventQuery query, bool formatted) { return queryHoliday(context, query, formatted); },
        "1: the chosen holiday; 2: the days until it; 3: steps to the next one.");
    routines.add(
        "DateCalcImportantDate(nFunction, lFormatted)",
        [&context](EventQuery query, bool formatted) { return queryOccasion(context, query, formatted); },
        "1: the chosen occasion; 2: the days until it; 3: steps to the next one.");
    routines.add(
        "cGetNextTwoImportantDates", [&context] { return nextTwoOccasions(dateCalc(context)); },
        "The next two occasions, one a line.");
    routines.add(
        "DateCalcPrintIdates", [&context] { printThroughEditor(context); }, "Prints the occasions.");
    routines.add("FormatEvent(cName, cDays, lImportant, lNext)", eventSentence,
                 "A sentence that tells when a holiday or an occasion comes.");
    routines.add(
        "GetDate(cFormat)",
        [&context](std::optional<QString> format) { return askForDate(context, format.value_or(QString())); },
        "Asks for a date. Formats: C, DMY, MDY, YMD, J and JC.");
}

} // namespace nb::dates
