#pragma once

#include "dates/pickers.h"
#include "dates/pickers/calendar_window.h"

#include <span>

namespace nb::dates {

/// What sets one style of the date picker apart.
struct PickerVariant {
    PickerStyle style;
    QString module;
    QString published = {};
    QString windowName = "Form1";
    CalendarWording wording = {};
};

/// Every style.
std::span<const PickerVariant> pickerVariants();
const PickerVariant& variantOf(PickerStyle style);

/// The calendar in which one click picks a day and closes the window.
class DatePicker : public CalendarWindow {
public:
    DatePicker(Context& context, const PickerVariant& variant, QDate start, const QString& caption);
    /// From a script's arguments: start date, left, top, target, caption, whether to give a text.
    DatePicker(Context& context, const PickerVariant& variant, Arguments arguments);

    /// The day picked, or until then the start date.
    QDate date() const { return date_; }
    /// Makes the date the `Value` of a control when the window closes.
    void writeInto(const ObjectRef& target) { target_ = target; }

protected:
    DayLook lookOf(QDate day, bool underPointer) const override;
    void pick(QDate day) override;

private:
    LayoutItem addMonthHeading();
    void deliver();

    PickerStyle style_;
    QDate date_;
    bool givesText_ = false;
    ObjectRef target_;
};

} // namespace nb::dates
