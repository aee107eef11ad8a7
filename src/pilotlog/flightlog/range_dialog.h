#pragma once

#include "platform/ui/controls.h"

namespace nb::pilotlog {

/// The start and end dates of the flight log's date range, as month, day and year spinners or from
/// the range calendar; "Ok" has the log show the range.
class RangeDialog : public Window {
public:
    static constexpr const char* module = "pickdates2";
    static constexpr const char* published = "oPdd";

    /// Takes the top and left at which it stands.
    RangeDialog(Context& context, const Arguments& arguments);

protected:
    void describe(ScriptObject& members) override;

private:
    struct DateSpinners {
        Spinner& month;
        Spinner& day;
        Spinner& year;
    };

    void layOut();
    void connect(DateSpinners spinners);
    void setDates(const QDate& begins, const QDate& ends);
    static void set(DateSpinners spinners, const QDate& date);
    static void fitDay(DateSpinners spinners);
    static QDate dateOf(DateSpinners spinners);
    void accept();
    void pickRange();

    QDate beginDate_, endDate_;
    bool isOpening_ = true;
    QSize openingSize_;

    // One month past either end may be typed or reached by an arrow; it is then brought round.
    Spinner beginMonth_{*this, "BegMonth", 0, 13, "99"};
    Spinner beginDay_{*this, "BegDay", 1, 31, "99"};
    Spinner beginYear_{*this, "BegYear", 2020, 2035, "9999"};
    Spinner endMonth_{*this, "EndMonth", 0, 13, "99"};
    Spinner endDay_{*this, "EndDay", 1, 31, "99"};
    Spinner endYear_{*this, "EndYear", 2020, 2035, "9999"};
    Key calendar_{*this, "Command20"};
    Key ok_{*this, "Command7", "Ok"};
    DateSpinners begins_{beginMonth_, beginDay_, beginYear_};
    DateSpinners ends_{endMonth_, endDay_, endYear_};
};

} // namespace nb::pilotlog
