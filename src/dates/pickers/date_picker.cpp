#include "dates/pickers/date_picker.h"

#include "platform/core/date_text.h"

namespace nb::dates {
namespace {

using conversion::valueAt;

/// The positions of a script's arguments.
enum Argument : std::size_t { Start, Left, Top, Target, Caption, GivesText };

const DayLook pointedLook{
    .text = colors::yellow, .back = colors::black, .tone = DayTone::Tinted, .bold = true};

QDate startDate(const Value& given, PickerStyle style) {
    if (given.isText() && style == PickerStyle::Standard)
        return parseDate(given.text());
    return dateOrEmpty(given);
}

QString textOrNothing(const Value& value) {
    return value.isText() ? value.text() : QString();
}

} // namespace

std::span<const PickerVariant> pickerVariants() {
    static const std::vector<PickerVariant> variants{
        {.style = PickerStyle::Standard,
         .module = "newdatepicker50",
         .windowName = "SelectDate",
         .wording = {.shortHeadings = true, .todayLine = "%1, %2 %3, %4"}},
        {.style = PickerStyle::Plain, .module = "newdatepicker33"},
        {.style = PickerStyle::ForBox,
         .module = "newdatepicker34",
         .published = "oPickDate",
         .wording = {.caption = "%1  %2 ... Select Date"}},
        {.style = PickerStyle::WithinForm,
         .module = "newdatepicker",
         .wording = {.accessKeys = false, .todayLine = "Today is %1, %2 %3 , %4", .caption = "%1  %2"}},
    };
    return variants;
}

const PickerVariant& variantOf(PickerStyle style) {
    return *std::ranges::find(pickerVariants(), style, &PickerVariant::style);
}

DatePicker::DatePicker(Context& context, const PickerVariant& variant, QDate start, const QString& caption)
    : CalendarWindow(context, variant.wording, start), style_(variant.style), date_(givenDate()) {
    setName(variant.windowName);
    setCaption(caption.isEmpty() ? "Select Date" : caption);
    setAlwaysOnTop(style_ != PickerStyle::WithinForm);
    arrange(style_ == PickerStyle::Standard ? addMonthHeading() : LayoutItem(), {});
    addVariable("RetDate", date_);
    addVariable("lreturnasstring", givesText_);
    onClose([this] { deliver(); });
}

DatePicker::DatePicker(Context& context, const PickerVariant& variant, Arguments arguments)
    : DatePicker(context, variant, startDate(valueAt(arguments, Start), variant.style),
                 textOrNothing(valueAt(arguments, Caption))) {
    placeAsAsked(valueAt(arguments, Left), valueAt(arguments, Top), style_ == PickerStyle::WithinForm);
    givesText_ = style_ == PickerStyle::Standard && valueAt(arguments, GivesText) == Value(true);
    if (const Value& target = valueAt(arguments, Target); target.isObject() && style_ == PickerStyle::ForBox)
        writeInto(target.object());
}

LayoutItem DatePicker::addMonthHeading() {
    auto& heading = add<Label>("SelectedMonth");
    heading.setHeading();
    heading.setAlignment(Qt::AlignHCenter);
    heading.onRefresh([this, &heading] { heading.setCaption(month().toString("MMM yyyy")); });
    return heading;
}

DayLook DatePicker::lookOf(QDate day, bool underPointer) const {
    return underPointer ? pointedLook : plainLook(day, style_ != PickerStyle::WithinForm);
}

void DatePicker::pick(QDate day) {
    date_ = day;
    close();
}

void DatePicker::deliver() {
    if (style_ != PickerStyle::ForBox)
        setResult(givesText_ ? Value(dateText(date_)) : Value(date_));
    else if (target_)
        target_->setMember("Value", date_);
}

} // namespace nb::dates
