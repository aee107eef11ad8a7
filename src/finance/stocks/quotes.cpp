/*
 * Asks the quote service for prices and converts between its replies, the price list text and
 * numbers. A reply goes through readQuote(), the gathered entries through priceListText(), and
 * readPriceList() or readPriceEntries() turns that text back into prices. Both readers share
 * entriesOf() and priceOf(), so they agree on what is unreadable and what counts as a price.
 * Requests are built by address(), which throws without a host or key, and reply bodies and
 * request failures are masked before they are handed out.
 */
#include "finance/stocks/quotes.h"

#include "platform/core/date_text.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace nb::finance {
namespace {

// Keeps a symbol from breaking up the query: "A&B" becomes "A%26B" and does not start a new
// parameter. The encoded text is plain ASCII, so Latin-1 reads it without loss.
QString encoded(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

// A JSON string with its quotes, as the price list writes its texts.
QString jsonText(const QString& text) {
    // The text is wrapped in an array because a QJsonDocument holds an array or object at its top.
    // Cutting the first and last character removes the brackets: ["AB"] has 6 characters, and the
    // middle 4 are "AB" with its quotes.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

std::optional<ListedPrice> readQuote(const QByteArray& reply) {
    // A reply that is not JSON gives an empty object here, and so ends as no quote.
    const QJsonObject object = QJsonDocument::fromJson(reply).object();
    if (object.contains("error") || !object.value("Global Quote").isObject())
        return std::nullopt;
    const QJsonObject quote = object.value("Global Quote").toObject();
    // toString() gives an empty text for a missing value or one that is not a string, which then
    // becomes noPrice. The symbol is left empty in the result; askForPrices() fills in the one it
    // asked for.
    QString price = quote.value("05. price").toString().trimmed();
    return ListedPrice{{}, quote.value("01. symbol").toString(), price.isEmpty() ? noPrice : price};
}

QString priceListText(const std::vector<ListedPrice>& prices, const QDateTime& when) {
    QStringList entries;
    for (const ListedPrice& entry : prices) {
        // The three texts go into one arg() call, which replaces all places in a single pass. With
        // chained calls, a "%2" inside a symbol would be taken for a place to fill.
        entries << QString(R"({"symbol": %1, "name": %2, "price": %3})")
                       .arg(jsonText(entry.symbol), jsonText(entry.name), jsonText(entry.price));
    }
    return R"({"stocks": [)" + entries.join(",") + R"(], "timestamp": )" + jsonText(dateTimeText(when)) + "}";
}

namespace {

/// The entries of a price list, or why it cannot be read.
std::pair<QJsonArray, QString> entriesOf(const QString& text) {
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    if (!object.contains("stocks"))
        return {{}, "Invalid JSON: No stocks array found."};
    if (!object.value("stocks").isArray())
        return {{}, "Invalid JSON: Malformed stocks array."};
    const QJsonArray entries = object.value("stocks").toArray();
    return {entries, entries.isEmpty() ? "No stocks found in JSON." : QString()};
}

/// A price that is not a finite number, "1e999" or "inf" as much as "N/A", is no price.
double priceOf(const QJsonValue& entry) {
    // Only a price written as a string is read; a JSON number gives an empty text and so 0. "12.5"
    // gives 12.5, while "N/A" and "-3" both give 0.
    const double price = entry.toObject().value("price").toString().toDouble();
    return std::isfinite(price) ? std::max(0.0, price) : 0;
}

} // namespace

// When a symbol is listed twice, the later entry with a price wins. One without a price is skipped
// and replaces nothing: 10 followed by "N/A" keeps 10.
PriceListReading readPriceList(const QString& text) {
    const auto [entries, failure] = entriesOf(text);
    PriceListReading reading{failure};
    for (const QJsonValue& entry : entries) {
        if (priceOf(entry) > 0)
            reading.prices.insert(entry.toObject().value("symbol").toString(), priceOf(entry));
    }
    return reading;
}

// Unlike readPriceList(), keeps a place for every entry, so positions match the list: "12.5",
// "N/A", "7" give 12.5, 0, 7.
PriceListEntries readPriceEntries(const QString& text) {
    const auto [entries, failure] = entriesOf(text);
    PriceListEntries reading{failure};
    for (const QJsonValue& entry : entries)
        reading.prices.push_back(priceOf(entry));
    return reading;
}

bool isUsableSymbol(const QString& symbol) {
    return !symbol.trimmed().isEmpty() && !symbol.contains(',');
}

// The host is tested first, so when both are missing the message speaks of the host.
void QuoteService::requireSettings() const {
    const Services& services = desktop_.services;
    if (services.address(Service::Quotes).isEmpty())
        throw Error("The stock quote service has no host. " + services.howToSet(Service::Quotes, "host"));
    if (services.key(Service::Quotes).isEmpty())
        throw Error("The stock quote service needs a key. " + services.howToSet(Service::Quotes, "key"));
}

QString QuoteService::address(const QStringList& query) const {
    requireSettings();
    return desktop_.services.address(Service::Quotes) + "/query?" + query.join('&');
}

QString QuoteService::masked(const QString& text) const {
    return desktop_.services.masked(Service::Quotes, text);
}

QByteArray QuoteService::replyForList(const QString& symbol) {
    const QString key = desktop_.services.key(Service::Quotes);
    // Built outside the try, so missing settings still throw instead of turning into an "error"
    // reply.
    const QString request =
        address({"function=GLOBAL_QUOTE", "apikey=" + encoded(key), "symbol=" + encoded(symbol)});
    try {
        const HttpReply reply = desktop_.http.get({.address = request, .timeout = timeout_});
        // The "error" member is what makes readQuote() give no quote, so one refused symbol does
        // not end the whole update.
        if (reply.status != 200)
            return QString(R"({"error": "HTTP %1"})").arg(reply.status).toUtf8();
        return masked(QString::fromUtf8(reply.body)).toUtf8();
    } catch (const Error& failure) {
        return QString(R"({"error": %1})").arg(jsonText(masked(failure.message()))).toUtf8();
    }
}

// Trims the symbol and puts it in capitals, so " ibm " is asked for as "IBM"; replyForList() sends
// it as given. A status other than 200 is handed back for the caller to judge.
QuoteService::Reply QuoteService::replyForOne(const QString& symbol) {
    const QString key = desktop_.services.key(Service::Quotes);
    const QString request = address(
        {"function=GLOBAL_QUOTE", "symbol=" + encoded(symbol.trimmed().toUpper()), "apikey=" + encoded(key)});
    try {
        const HttpReply reply = desktop_.http.get({.address = request, .timeout = timeout_});
        return {reply.status, masked(QString::fromUtf8(reply.body)).toUtf8(), reply.reason};
    } catch (const Error& failure) {
        // Thrown anew with a masked message, because the requested address contains the key and a
        // failure text may quote it.
        throw Error(masked(failure.message()));
    }
}

} // namespace nb::finance
