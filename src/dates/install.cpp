#include "dates/install.h"

#include "dates/occasions/occasion_table.h"
#include "dates/pickers/date_picker.h"
#include "dates/pickers/range_picker.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"

namespace nb::dates {

void install(Context& context) {
    context.store.declare(occasionTable);
    for (const PickerVariant& variant : pickerVariants())
        context.windows.add<DatePicker>({variant.module, variant.published}, variant);
    context.windows.add<RangePicker>({RangePicker::moduleName});
}

} // namespace nb::dates
