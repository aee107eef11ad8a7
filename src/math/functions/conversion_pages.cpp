#include "calc/engine/calculator.h"
#include "math/functions/functions_window.h"
#include "math/functions/key_tips.h"
#include "math/functions/page_keys.h"
#include "math/functions/pages.h"
#include "platform/ui/layouts.h"

namespace nb::math {

void fillConversionPage(FunctionsWindow& window, Page& page, int number) {
    constexpr int keysPerRow = 4;
    calc::Calculator& calculator = window.calculator();
    Grid grid;
    int index = 0;
    for (const ConversionKey& row : conversionKeys(number)) {
        Key& key = page.add<Key>(row.name, row.caption);

        key.onClick([&calculator, &row] { calculator.convert(row.code); });
        key.onRightClick([&calculator, &row] { calculator.convert(row.reverseCode); });
        key.setToolTip([&calculator, &row] { return conversionTip(calculator.text(), row.from, row.to); });
        grid.add(key, index / keysPerRow, index % keysPerRow);
        ++index;
    }
    grid.equalColumns().attachTo(page);
}

} // namespace nb::math
