#pragma once

#include "platform/desktop/clock.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nb {
struct Desktop;
}

/// The quote service and the price list that an update of all prices keeps.
namespace nb::finance {

constexpr Milliseconds quotesTimeout{15000};

/// The price text of a symbol without a quote.
inline const QString noPrice = "N/A";
/// The price list of a request without symbols.
inline const QString noSymbolsList = R"({"error": "No symbols provided"})";

/// One entry of the price list: the price as the service wrote it, or `noPrice`.
struct ListedPrice {
    QString symbol;
    QString name;
    QString price;

    bool operator==(const ListedPrice&) const = default;
};

/// The quote of a reply, if it has one: the values of "01. symbol" and "05. price", as written.
std::optional<ListedPrice> readQuote(const QByteArray& reply);

/// The price list, with the moment at its end. Texts are escaped as JSON escapes them.
QString priceListText(const std::vector<ListedPrice>& prices, const QDateTime& when);

/// The prices of a price list by symbol, those without a price left out; or why it cannot be read.
struct PriceListReading {
    QString failure;
    QHash<QString, double> prices;
};
PriceListReading readPriceList(const QString& text);

/// The price of each entry of a price list in its order, 0 where it has none; or why it cannot be read.
struct PriceListEntries {
    QString failure;
    std::vector<double> prices;
};
PriceListEntries readPriceEntries(const QString& text);

/// Whether a symbol can be asked for and found again in the price list.
bool isUsableSymbol(const QString& symbol);

/// Asks the quote service, one symbol a request. Without a key or host nothing is sent, and the
/// Error says where to fill one in. What it gives never holds the key.
class QuoteService {
public:
    explicit QuoteService(Desktop& desktop, Milliseconds timeout = quotesTimeout)
        : desktop_(desktop), timeout_(timeout) {}

    /// The reply for the price list; a refusal or a failure becomes a text that holds "error".
    QByteArray replyForList(const QString& symbol);

    /// What came back for a single price.
    struct Reply {
        int status = 0;
        QByteArray body;
        QString reason;
    };
    /// Throws an Error when no reply came.
    Reply replyForOne(const QString& symbol);

    /// Throws unless the service can be asked.
    void requireSettings() const;

private:
    QString address(const QStringList& query) const;
    QString masked(const QString& text) const;

    Desktop& desktop_;
    Milliseconds timeout_;
};

} // namespace nb::finance
