#include "math/converters/fuel_price.h"

#include "platform/core/number_text.h"

namespace nb::math {

double dollarsPerGallon(double pricePerLitre, double rate) {
    return pricePerLitre / rate * litresPerGallon;
}

QString priceText(double price) {
    constexpr int room = 5;
    constexpr double fits = 99'999.5;
    return price < fits ? fixedText(price, 2, room) : fixedText(price);
}

} // namespace nb::math
