// Whatever a web service replies, each reader gives a value or nothing, and never a number that
// is not one.

#include "finance/currency/rates_service.h"
#include "finance/stocks/quotes.h"
#include "platform/core/error.h"
#include "travel/web/geocoding.h"
#include "travel/web/road_distance.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace nb;

namespace {

// An abort is not an exception, so attempt cannot swallow it and the fuzzer records the input as a
// crash.
void mustBeFinite(double number) {
    if (!std::isfinite(number))
        std::abort();
}

// Each reader runs in an attempt of its own, so an Error from one does not keep the next from
// seeing the same input.
template <class Read>
void attempt(Read read) {
    try {
        read();
    } catch (const Error&) {
        // An ordinary error is a right answer.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const QByteArray reply(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(reply);
    attempt([&] {
        for (const finance::QuotedRate& rate : finance::parseRates(reply).usable)
            mustBeFinite(rate.perDollar);
    });
    // The price in a quote is still text, so there is no number to check; the reader only has to
    // return.
    attempt([&] { finance::readQuote(reply); });
    attempt([&] {
        // Iterating over the hash visits its values, which are the prices, and not the symbols.
        for (const double price : finance::readPriceList(text).prices)
            mustBeFinite(price);
    });
    attempt([&] {
        for (const double price : finance::readPriceEntries(text).prices)
            mustBeFinite(price);
    });
    attempt([&] {
        // No distance is a right answer too, and only a value that is present is checked.
        if (const auto miles = travel::parseRoadMiles(reply))
            mustBeFinite(*miles);
    });
    attempt([&] {
        if (const auto place = travel::parseCoordinates(reply)) {
            mustBeFinite(place->latitude);
            mustBeFinite(place->longitude);
        }
    });
    return 0;
}
