/*
 * Asks the rates service for its latest rates and turns a JSON reply into rates by currency code.
 * fetchRates builds the address from the user's host and key and gives either the reply's text or
 * the reason there is none. parseRates sorts each entry of such a reply into usable or refused.
 * Neither calls the other, so a reply can be parsed without a request.
 */
#include "finance/currency/rates_service.h"

#include "platform/core/error.h"
#include "platform/desktop/desktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <cmath>

namespace nb::finance {

bool isUsableRate(double rate) {
    // isnormal turns away NaN, the infinities, zero and subnormal numbers. 1e-310 is refused, for
    // instance, because 1 / 1e-310 is beyond the range of a double.
    return std::isnormal(rate) && rate > 0;
}

QString refusedRateText(double rate) {
    // Four digits give the number that was meant, also of one too small to be held exactly.
    return QString::number(rate, 'g', 4);
}

ParsedRates parseRates(const QByteArray& reply) {
    // Broken JSON or a missing "rates" gives an empty object at each step, so the loop does not
    // run and both lists stay empty.
    const QJsonObject rates = QJsonDocument::fromJson(reply).object().value("rates").toObject();
    ParsedRates parsed;
    for (auto rate = rates.begin(); rate != rates.end(); ++rate) {
        if (rate.value().isDouble() && isUsableRate(rate.value().toDouble())) {
            parsed.usable.push_back({rate.key(), rate.value().toDouble()});
        } else {
            // QJsonDocument takes only an array or an object, so the value is wrapped in an array
            // and the two brackets are cut off again: true becomes [true] and then true.
            const QJsonValue sent = rate.value();
            const QString shown =
                sent.isDouble()
                    ? refusedRateText(sent.toDouble())
                    : QString::fromUtf8(QJsonDocument(QJsonArray{sent}).toJson(QJsonDocument::Compact))
                          .chopped(1)
                          .sliced(1);
            parsed.refused << rate.key() + " (" + shown + ")";
        }
    }
    return parsed;
}

RatesReply fetchRates(Desktop& desktop) {
    const Services& services = desktop.services;
    const QString key = services.key(Service::Rates);
    if (key.isEmpty())
        throw Error("The currency rates service needs a key. " + services.howToSet(Service::Rates, "key"));
    const QString host = services.address(Service::Rates);
    if (host.isEmpty())
        throw Error("The currency rates service has no host. " + services.howToSet(Service::Rates, "host"));
    // The key is percent-encoded so that a character such as & in it cannot end the parameter.
    const QString address =
        host + "/api/latest.json?app_id=" + QString::fromLatin1(QUrl::toPercentEncoding(key));
    // The errors about a missing key or host are thrown before this block and reach the caller; an
    // Error from the request becomes NoReply.
    try {
        const std::optional<HttpReply> reply =
            desktop.http.getInTime({.address = address, .timeout = ratesTimeout});
        if (!reply)
            return {RatesReply::Outcome::TimedOut};
        if (reply->status != 200 || reply->body.isEmpty())
            return {RatesReply::Outcome::NoReply};
        return {RatesReply::Outcome::Received,
                services.masked(Service::Rates, QString::fromUtf8(reply->body))};
    } catch (const Error&) {
        return {RatesReply::Outcome::NoReply};
    }
}

} // namespace nb::finance
