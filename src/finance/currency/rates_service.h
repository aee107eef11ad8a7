#pragma once

#include "platform/desktop/clock.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nb {
struct Desktop;
}

namespace nb::finance {

/// How long the currency window waits for the rates service.
constexpr Milliseconds ratesTimeout{5000};

/// A rate that the rates service sent.
struct QuotedRate {
    QString code;
    double perDollar = 0;

    bool operator==(const QuotedRate&) const = default;
};

/// Whether a number can serve as a rate: finite, normal and above 0. A smaller one makes the
/// conversions infinite.
bool isUsableRate(double rate);

/// A number that was refused as a rate, as the user would have written it.
QString refusedRateText(double rate);

/// The rates of a reply, under "rates" by code.
struct ParsedRates {
    std::vector<QuotedRate> usable;
    /// Each code sent with something that is no usable rate, followed by it: "XXX (-5)".
    QStringList refused;
};

/// The rates of a reply; nothing for anything but a reply with rates.
ParsedRates parseRates(const QByteArray& reply);

/// What came back from the rates service.
struct RatesReply {
    enum class Outcome { Received, NoReply, TimedOut };
    Outcome outcome = Outcome::NoReply;
    /// The reply, without the user's key.
    QString text = {};
};

/// Asks the rates service for the latest rates. Without a key nothing is sent, and the Error says
/// where to fill one in.
RatesReply fetchRates(Desktop& desktop);

} // namespace nb::finance
