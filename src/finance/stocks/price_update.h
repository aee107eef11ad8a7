#pragma once

#include <QString>

#include <functional>

namespace nb {
struct Context;
}

namespace nb::finance {

/// Asks for the price of every holding, keeps the price list, and gives each holding the price found
/// for its symbol. `found` hears of each quote. Gives why the price list could not be read, or nothing.
QString updateAllPrices(Context& context, const std::function<void(const QString& quote)>& found);

/// Asks for the last price of one symbol. Each failure is told to the user, and gives 0.
double askOnePrice(Context& context, const QString& symbol);

} // namespace nb::finance
