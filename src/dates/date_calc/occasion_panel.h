#pragma once

#include "dates/date_calc/countdown.h"
#include "dates/date_calc/date_calc_variant.h"
#include "platform/ui/controls/panel.h"
#include "platform/ui/window.h"

#include <array>

namespace nb::dates {

struct Anniversary;

/// The part of Date Calc that counts the days to an occasion and lists the next three.
class OccasionPanel {
public:
    /// Counts from `today`, which must outlive it. `updated` runs after each `update`.
    OccasionPanel(Window& window, const DateCalcVariant& variant, const QDate& today, Action updated);

    LayoutItem layout();
    /// Works out every occasion's next anniversary, lists the nearest and chooses the first of them.
    void update();

private:
    void connectKeys(const DateCalcVariant& variant);
    void addScriptMembers();
    void setEnabled(bool enabled);
    void showChosen();
    void showUpcoming(const std::vector<Anniversary>& upcoming);
    QString chosenName() const;
    void deleteChosen();

    Window& window_;
    const QDate& today_;
    Action updated_;
    bool linesStayGreen_;
    Table& occasions_;

    Countdown countdown_;
    Key add_{window_, "Command7", "Add New Birthday, or Important Date"};
    Key delete_{window_, "Command10", "Delete"};
    Panel board_{window_, "UpcomingBoard"};
    std::array<Label, 3> lines_{{{window_, "Label17"}, {window_, "Label18"}, {window_, "Label19"}}};
};

} // namespace nb::dates
