#pragma once

#include "platform/ui/controls.h"

namespace nb::pilotlog {

/// The start and end dates of the flight log's date range, moved a day at a time or picked in a
/// calendar; the log follows every change at once.
class DayDialog : public Window {
public:
    static constexpr const char* module = "pickdates";

    /// Takes the top and left at which it stands.
    DayDialog(Context& context, const Arguments& arguments);

protected:
    void describe(ScriptObject& members) override;

private:
    void layOut();
    void change(DateBox& box, const QDate& date);
    void pick(DateBox& box, const Key& key, QSize framing);
    void apply();

    bool isOpening_ = true;
    DateBox begins_{*this, "Text1"};
    DateBox ends_{*this, "Text2"};
    Key pickBegin_{*this, "Command1", "Select Begin Date"};
    Key pickEnd_{*this, "Command2", "Select End Date"};
    Key beginLater_{*this, "Command3", "+"};
    Key beginEarlier_{*this, "Command4", "-"};
    Key endLater_{*this, "Command5", "+"};
    Key endEarlier_{*this, "Command6", "-"};
    Key ok_{*this, "Command7", "Ok"};
};

} // namespace nb::pilotlog
