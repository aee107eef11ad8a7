#include "math/converters/fuel_window.h"

#include "math/converters/fuel_price.h"
#include "platform/ui/layouts.h"

namespace nb::math {

FuelWindow::FuelWindow(Context& context) : Window(context, "Convert to $/gal") {
    setName("DoConvert");
    calculate_.setEnabled(false);
    result_.setAlignment(Qt::AlignCenter);
    Column{
        heading_,
        Form{{"Price per liter:", Row{price_, "(local currency)"}},
             {"Currency exchange rate:", Row{rate_, "per USD"}}},
        Row{calculate_, Stretch{}, result_},
    }
        .attachTo(*this);
    rate_.onAnyChange([this] { calculate_.setEnabled(rate_.number() > 0); });
    calculate_.onClick([this] {
        result_.setCaption('$' + priceText(dollarsPerGallon(price_.number(), rate_.number())) + " USD/gal");
    });
    onOpen([this] { center(); });
}

} // namespace nb::math
