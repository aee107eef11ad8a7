/*
 * Builds the menu of a cell's label as nested popups. Nearly all bars come down to one helper that
 * stores a member name and an argument list and, on a click, calls that member of the window. Two
 * further helpers put the label number and the cell in front, one for a single label code and one
 * for a list of flags. The arguments are fixed when the menu is built, so a menu belongs to the
 * label and cell it was opened on, and the window must outlive it.
 */
#include "memory/menus/label_menu.h"

#include "memory/labels/label_codes.h"
#include "platform/ui/window.h"

namespace nb::memory {

namespace {

/// The bars of one opening, which all act on its cell through its window.
struct Opening {
    // Holds a copy of the request, though the window in it is still a reference to the caller's.
    LabelMenuRequest request;

    // The action captures the window's address and its own copies of the name and arguments, not
    // this struct, which is a local of labelMenu and is gone when the bar is clicked. The member
    // is found by name, so a changed name shows up only on a click.
    MenuItem call(const QString& prompt, const QString& member, std::vector<Value> arguments) const {
        return bar(prompt, [window = &request.window, member, arguments = std::move(arguments)] {
            window->callMember(member, arguments);
        });
    }
    MenuItem code(const QString& prompt, int labelCode) const {
        return call(prompt, "AssignMemLabel", {request.labelNumber, request.cell, labelCode});
    }
    // The flags follow the label number and the cell, and the order matters since the arguments
    // carry no names. For label 12 and cell 5, the flags {2, true, true} arrive as {12, 5, 2,
    // true, true}.
    MenuItem withCell(const QString& prompt, const QString& member, std::vector<Value> flags) const {
        std::vector<Value> arguments{request.labelNumber, request.cell};
        arguments.insert(arguments.end(), flags.begin(), flags.end());
        return call(prompt, member, std::move(arguments));
    }
};

// Codes are handed out by place, so the order of the prompts is part of their meaning. With a
// first code of 1, "Result" gets 1, "Total" 2 and "Std Dev" 8; a prompt inserted in the middle
// would shift the codes after it.
Menu codeBars(const Opening& opening, const QStringList& prompts, int firstCode) {
    Menu bars;
    for (int k = 0; k < prompts.size(); ++k)
        bars.push_back(opening.code(prompts[k], firstCode + k));
    return bars;
}

MenuItem dayOrDatePopup(const Opening& opening) {
    // The first flag matches the day count of the loop below, where 1 is Sunday and 2 is Monday.
    Menu weekdays{
        opening.withCell("Mon - Fri", "LabelDowSequential", {2, true, true}),
        opening.withCell("Sun - Sat", "LabelDowSequential", {1, false, true}),
        separator(),
    };
    // Days run from 1, so one is subtracted to make day 1 fall on the Sunday code itself and day 7
    // six codes later.
    for (int day = 1; day <= 7; ++day)
        weekdays.push_back(opening.code(weekdayName(day), labelCode::sunday + day - 1));
    // The flags are weekday, month and day, date, weeks, single week.
    const auto dates = [&opening](const QString& prompt, std::vector<Value> flags) {
        // The helper holds the opening by reference, which is enough because it is used only while
        // this popup is being built.
        return opening.withCell(prompt, "LabelSequentialDates", std::move(flags));
    };
    return popup(
        "Day or Date Labels",
        {
            popup("Days of week", std::move(weekdays)),
            separator(),
            popup("Date Range", {dates("Show DOW and month/day", {true, true, false, false, false}),
                                 dates("Show DOW and date", {true, false, true, false, false}),
                                 dates("Show month/day only", {false, true, false, false, false}),
                                 dates("Show date", {false, false, true, false, false})}),
            separator(),
            popup("Weeks", {dates("Week numbers between two dates", {false, false, false, true, false}),
                            dates("Week number for a single date", {false, false, false, true, true})}),
        });
}

MenuItem monthsPopup(const Opening& opening) {
    QStringList names;
    // The names must be gathered from January on, as codeBars gives them consecutive codes from
    // firstMonth.
    for (int month = 1; month <= 12; ++month)
        names << monthName(month);
    Menu bars = codeBars(opening, names, labelCode::firstMonth);
    // The two sequential bars start from the same first month and differ in the last flag: false
    // stays within the existing memory, true adds locations as needed.
    MenuItem stop = opening.withCell("Stop at end of Existing Memory", "LabelMonthsSequential",
                                     {labelCode::firstMonth, false});
    // The four range bars are the combinations of two flags, whether the memory may be extended
    // and whether month names are abbreviated.
    const auto range = [&opening](const QString& prompt, bool extend, bool abbreviated) {
        return opening.withCell(prompt, "LabelMonthRange", {extend, abbreviated});
    };
    bars.push_back(separator());
    bars.push_back(popup("Label Sequential Months (Jan to Dec)",
                         {std::move(stop).hint("Stop labeling if months exceed existing memory"),
                          opening.withCell("Add Memory Locations as Needed", "LabelMonthsSequential",
                                           {labelCode::firstMonth, true})}));
    bars.push_back(separator());
    bars.push_back(popup("Month Range", {range("Full Month Name (no extend)", false, false),
                                         range("Full Month Name (extend)", true, false),
                                         range("Abbrev Month Name (no extend)", false, true),
                                         range("Abbrev Month Name (extend)", true, true)}));
    return popup("Months Labels", std::move(bars));
}

MenuItem yearPopup(const Opening& opening) {
    Menu bars;
    Menu sequences;
    // A year is its own label code, so the bar "Yr 2025" assigns code 2025.
    for (int year = labelCode::firstYear; year <= labelCode::lastYear; ++year)
        bars.push_back(opening.code(QString("Yr %1").arg(year), year));
    // Sequences start no later than 2028, while the prompt names 2030 as the end, so the last one
    // offered covers 2028, 2029 and 2030.
    for (int year = labelCode::firstYear; year <= 2028; ++year)
        sequences.push_back(
            opening.withCell(QString("%1 to 2030").arg(year), "LabelYearSequential", {year, false}));
    bars.push_back(separator());
    bars.push_back(popup("Label Sequential", std::move(sequences)));
    return popup("Year Labels", std::move(bars));
}

MenuItem standardNamePopup(const Opening& opening) {
    // The order fixes the codes 1 to 8.
    const QStringList values{"Result", "Total",   "Average", "Maximum",
                             "Mediun", "Minimum", "Range",   "Std Dev"};
    // These take seven consecutive codes from firstQuarter on, so "Annual" gets firstQuarter + 4.
    const QStringList periods{"First Quarter", "Second Quarter", "Third Quarter", "Fourth Quarter",
                              "Annual",        "Year",           "Year Total"};
    return popup("Assign Label Standard Name",
                 {
                     popup("Value Labels", codeBars(opening, values, 1)),
                     separator(),
                     dayOrDatePopup(opening),
                     separator(),
                     monthsPopup(opening),
                     separator(),
                     yearPopup(opening),
                     separator(),
                     popup("Period Labels", codeBars(opening, periods, labelCode::firstQuarter)),
                     separator(),
                     opening.call("User Defined Labels", "openuserdefinedlabels", {opening.request.cell})
                         .disabledWhen(opening.request.customWindowOpen),
                 });
}

MenuItem justifyPopup(const Opening& opening) {
    // The current alignment is asked through the request's function, not stored as a number, and
    // the bar whose alignment is already set is disabled. Justifying applies to all labels, so
    // neither cell nor label number is passed.
    const auto justify = [&opening](const QString& prompt, char letter, int alignment) {
        return opening.call(prompt, "SetLabelAlign", {alignment})
            .access(letter)
            .disabledWhen(
                [current = opening.request.alignment, alignment] { return current() == alignment; });
    };
    return popup("All Mem Label Justify",
                 {justify("Right", 'R', 1), justify("Center", 'C', 2), justify("Left", 'L', 0)})
        .access('J');
}

} // namespace

Menu labelMenu(const LabelMenuRequest& request) {
    // Lives only while the menu is put together; the bars keep what they need from it.
    const Opening opening{request};
    const int cell = request.cell;
    return {
        opening.code("Clear Label", labelCode::clear).access('e'),
        opening.code("Set Label to Mem Loc", labelCode::cellNumber),
        separator(),
        opening.call("Change Label Color", "Mod1LabelColor", {false, cell}).access('C'),
        opening.call("Change Label Background", "Mod1LabelColor", {true, cell}).access('B'),
        separator(),
        standardNamePopup(opening),
        separator(),
        opening.call("Reset This Label Color", "Mod1LabelColor", {false, cell, true}).access('T'),
        opening.call("Reset This Label BackGround Color", "Mod1LabelColor", {true, cell, true}).access('G'),
        separator(),
        opening.call("Change ALL Label Colors", "ModLabelColor", {false}).access('L'),
        opening.call("Change ALL Label Background", "ModLabelColor", {true}).access('B'),
        separator(),
        justifyPopup(opening),
        separator(),
        opening.call("Re-number All Mem Labels", "RenumMem", {}).access('R'),
        opening.call("Reset ALL Label ColoRs", "ResetLabelColors", {true}).access('R'),
        separator(),
        bar("CLear all Mem Cells", [&window = request.window] { window.control("Command70").click(); })
            .access('L'),
    };
}

} // namespace nb::memory
