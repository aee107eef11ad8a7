#pragma once

#include "platform/desktop/clock.h"

#include <QByteArray>
#include <QString>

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

/// The usable rates of a reply: those above 0 under "rates", by code. Empty for anything else.
std::vector<QuotedRate> parseRates(const QByteArray& reply);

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
