/*
 * Declares the currency window with its state and controls. Choices in the lists and changes of
 * the amounts go to private methods, and the results gather in conversions_, from which the result
 * boxes are offered to the calculator. The tables are references into the store and the amounts a
 * record of it, so the window shares that data with the rates list rather than keeping its own
 * copy. The controls are members built on the window itself, so they exist before the
 * constructor's body starts to wire them.
 */
#pragma once

#include "finance/currency/cents_pair.h"
#include "platform/tables/record.h"
#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::finance {

/// Converts amounts between currencies at rates that the rates service keeps up to date.
class CurrencyWindow : public tools::ToolWindow {
public:
    // The name under which installCurrency() registers the window.
    static constexpr const char* module = "currencyconvertrt";

    explicit CurrencyWindow(const tools::Suite& suite);

private:
    /// A read-only box with a caption, that hands its number on.
    struct Offer {
        // These are functions, not values, so that a click, a drag or a tooltip gets what the box
        // holds at that moment. The tape caption goes with the number to the calculator, the label
        // goes with it to memory, and the shown text appears in the tooltip.
        std::function<double()> value;
        std::function<QString()> shown;
        std::function<QString()> tapeCaption;
        std::function<QString()> label;
    };

    void arrange();
    void connectLists();
    void connectAmounts();
    void connectFuel();
    void connectKeys();
    void offer(Control& box, const Offer& offer);
    void offerRate(NumberBox& box, const Label& caption);
    void restorePositions();
    void dockBesideCalculator();
    void saveOnClose();

    // Takes a position in the list, which is also the record number in the table. Both lists of
    // the pair and restorePositions() call it.
    void chooseFirst(int position);
    void chooseSecond(int position);
    void showRates();
    void showCrossRates();
    void convertWithDollars();
    void convertBetween();
    void showFuelPrice();
    void checkFuelKey();
    void showLastUpdate();

    void updateRates();
    void applyReply(const QString& reply);
    void watchdogFired();
    /// Tells of the codes that no currency has, and of those sent without a usable rate.
    void noteMissing(const QStringList& codes, const QStringList& refused);
    /// Tells of stored rates that are not used, for they are no rates.
    void noteUnusableStoredRates();

    QString firstCode() const;
    QString secondCode() const;
    double firstRate() const;
    double secondRate() const;
    QString resultLabel(const CentsPair& pair, const QString& from, const QString& to) const;

    // Bound once in the constructor and owned by the store, which therefore has to outlive the
    // window.
    Table& first_;
    Table& second_;
    Table& updated_;
    // The first record of the exchange values. The amount boxes and the check box for clearing are
    // bound to it.
    Record amounts_;
    // In the order to dollars, from dollars, to second, from second. The results table in
    // connectAmounts() and the variables nconv1 to nconv4 rely on this order.
    double conversions_[4] = {};
    bool requesting_ = false;
    bool watchdogDue_ = false;

    DropDown firstName_{*this, "Combo1"};
    DropDown firstCode_{*this, "Combo2"};
    DropDown secondName_{*this, "Combo3"};
    DropDown secondCode_{*this, "Combo4"};
    NumberBox rate_{*this, "Text1", "9,999,999.999999"};
    Label rateCaption_{*this, "Label3"};
    NumberBox dollarsPerUnit_{*this, "Text3", "$9,999,999.99"};
    Label dollarsPerUnitCaption_{*this, "Label4"};
    NumberBox crossRate_{*this, "Text5", "9,999,999.999999"};
    Label crossRateCaption_{*this, "Label7"};
    NumberBox inverseCrossRate_{*this, "Text4", "9,999,999.999999"};
    Label inverseCrossRateCaption_{*this, "Label8"};

    CentsPair toDollars_{*this, "Spinner1", "Spinner2", 999999.99};
    CentsPair fromDollars_{*this, "Spinner7", "Spinner8", 99999.99};
    CentsPair toSecond_{*this, "Spinner3", "Spinner4", 999999.99};
    CentsPair fromSecond_{*this, "Spinner5", "Spinner6", 999999.99};
    TextBox toDollarsResult_{*this, "Text6"};
    TextBox fromDollarsResult_{*this, "Text9"};
    TextBox toSecondResult_{*this, "Text7"};
    TextBox fromSecondResult_{*this, "Text8"};
    Label toDollarsDirection_{*this, "Label11"};
    Label fromDollarsDirection_{*this, "Label12"};
    Label toSecondDirection_{*this, "Label13"};
    Label fromSecondDirection_{*this, "Label14"};
    Key clearDollars_{*this, "Clr1", "Clear"};
    Key clearSecond_{*this, "Clr2", "Clear"};

    Label dollarHeading_{*this, "Label2", "Convert foreign currency into US Dollars ($)"};
    Label secondHeading_{*this, "Label5"};
    Label fuelHeading_{*this, "Label6"};
    NumberBox fuelPrice_{*this, "Text2", "99999.99"};
    Label localCurrency_{*this, "Label9", "(local currency)"};
    NumberBox liters_{*this, "Text10", "999.99"};
    // Disabled by arrange(). While enabled, it is also pressed when the window loses activation.
    Key calculateFuel_{*this, "Command2", "Calc $/gal"};
    Label perGallon_{*this, "Label15"};
    Label forLiters_{*this, "Label16"};

    Key update_{*this, "Command1", "Update Rates", "Update all currency conversion rates to latest rates"};
    Label lastUpdate_{*this, "Label10"};
    Label indicator_{*this, "Shape1", "Updating Exchange Rates"};
    Key viewAll_{*this, "Command3", "View All Currency Rates in USD", "View All Currency Rates"};
    Key print_{*this, "Command76", {}, "Print All Currency Converstion Rates"};
    CheckBox clearOnExit_{*this, "ClronExit", "Clear on Exit"};
    WindowTimer enableUpdate_{*this, "Timer1", 60000};
    // Fires once for each start, unlike a timer that keeps ticking.
    WindowTimer watchdog_{*this, "Timer2", 5000, WindowTimer::Ticks::Once};
};

} // namespace nb::finance
