#pragma once

#include <QDate>
#include <QString>

#include <optional>

/// Writing labels onto cells, singly and in sequences. None of these takes a backup.
namespace nb::memory {

class Memory;

/// Stores a label as given. A label on the last cell or beyond adds empty cells, so that the memory
/// ends one cell past the labelled one.
void storeLabel(Memory& memory, int cell, const QString& text, std::optional<int> colour = {});

/// Stores a given text without its outer blanks, or else the standard text of a label code.
void assignLabel(Memory& memory, int cell, int code, const std::optional<QString>& text = {},
                 std::optional<int> colour = {}, std::optional<int> year = {});

/// Twelve months from a code of the first (11 for January), growing the memory where they pass its end.
void labelMonths(Memory& memory, int cell, int firstCode);
/// Years from a code (2023 to 2030) to 2030.
void labelYears(Memory& memory, int cell, int firstCode);
/// Five weekdays or seven, from a weekday (Sunday is 1).
void labelWeekdays(Memory& memory, int cell, int firstDay, bool shortWeek);

/// How the days of a range are written.
struct DayForm {
    bool weekday = false;     ///< "Tue"
    bool monthAndDay = false; ///< "Jan 30"
    bool date = false;        ///< "01/30/2024"
};

/// One label for each day of a range. A run that passed the end of the memory leaves it ending at its
/// last label.
void labelDays(Memory& memory, int cell, QDate start, QDate end, DayForm form);
/// One label for each week that a range touches, named by its first day inside the range.
void labelWeeks(Memory& memory, int cell, QDate start, QDate end);

/// The text of a day, as `labelDays` writes it.
QString dayLabel(QDate day, DayForm form);

} // namespace nb::memory
