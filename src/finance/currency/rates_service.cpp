#include "finance/currency/rates_service.h"

#include "platform/core/error.h"
#include "platform/desktop/desktop.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

namespace nb::finance {

std::vector<QuotedRate> parseRates(const QByteArray& reply) {
    const QJsonObject rates = QJsonDocument::fromJson(reply).object().value("rates").toObject();
    std::vector<QuotedRate> parsed;
    for (auto rate = rates.begin(); rate != rates.end(); ++rate) {
        if (rate.value().isDouble() && rate.value().toDouble() > 0)
            parsed.push_back({rate.key(), rate.value().toDouble()});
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
    const QString address =
        host + "/api/latest.json?app_id=" + QString::fromLatin1(QUrl::toPercentEncoding(key));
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
