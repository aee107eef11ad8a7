#pragma once

#include "platform/tables/field.h"

namespace nb {
class Store;
}

namespace nb::finance {

/// One currency a record, with its rate against the US dollar. The first record also keeps what the
/// currency window remembers between openings.
struct CurrencySchema : Schema {
    using Schema::Schema;
    TextField name{*this, "cname"};
    TextField code{*this, "cur_id", FieldWidth{3}};
    /// Units of this currency per US dollar.
    NumberField perDollar{*this, "conv_rate"};
    /// US dollars per unit, written before the rates are listed or printed.
    NumberField dollarsPerUnit{*this, "dollper"};
    /// The fuel price per liter last entered for this currency.
    NumberField fuelPrice{*this, "nsavegp", FieldDecimals{2}};
    /// First record only: the list position at the last close.
    IntField savedPosition{*this, "nsavec"};
    /// First record only: when the rates were last brought up to date.
    DateTimeField lastUpdate{*this, "lastupdate"};
};

/// The first currency of the currency window, and the second, each with a current record of its own.
extern const CurrencySchema currencyRates;
extern const CurrencySchema secondCurrencyRates;

/// Record 1 keeps the last good reply of the rates service; the records after it hold its rates.
struct UpdatedRatesSchema : Schema {
    using Schema::Schema;
    MemoField response{*this, "response"};
    DateTimeField lastUpdate{*this, "lastupdate"};
    TextField code{*this, "cur_id", FieldWidth{3}};
    NumberField perDollar{*this, "conv_rate"};
};
extern const UpdatedRatesSchema updatedRates;

/// The one record of the amounts last entered in the currency window.
struct ExchangeValuesSchema : Schema {
    using Schema::Schema;
    NumberField toDollars{*this, "eval1", FieldDecimals{2}};
    NumberField fromDollars{*this, "eval2", FieldDecimals{2}};
    NumberField toSecond{*this, "eval3", FieldDecimals{2}};
    NumberField fromSecond{*this, "eval4", FieldDecimals{2}};
    FlagField clearsOnExit{*this, "lclronexit"};
};
extern const ExchangeValuesSchema exchangeValues;

/// The day of the shipped rates.
QDateTime shippedRatesDate();

void declareCurrencyTables(Store& store);

} // namespace nb::finance
