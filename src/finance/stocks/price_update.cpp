/*
 * Fetches prices through QuoteService for all holdings, for a given list of symbols, or for one
 * symbol. The first two ask for one symbol after another and build a price list text;
 * updateAllPrices() also stores that text and reads it back to set the holdings' prices. Missing
 * settings reach the caller of these two as an Error, while askOnePrice() shows its failures to
 * the user and gives 0.
 */
#include "finance/stocks/price_update.h"

#include "finance/stocks/portfolio.h"
#include "finance/stocks/quotes.h"
#include "finance/stocks/stock_tables.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/prompts/prompts.h"

namespace nb::finance {
namespace {

// Gives one entry for each symbol, in order, even when the quote is refused or goesOn() says stop:
// such an entry has the symbol as its name and noPrice as its price. If goesOn() turns false after
// two of five symbols and stays so, the last three are listed as "N/A" without a request.
std::vector<ListedPrice> askForPrices(QuoteService& service, const QStringList& symbols,
                                      const PriceUpdateWatch& watch) {
    std::vector<ListedPrice> prices;
    for (const QString& symbol : symbols) {
        const std::optional<ListedPrice> quote =
            watch.goesOn() ? readQuote(service.replyForList(symbol)) : std::nullopt;
        prices.push_back({symbol, quote ? quote->name : symbol, quote ? quote->price : noPrice});
        if (quote)
            watch.found(quote->name + " " + quote->price);
    }
    return prices;
}

} // namespace

QString updateAllPrices(Context& context, const PriceUpdateWatch& watch) {
    Table& table = context.store[holdings];
    QStringList symbols;
    for (Record holding : table) {
        if (isUsableSymbol(holding[holdings.symbol]))
            symbols << holding[holdings.symbol].trimmed();
    }
    QuoteService service(context.desktop);
    // Checked before any holding is written, so an Error here leaves the prices and the stored
    // list untouched. Without symbols nothing is sent, and no settings are needed.
    if (!symbols.isEmpty())
        service.requireSettings();
    // Must run before new prices are set, because the change is taken against this copy: a price
    // going from 50 to 52.5 gives a change of 2.5.
    for (Record holding : table)
        holding.set(holdings.previousPrice, holding[holdings.price]);

    // Without symbols the list is an error text with no "stocks" in it, so reading it back yields
    // a failure, which is returned.
    const QString list =
        symbols.isEmpty() ? noSymbolsList
                          : priceListText(askForPrices(service, symbols, watch), context.desktop.clock.now());
    context.store[priceList].first().set(priceList.prices, list);
    const PriceListReading reading = readPriceList(list);
    for (Record holding : table) {
        // A symbol missing from the hash gives 0, so a holding without a quote is skipped here and
        // not overwritten with 0.
        const double price = reading.prices.value(holding[holdings.symbol].trimmed());
        if (price > 0)
            holding.set(
                {{holdings.price, price}, {holdings.change, price - holding[holdings.previousPrice]}});
    }
    revalue(table);
    return reading.failure;
}

QString priceListFor(Context& context, const QString& symbolList, const PriceUpdateWatch& watch) {
    QStringList symbols;
    // Blank parts are dropped: "abc, ,def" asks for abc and def.
    for (const QString& symbol : symbolList.split(',')) {
        if (!symbol.trimmed().isEmpty())
            symbols << symbol.trimmed();
    }
    if (symbols.isEmpty())
        return noSymbolsList;
    QuoteService service(context.desktop);
    service.requireSettings();
    return priceListText(askForPrices(service, symbols, watch), context.desktop.clock.now());
}

double askOnePrice(Context& context, const QString& symbol) {
    Prompts& prompts = context.prompts;
    QuoteService::Reply reply;
    try {
        // An Error comes from missing settings as well as from a request that got no reply; both
        // end as a message and 0.
        reply = QuoteService(context.desktop).replyForOne(symbol);
    } catch (const Error& failure) {
        prompts.waitMessage(failure.message());
        prompts.messageBox("Error", "Error retrieving stock price: " + failure.message(),
                           Prompts::Icon::Stop);
        return 0;
    }
    if (reply.status != 200) {
        prompts.messageBox("HTTP Error", QString("HTTP Error: %1 %2").arg(reply.status).arg(reply.reason),
                           Prompts::Icon::Stop);
        return 0;
    }
    const QString text = QString::fromUtf8(reply.body);
    // The service can refuse a request and still answer with status 200, so the body itself is
    // searched for these words.
    for (const char* refusal : {"Error Message", "Note", "Information"}) {
        if (text.contains(refusal)) {
            prompts.messageBox("API Limit or Error", "Alpha Vantage API Error:\n" + text,
                               Prompts::Icon::Exclamation);
            return 0;
        }
    }
    return priceInReply(context, reply.body);
}

double priceInReply(Context& context, const QByteArray& reply) {
    // Matters for callers that hand over a reply directly, such as the script method
    // ParseStockJson2; askOnePrice() has already stopped at its own refusal words.
    if (reply.contains("our standard API rate limit is 25 requests per day")) {
        context.prompts.waitMessage("25 Daily free quoata of stock requests exceeded");
        return 0;
    }
    const std::optional<ListedPrice> quote = readQuote(reply);
    return quote ? leadingNumber(quote->price) : 0;
}

} // namespace nb::finance
