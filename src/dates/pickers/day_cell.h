#pragma once

#include "platform/ui/control.h"

namespace nb::dates {

/// How a day is painted. `Signal` keeps the hue of the colours set, in a calm tone.
enum class DayTone { Plain, Muted, Tinted, Chosen, Signal };

/// The state of one day on a calendar's page.
struct DayLook {
    /// The colours by which scripts tell the state.
    QColor text;
    QColor back;
    DayTone tone = DayTone::Plain;
    bool bold = false;
    bool framed = false;
    bool isToday = false;
};

/// One day on a calendar's page.
class DayCell : public Control {
public:
    DayCell(Container& parent, const QString& name);

    QString caption() const override { return caption_; }
    void show(const QString& caption, const DayLook& look);

protected:
    void describe(ScriptObject& members) override;

private:
    class Face;

    QString caption_;
    DayLook look_;
};

} // namespace nb::dates
