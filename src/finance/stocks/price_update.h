#pragma once

#include <QString>

#include <functional>

namespace nb {
struct Context;
}

namespace nb::finance {

/// How an update of all prices keeps the user informed.
struct PriceUpdateWatch {
    /// Hears of each quote found.
    std::function<void(const QString& quote)> found = [](const QString&) {};
    /// Asked before each request; false stops the requests, as when the window has closed.
    std::function<bool()> goesOn = [] { return true; };
};

/// Asks for the price of every holding, keeps the price list, and gives each holding the price found
/// for its symbol. Gives why the price list could not be read, or nothing.
QString updateAllPrices(Context& context, const PriceUpdateWatch& watch = {});

/// The price list of the symbols of a list with commas between them, asking for each.
QString priceListFor(Context& context, const QString& symbolList, const PriceUpdateWatch& watch = {});

/// Asks for the last price of one symbol. Each failure is told to the user, and gives 0.
double askOnePrice(Context& context, const QString& symbol);

/// The price in one quote reply, 0 when it holds none; a reply that tells of the spent daily
/// allowance says so to the user first.
double priceInReply(Context& context, const QByteArray& reply);

} // namespace nb::finance
