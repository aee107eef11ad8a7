#include "math/converters/install.h"

#include "calc/install.h"
#include "lib/units.h"
#include "math/converters/coordinate_window.h"
#include "math/converters/fuel_price.h"
#include "math/converters/fuel_window.h"
#include "platform/script/routines.h"
#include "platform/ui/prompts/prompts.h"

#include <functional>

namespace nb::math {

void installConverters(const tools::Suite& suite, calc::Models& calculator) {
    for (const CoordinateDirection* direction : {&polarToRectangular, &rectangularToPolar})
        suite.addWindow<CoordinateWindow>({.module = direction->module, .instances = Instances::Many},
                                          std::cref(*direction));
    Context& context = suite.context;
    // The main window names the converter of each way that was opened last.
    for (const auto& [name, direction] :
         {std::pair{"PtoR", &polarToRectangular}, {"RtoP", &rectangularToPolar}}) {
        calculator.members().addProperty(name, [&context, module = direction->module]() -> Value {
            if (Window* window = context.windows.find(module))
                return ObjectRef(*window);
            return false;
        });
    }
    context.windows.add<FuelWindow>({"converttodollarspergallon", "oCvtDolperGal"});
    context.routines.category("Conversions")
        .add(
            "converttodollarspergallon(litres, price, rate)",
            [&context](double litres, double price, double rate) {
                constexpr int litresToGallons = 62;
                if (litres == 0 || rate == 0)
                    return;
                const double gallons = lib::findConversion(litresToGallons)->apply(litres);
                context.prompts.waitMessage(priceText(price / rate / gallons) + "dollars/gal");
            },
            "Shows the dollars per US gallon of a fuel bill in litres and a local currency.");
}

} // namespace nb::math
