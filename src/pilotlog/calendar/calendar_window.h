#pragma once

#include "platform/ui/controls.h"

namespace nb::pilotlog {

/// The companion's main window: a month of the year calendar with the day texts, the bid months,
/// and the keys to the flight log, the pairings, the profile and the occasions. Closing it ends the program.
class CalendarWindow : public Window {
public:
    explicit CalendarWindow(Context& context);

    /// The position in `Months` of the bid month shown.
    int selectedMonth() const;

protected:
    void describe(ScriptObject& members) override;

private:
    void layOut();
    void connectKeys();
    void showMonth();
    void paintMonth(QPainter& painter, const QRect& area) const;
    void addTrip();
    QDate shownMonth() const;
    void playSound(int number);
    void addWindowItem(const QString& name);
    void releaseWindowItem(const QString& name);

    QStringList windowItems_;

    ListBox months_{*this, "List1"};
    Label monthTitle_{*this, "Label1"};
    Canvas page_{*this, "Canvas1", {700, 510}};
    DropDown windows_{*this, "Combo1"};
    Key flightLog_{*this, "Command7", "Flight Log", "Open the pilot flight log"};
    Key pairings_{*this, "Command1", "Add Pairings",
                  "Add pairings copied from the crew system to the flight log"};
    Key trip_{*this, "Command2", "Add Trip", "Put the trip copied to the clipboard on the calendar"};
    Key profile_{*this, "Command3", "Profile", "Edit the pilot information profile"};
    Key occasions_{*this, "Command4", "Occasions", "Enter birthdays and other dates to show on the calendar"};
    Key help_{*this, "Command5", "Help", "How the calendar and the flight log work"};
    Key quit_{*this, "Command6", "Quit", "Back up the tables and quit Plenmark"};
};

} // namespace nb::pilotlog
