#include "dates/pickers.h"

#include "dates/pickers/date_picker.h"
#include "dates/pickers/range_picker.h"
#include "platform/ui/controls/date_box.h"
#include "platform/ui/window_registry.h"

namespace nb::dates {
namespace {

DatePicker& createPicker(Context& context, const DateRequest& request) {
    const PickerVariant& variant = variantOf(request.style);
    return context.windows.createAs<DatePicker>(variant.module, variant, request.start, request.caption);
}

} // namespace

QDate pickDate(Context& context, const DateRequest& request) {
    DatePicker& picker = createPicker(context, request);
    if (request.anchor)
        picker.placeAt(*request.anchor, Qt::BottomLeftCorner);
    else if (request.at)
        picker.moveTo(request.at->x(), request.at->y());
    picker.runModal();
    return picker.date();
}

void pickDateInto(DateBox& box, Qt::Corner corner) {
    DatePicker& picker = createPicker(box.context(), {.start = box.date(), .style = PickerStyle::ForBox});
    picker.placeAt(box, corner);
    picker.writeInto(box);
    picker.runModal();
}

std::optional<DateRange> pickDateRange(Context& context, const Control* anchor) {
    auto& picker = context.windows.createAs<RangePicker>(RangePicker::moduleName);
    if (anchor)
        picker.placeAt(*anchor, Qt::BottomLeftCorner);
    return picker.runModal().isObject() ? picker.range() : std::nullopt;
}

} // namespace nb::dates
