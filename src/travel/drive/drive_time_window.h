#pragma once

#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::travel {

/// How long a road trip between two places takes at a chosen speed and hours of driving a day, with
/// the times one speed step faster and slower beside it.
class DriveTimeWindow : public tools::ToolWindow {
public:
    static constexpr const char* module = "calcdrivetime";
    static constexpr const char* published = "oCalcDriveTime";

    DriveTimeWindow(const tools::Suite& suite, const Arguments& arguments);

private:
    struct RowLabels {
        Label& speed;
        Label& tripTime;
        Label& perDay;
        Label& lastDay;
    };

    void layOut();
    void takeUnit(const Value& unit);
    void settleSpeed();
    void showTripLine();
    void calculate();

    double distance_ = 0;
    QString start_, destination_, beginPlace_, endPlace_;
    bool inKilometres_ = false;

    Spinner hoursPerDay_{*this, "HrsPerDay", 1, 18, "99.9"};
    Spinner speed_{*this, "Speed", 5, 95, "99"};
    Label speedLabel_{*this, "Label2"};
    Label tripLine_{*this, "Label4"};
    Label speed1_{*this, "Spd1"}, speed2_{*this, "spd2"}, speed3_{*this, "spd3"};
    Label time1_{*this, "tt1"}, time2_{*this, "tt2"}, time3_{*this, "tt3"};
    Label perDay1_{*this, "d1pday"}, perDay2_{*this, "d2pday"}, perDay3_{*this, "d3pday"};
    Label lastDay1_{*this, "ld1"}, lastDay2_{*this, "ld2"}, lastDay3_{*this, "ld3"};
    Label speedHeading_{*this, "Label1", "Speed"};
    Label timeHeading_{*this, "Label3", "Trip Time"};
    Label perDayHeading_{*this, "ddpd"};
    Label lastDayHeading_{*this, "Label5"};
    Key showRoute_{*this, "ShowRoute", "Display Route"};
};

} // namespace nb::travel
