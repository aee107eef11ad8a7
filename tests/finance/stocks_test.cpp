/*
 * Checks the stock code from the reading of a single quote up to a portfolio that buys, sells and
 * fetches prices. The first tests hand fixed texts and amounts straight to the readers and
 * formatters. The others share a fixture that starts a test program and a local web server, and
 * writes a services file naming that server and a key, so that price requests end at the local
 * server. A test that needs a reply sets it first, then acts, then compares the store's tables,
 * the targets asked for and the dialogs shown.
 */
#include "finance/stocks/portfolio.h"
#include "finance/stocks/price_update.h"
#include "finance/stocks/quotes.h"
#include "finance/stocks/stock_tables.h"
#include "local_server.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/tables/store.h"
#include "support/test_program.h"

#include <QFileInfo>
#include <gmock/gmock.h>

namespace nb::finance {
namespace {

using namespace std::chrono_literals;

TEST(Quotes, ReadTheWholePriceInAnyLayout) {
    // An empty price or an empty quote still counts as a reading, with noPrice in it. A reply
    // without a quote, or with an error beside one, gives nothing at all, even where a price
    // stands in it.
    const std::pair<const char*, std::optional<ListedPrice>> cases[] = {
        {"{\n    \"Global Quote\": {\n        \"01. symbol\": \"IBM\",\n        \"05. price\": "
         "\"123.4500\",\n"
         "        \"06. volume\": \"1\"\n    }\n}",
         ListedPrice{{}, "IBM", "123.4500"}},
        {R"({"Global Quote": {"01. symbol": "BIG", "05. price": "712345.6700", "07. latest": "2026-01-02"}})",
         ListedPrice{{}, "BIG", "712345.6700"}},
        {R"({"Global Quote": {"01. symbol": "NEW", "05. price": ""}})", ListedPrice{{}, "NEW", noPrice}},
        {R"({"Global Quote": {}})", ListedPrice{{}, {}, noPrice}},
        {R"({"Information": "our standard API rate limit is 25 requests per day"})", std::nullopt},
        {R"({"error": "HTTP 500", "Global Quote": {"05. price": "1"}})", std::nullopt},
        {"<html>busy</html>", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [reply, expected] : cases)
        EXPECT_EQ(readQuote(reply), expected) << reply;
    EXPECT_EQ(readQuote(R"({"Global Quote": {"05. price": "712345.6700"}})")->price.toDouble(), 712345.67);
}

TEST(Quotes, ThePriceListEscapesItsTextsAndIsReadBySymbol) {
    // IBM is listed twice, first without a price and then with 2, to show that the later entry
    // decides what is read back. The quote mark inside A"B must be escaped on writing and restored
    // on reading.
    const QString list =
        priceListText({{"A\"B", "A\"B", "10.5000"}, {"IBM", "IBM", noPrice}, {"IBM", "IBM", "2"}},
                      QDateTime(QDate(2026, 1, 2), QTime(14, 5, 9)));
    EXPECT_EQ(
        list,
        R"({"stocks": [{"symbol": "A\"B", "name": "A\"B", "price": "10.5000"},)"
        R"({"symbol": "IBM", "name": "IBM", "price": "N/A"},{"symbol": "IBM", "name": "IBM", "price": "2"}], )"
        R"("timestamp": "01/02/2026 02:05:09 PM"})");
    const PriceListReading reading = readPriceList(list);
    EXPECT_TRUE(reading.failure.isEmpty());
    EXPECT_EQ(reading.prices.value("A\"B"), 10.5);
    EXPECT_EQ(reading.prices.value("IBM"), 2);

    // The three failures are told apart: no array at all, something else under its name, and an
    // array with nothing in it.
    EXPECT_EQ(readPriceList(noSymbolsList).failure, "Invalid JSON: No stocks array found.");
    EXPECT_EQ(readPriceList(R"({"stocks": {}})").failure, "Invalid JSON: Malformed stocks array.");
    EXPECT_EQ(readPriceList(R"({"stocks": []})").failure, "No stocks found in JSON.");

    // A price beyond any number is no price, so nothing infinite reaches the stock tables.
    const QString huge = R"({"stocks": [{"symbol": "A", "price": "1e999"}, {"symbol": "B", "price": "inf"}, )"
                         R"({"symbol": "C", "price": "3"}]})";
    // The two readers treat a bad price differently. The one by symbol leaves A and B out, while
    // the one by position gives them 0, so that C stays third.
    EXPECT_EQ(readPriceList(huge).prices, (QHash<QString, double>{{"C", 3}}));
    EXPECT_EQ(readPriceEntries(huge).prices, std::vector<double>({0, 0, 3}));
}

TEST(Portfolio, TheValuationMarksOnlyThousandsAndSalesAreShortTermForAYear) {
    // Below a thousand the text has neither dollar sign nor comma, whatever the sign of the
    // amount. Above it, the minus follows the dollar sign: -1234.5 gives $-1,234.50.
    const struct {
        double amount;
        const char* text;
    } cases[]{
        {999.5, "999.50"}, {-999.99, "-999.99"}, {1234.5, "$1,234.50"}, {-1234.5, "$-1,234.50"}, {0, "0.00"}};
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(valuationText(amount), text) << amount;
    EXPECT_EQ(dollarText(999.5), "$999.50");
    // 365 days after 1 March 2025 is 1 March 2026, which is still short term; the next day is not.
    const QDate bought(2025, 3, 1);
    EXPECT_TRUE(isShortTerm(bought, bought.addDays(365)));
    EXPECT_FALSE(isShortTerm(bought, bought.addDays(366)));
    // Totals of nothing must give 0 percent. A plain 0 / 0 would be NaN, which compares equal to
    // no number.
    EXPECT_EQ(PortfolioTotals{}.percent(), 0);
}

constexpr const char* key = "ABCDEFGH12345678";

class StockPortfolio : public testing::Test {
protected:
    // The members are built before this body runs, so the server already has an address to write.
    // The services file must be in place before a test asks for a price, and its folder before the
    // file.
    StockPortfolio() {
        const QString path = app_.context().desktop.folders.servicesFile();
        createFolder(QFileInfo(path).path());
        writeFile(path, QString("[quotes]\nhost = %1\nkey = %2\n").arg(server_.address(), key).toUtf8());
    }

    // The purchase date is the same for every holding, and sale dates in the tests are chosen
    // against it. With toCash false the purchase is made without the cash ledger entry that the
    // other tests count.
    void buyShares(const QString& symbol, const QString& company, double shares, double price,
                   bool toCash = true) {
        buy(store(),
            {.symbol = symbol,
             .company = company,
             .type = "Stock",
             .date = QDate(2025, 1, 15),
             .price = price,
             .shares = shares},
            toCash);
    }
    Store& store() { return app_.context().store; }
    Table& holdingTable() { return store()[holdings]; }

    test::TestProgram app_;
    test::LocalServer server_;
};

TEST_F(StockPortfolio, PurchasesAndSalesMoveHoldingsLedgerAndCashTogether) {
    buyShares("ZZZ", "Zed Corp", 3, 10);
    buyShares("AAA", "Able Inc", 2.5, 100);
    Table& table = holdingTable();
    ASSERT_EQ(table.count(), 2);
    // The holdings stand in order of symbol, so AAA comes first although it was bought second. The
    // ledger keeps the order of the purchases, where AAA is entry 2.
    EXPECT_EQ(table[1][holdings.symbol], "AAA");
    EXPECT_EQ(store()[cashLedger][2][cashLedger.purpose], "Buy 2.50 Shares of \"AAA\"");
    // 3 x 10 + 2.5 x 100 = 280 was paid out of a balance of 0, which may go negative.
    EXPECT_EQ(store()[priceList].first()[priceList.cashBalance], -280);

    // Two sales of the second holding leave the first untouched; thirds reach exactly 0.
    const Sale third{.date = QDate(2026, 1, 16), .shares = 1, .price = 12};
    EXPECT_FALSE(sell(store(), 2, third, true, true));
    EXPECT_FALSE(sell(store(), 2, third, true, true));
    EXPECT_EQ(table[1][holdings.shares], 2.5);
    // The third sale takes the last of the three shares: only then does sell return true, and the
    // holding leaves the table.
    EXPECT_TRUE(sell(store(), 2, third, true, true));
    EXPECT_EQ(table.count(), 1);
    ASSERT_EQ(store()[stocksSold].count(), 3);
    // One share bought at 10 and sold at 12 gains 2. The three sales together bring 36 back to the
    // balance.
    EXPECT_EQ(store()[stocksSold][1][stocksSold.gainLoss], 2);
    EXPECT_FALSE(store()[stocksSold][1][stocksSold.shortTerm]);
    EXPECT_EQ(store()[priceList].first()[priceList.cashBalance], -280 + 36);

    // A symbol with a comma or with only blanks is refused before any holding is added, so the
    // count stays at 1.
    EXPECT_THROW(buyShares("A,B", "Comma", 1, 1), Error);
    EXPECT_THROW(buyShares(" ", "Blank", 1, 1), Error);
    EXPECT_EQ(table.count(), 1);
}

TEST_F(StockPortfolio, AnUpdateGivesEachHoldingThePriceOfItsSymbol) {
    buyShares("IBM", "International", 2, 100, false);
    buyShares("BRK.B", "Berkshire", 1, 300, false);
    buyShares("NOPE", "Refused", 1, 50, false);
    buyShares("JUNK", "Rubbish", 1, 40, false);
    buyShares("NONE", "Empty", 1, 30, false);
    // Two symbols get a price, and three get a refusal, a page that is no JSON, and an empty body.
    // One failed symbol must not keep the others from being updated.
    server_.answer = [](const QString& target) -> std::optional<test::LocalServer::Answer> {
        // This takes everything after "symbol=", which works because an update puts the symbol
        // last in its target.
        const QString symbol = target.section("symbol=", 1);
        if (symbol == "IBM")
            return test::LocalServer::Answer{
                R"({"Global Quote": {"01. symbol": "IBM", "05. price": "110.5000"}})"};
        if (symbol == "BRK.B")
            return test::LocalServer::Answer{
                "{\"Global Quote\": {\"01. symbol\": \"BRK.B\",\n\"05. price\": \"712345.6700\"}}"};
        if (symbol == "NOPE")
            return test::LocalServer::Answer{R"({"Error Message": "bad key"})", 401};
        if (symbol == "JUNK")
            return test::LocalServer::Answer{"<html>"};
        return test::LocalServer::Answer{""};
    };
    QStringList quotes;
    EXPECT_EQ(
        updateAllPrices(app_.context(), {.found = [&quotes](const QString& quote) { quotes << quote; }}), "");
    EXPECT_THAT(server_.targets,
                testing::Contains(QString("/query?function=GLOBAL_QUOTE&apikey=%1&symbol=BRK.B").arg(key)));
    // Only prices that were found are reported, in the order of the holdings and not of the
    // purchases.
    EXPECT_EQ(quotes, (QStringList{"BRK.B 712345.6700", "IBM 110.5000"}));

    Table& table = holdingTable();
    const auto priceOf = [&table](const QString& symbol) {
        return table.find(holdings.symbol, symbol)->value(holdings.price);
    };
    EXPECT_EQ(priceOf("BRK.B").number(), 712345.67);
    EXPECT_EQ(priceOf("IBM").number(), 110.5);
    EXPECT_EQ(table.find(holdings.symbol, "IBM")->value(holdings.change).number(), 10.5);
    // A holding without a new price keeps the one it had, and its previous price stays equal to
    // it.
    for (const char* kept : {"NOPE", "JUNK", "NONE"})
        EXPECT_EQ(table.find(holdings.symbol, kept)->value(holdings.previousPrice), priceOf(kept)) << kept;
    // One share of BRK.B, two of IBM at 110.5 = 221, and the three unchanged holdings at 50 + 40 +
    // 30 = 120.
    EXPECT_EQ(totalsOf(table).market, 712345.67 + 221 + 120);
    // The stored price list is kept in the store, so the key used for the requests must not end up
    // in it.
    EXPECT_FALSE(store()[priceList].first()[priceList.prices].contains(key));
}

TEST_F(StockPortfolio, AnEmptyPortfolioSendsNothing) {
    // With no holdings the update ends with the message for a list without stocks, and that list
    // is still stored.
    EXPECT_EQ(updateAllPrices(app_.context()), "Invalid JSON: No stocks array found.");
    EXPECT_EQ(store()[priceList].first()[priceList.prices], noSymbolsList);
    EXPECT_TRUE(server_.targets.isEmpty());
}

TEST_F(StockPortfolio, OnePriceIsAskedForInCapitalsAndEachFailureIsTold) {
    server_.answerWith(R"({"Global Quote": {"05. price": "42.1000"}})");
    // The outer blanks are dropped, the letters made capitals, and the inner blank is sent as %20.
    EXPECT_EQ(askOnePrice(app_.context(), " brk b "), 42.1);
    EXPECT_EQ(server_.targets.last(),
              QString("/query?function=GLOBAL_QUOTE&symbol=BRK%20B&apikey=%1").arg(key));

    // The service may repeat the key in its reply. The dialog must show an asterisk for each of
    // its 16 characters instead.
    server_.answerWith(QString(R"({"Note": "slow down, %1"})").arg(key).toUtf8());
    EXPECT_EQ(askOnePrice(app_.context(), "IBM"), 0);
    EXPECT_EQ(app_.dialogs.last(),
              "API Limit or Error|Alpha Vantage API Error:\n{\"Note\": \"slow down, ****************\"}");
    server_.answerWith("gone", 404);
    EXPECT_EQ(askOnePrice(app_.context(), "IBM"), 0);
    EXPECT_EQ(app_.dialogs.last(), "HTTP Error|HTTP Error: 404 Reply");
    server_.answerWith("");
    // An empty reply, like each failure above, gives the price 0 instead of an Error.
    EXPECT_EQ(askOnePrice(app_.context(), "IBM"), 0);
}

TEST_F(StockPortfolio, SilenceIsGivenUpWithoutTheKey) {
    server_.staySilent();
    // The short limit keeps the test quick, since the server never answers.
    QuoteService service(app_.context().desktop, 50ms);
    // For a list, silence becomes an error reply in JSON, so the other symbols can go on; for a
    // single price it is thrown as an Error.
    EXPECT_EQ(service.replyForList("IBM"), R"({"error": "127.0.0.1 did not answer in time."})");
    EXPECT_THROW(service.replyForOne("IBM"), Error);
}

} // namespace
} // namespace nb::finance
