/*
 * Checks currency conversion from the reply's text up to the window: parsing quoted rates,
 * stepping an amount by cents, pricing fuel, and updating the stored rates over HTTP. The update
 * tests point the program's services file at a local server, open the converter and click its
 * button from a script. They then compare the tables, the label and the dialogs the program
 * collected. A bad reply, silence or a missing key must leave the stored rates as they were.
 */
#include "finance/currency/currency_tables.h"
#include "finance/currency/currency_window.h"
#include "finance/currency/exchange.h"
#include "finance/currency/rates_service.h"
#include "local_server.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/tables/store.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScreen>
#include <QWidget>
#include <gmock/gmock.h>

namespace nb::finance {
namespace {

using testing::ElementsAre;

// 1E-320 is above zero but subnormal, below about 2.2E-308, where a double loses precision, so it
// is refused with the zero, the negative and the quoted rate. Each refusal keeps its code and
// value for the message to the user.
TEST(RatesReply, TakesOnlyFiniteNormalRatesAboveZeroAndSaysWhichItRefused) {
    const ParsedRates parsed =
        parseRates(R"({"base": "USD", "rates": {"BTC": 1.0523456789e-05, "EUR": 0.9, "XXX": 0,
                      "YYY": -2, "ZZZ": "7", "TINY": 1E-320}})");
    EXPECT_THAT(parsed.usable, ElementsAre(QuotedRate{"BTC", 1.0523456789e-05}, QuotedRate{"EUR", 0.9}));
    EXPECT_EQ(parsed.refused.size(), 4);
    for (const char* refused : {"XXX (0)", "YYY (-2)", "ZZZ (\"7\")", "TINY (1e-320)"})
        EXPECT_TRUE(parsed.refused.contains(refused)) << refused << parsed.refused.join(" ").toStdString();
    EXPECT_THAT(parseRates("{\n  \"rates\": {\n    \"AED\": 3.6725,\n    \"ZWL\": 322.000001\n  }\n}").usable,
                ElementsAre(QuotedRate{"AED", 3.6725}, QuotedRate{"ZWL", 322.000001}));
    // Text that is no JSON, an object without rates, rates in a list and a reply cut short all
    // give an empty list and no exception.
    for (const char* nothing :
         {"", "<html>busy</html>", R"({"error": true})", R"({"rates": []})", "{\"rates\": {"})
        EXPECT_TRUE(parseRates(nothing).usable.empty()) << nothing;
}

TEST(Exchange, CentsCarryAndBorrow) {
    struct Case {
        double amount;
        int cents;
        AmountWithCents expected;
    };
    // The whole part stays and the cents are replaced, so 12.5 with 7 gives 12.07. Cents of -1
    // borrow and 100 carry: 5.00 becomes 4.99 and 7.99 becomes 8. At 0 and 99998 the amount stays
    // put while the cents still wrap to 99 and 0.
    const Case cases[] = {
        {5.00, -1, {4.99, 99}}, {7.99, 100, {8, 0}},   {99998, 100, {99998, 0}},
        {0, -1, {0, 99}},       {12.5, 7, {12.07, 7}},
    };
    for (const Case& each : cases) {
        const AmountWithCents stepped = stepCents(each.amount, each.cents);
        EXPECT_DOUBLE_EQ(stepped.amount, each.expected.amount) << each.amount;
        EXPECT_EQ(stepped.cents, each.expected.cents) << each.amount;
    }
    EXPECT_EQ(centsOf(7.99), 99);
}

TEST(Exchange, FuelPriceIsInDollarsPerGallon) {
    // 2 units a liter at 0.5 units a dollar: 4 dollars a liter, 3.78541 liters a gallon.
    const FuelPrice price = fuelPrice(2, 0.5, 10);
    EXPECT_EQ(price.perGallon, "$15.14 USD/gal");
    // 10 liters / 3.78541 is 2.64 gallons, and 10 liters at 4 dollars cost 40.
    EXPECT_EQ(price.forLiters, "2.64 gal = $40.00");
}

TEST(CurrencyWindow, ALongCurrencyNameLeavesTheWindowOnTheScreen) {
    test::TestProgram app;
    Table& rates = app.context().store[currencyRates];
    const QString name = QString("Dollar of the northern islands ").repeated(10).trimmed();
    // The row is added before the form opens, so that its list includes the long name as the last
    // entry, picked below by the row count.
    rates.appendValues({Value(name), Value(QString("DNI")), Value(1.5), Value(0.0)});
    app.run("DOFORM('currencyconvertrt')");
    Window& window = *app.context().windows.find(CurrencyWindow::module);
    window.control<DropDown>("Combo1").pick(rates.count());
    // Resizing may take several queued events, so the loop runs a few rounds before the geometry
    // is read.
    for (int turn = 0; turn < 3; ++turn)
        QCoreApplication::processEvents();

    const QWidget& frame = *window.widget();
    // frameGeometry() includes the title bar and borders, which must fit the available area too.
    EXPECT_TRUE(frame.screen()->availableGeometry().contains(frame.frameGeometry()));
    const QString heading = "Convert " + name + " (DNI) into another currency";
    EXPECT_EQ(window.control("Label5").caption(), heading);
    EXPECT_EQ(window.control("Label5").toolTip(), heading);
}

// Written to the services file, expected in the request, and not allowed in the stored reply.
constexpr const char* key = "0123456789abcdef0123456789abcdef";

class CurrencyUpdate : public testing::Test {
protected:
    // The server is already listening here, since members are built before this body runs, so its
    // address can go into the services file before the form opens.
    CurrencyUpdate() {
        writeServices(QString("[rates]\nhost = %1\nkey = %2\n").arg(server_.address(), key));
        app_.run("DOFORM('currencyconvertrt')");
    }

    void writeServices(const QString& content) {
        const QString path = app_.context().desktop.folders.servicesFile();
        // The folder has to exist before the file can be written. Each call replaces the whole
        // file.
        createFolder(QFileInfo(path).path());
        writeFile(path, content.toUtf8());
    }

    void update() { app_.run("oCurrencyConvert.Command1.Click()"); }
    // Serves both rate tables: they share one schema type, so the field of currencyRates fits the
    // second table as well.
    double rateOf(const CurrencySchema& table, int number) {
        return store()[table][number][currencyRates.perDollar];
    }
    QString lastUpdate() { return app_.evaluate("oCurrencyConvert.Label10.Caption").text(); }
    Store& store() { return app_.context().store; }

    // Describes the state before any update: the supplied rate and date, one row in the table of
    // updated rates, and a button that can still be clicked.
    void expectNothingChanged() {
        EXPECT_EQ(rateOf(currencyRates, 1), 3.6725);
        EXPECT_EQ(lastUpdate(), "Last Update: 09/29/2026 12:00:00 AM");
        EXPECT_EQ(store()[updatedRates].count(), 1);
        EXPECT_TRUE(app_.evaluate("oCurrencyConvert.Command1.Enabled").flag());
    }

    test::TestProgram app_;
    test::LocalServer server_;
};

TEST_F(CurrencyUpdate, AGoodReplyUpdatesEveryCurrencyItNames) {
    // Stopping the clock fixes the time that the update writes into the label.
    app_.context().desktop.clock.stopAt(QDateTime(QDate(2027, 1, 2), QTime(9, 30)));
    // The reply repeats the key in its note, so the test can tell whether the key is removed
    // before the reply is stored.
    server_.answerWith(
        QString(R"({"note": "for %1", "rates": {"AED": 4, "ZWL": 1.0523456789e-05, "QQQ": 2}})")
            .arg(key)
            .toUtf8());
    update();
    EXPECT_EQ(server_.targets, QStringList{QString("/api/latest.json?app_id=") + key});
    const int last = store()[currencyRates].count();
    EXPECT_EQ(rateOf(currencyRates, 1), 4);
    EXPECT_EQ(rateOf(currencyRates, last), 1.0523456789e-05);
    // The update has to reach both tables; otherwise the two sides of a conversion would use
    // different rates.
    EXPECT_EQ(rateOf(secondCurrencyRates, last), 1.0523456789e-05);
    EXPECT_EQ(lastUpdate(), "Last Update: 01/02/2027 09:30:00 AM");
    // A successful update disables the button, while a failed one leaves it enabled for another
    // try.
    EXPECT_FALSE(app_.evaluate("oCurrencyConvert.Command1.Enabled").flag());
    EXPECT_EQ(app_.dialogs, QStringList{"|Currency QQQ not found"});

    // The code that no currency has is not kept.
    Table& updated = store()[updatedRates];
    // The first row holds the reply, and one row follows for each rate used: AED and ZWL, but not
    // the unknown QQQ.
    ASSERT_EQ(updated.count(), 3);
    EXPECT_FALSE(updated.first()[updatedRates.response].contains(key));
    EXPECT_EQ(updated[3][updatedRates.code], "ZWL");
}

TEST_F(CurrencyUpdate, AReplyOfManyUnknownCodesNamesAFewAndKeepsOnlyWhatIsUsed) {
    QByteArray reply = R"({"rates": {"AED": 4, "ZWL": 1E-320)";
    // Adds Q00000 to Q99999, padded to five digits. Five are named in the message and the other
    // 99,995 are counted, so the dialog stays readable however long the reply is.
    for (int code = 0; code < 100'000; ++code)
        reply += QString(R"(, "Q%1": 2)").arg(code, 5, 10, QChar('0')).toUtf8();
    server_.answerWith(reply + "}}");
    update();
    ASSERT_EQ(app_.dialogs.size(), 1);
    EXPECT_EQ(app_.dialogs[0].toStdString(),
              "|Currency Q00000 not found   Currency Q00001 not found   Currency Q00002 not found   "
              "Currency Q00003 not found   Currency Q00004 not found   99,995 more currencies not "
              "found   No usable rate for ZWL (1e-320)");
    // One row for the reply and one for AED; neither the unknown codes nor the refused ZWL is
    // kept.
    EXPECT_EQ(store()[updatedRates].count(), 2);
    EXPECT_EQ(rateOf(currencyRates, 1), 4);
    // The rate that was refused stays as it was.
    EXPECT_GT(rateOf(currencyRates, store()[currencyRates].count()), 1);
}

TEST_F(CurrencyUpdate, AStoredRateThatIsNoRateIsToldAndNotUsed) {
    // Closes the form opened by the fixture, because the stored rates are checked when the form
    // opens.
    app_.run("oCurrencyConvert.Release()");
    Table& rates = store()[currencyRates];
    rates[1].set(currencyRates.perDollar, -5.0);
    rates[2].set(currencyRates.perDollar, 1e-320);
    app_.dialogs.clear();
    app_.run("DOFORM('currencyconvertrt')");
    ASSERT_EQ(app_.dialogs.size(), 1);
    EXPECT_EQ(app_.dialogs[0].toStdString(),
              "|The stored rates of AED (-5), AFN (1e-320) are not rates and are not used. Update "
              "the rates to replace them.");
    // Row 2 is AFN, whose stored rate was refused, so the converter shows 0 and does not calculate
    // with it.
    app_.context().windows.find(CurrencyWindow::module)->control<DropDown>("Combo1").pick(2);
    EXPECT_EQ(app_.evaluate("oCurrencyConvert.Text1.Value").number(), 0);
}

TEST_F(CurrencyUpdate, ARefusalRubbishOrAnEmptyReplyKeepsTheRates) {
    // An error status, a reply that is no JSON and an empty body all end in the same message.
    const std::pair<QByteArray, int> replies[] = {
        {"{\"error\": \"invalid_app_id\"}", 401}, {"<html>", 200}, {"", 200}};
    for (const auto& [body, status] : replies) {
        app_.dialogs.clear();
        server_.answerWith(body, status);
        update();
        EXPECT_EQ(app_.dialogs, QStringList{"No response|No response from currency rates server!"})
            << body.data();
        expectNothingChanged();
    }
    app_.dialogs.clear();
    // The watchdog is not stopped by a useless reply, so it still reports once its time is up. The
    // three updates leave one such message, not three.
    app_.context().desktop.clock.wait(std::chrono::milliseconds(5000));
    EXPECT_EQ(app_.dialogs, QStringList{"CC Message|No internet connection"});
}

// With no answer at all, update() returns after the watchdog has spoken, and the message about a
// missing response must not follow.
TEST_F(CurrencyUpdate, SilenceEndsAtTheWatchdogWithItsMessageOnly) {
    server_.staySilent();
    update();
    EXPECT_EQ(app_.dialogs, QStringList{"CC Message|No internet connection"});
    expectNothingChanged();
}

TEST_F(CurrencyUpdate, WithoutAKeyNothingIsSent) {
    // The services file is read at the click, so rewriting it without a key while the form is open
    // takes effect. The update throws before it contacts the server.
    writeServices(QString("[rates]\nhost = %1\n").arg(server_.address()));
    EXPECT_THROW(update(), Error);
    EXPECT_TRUE(server_.targets.isEmpty());
    expectNothingChanged();
}

} // namespace
} // namespace nb::finance
