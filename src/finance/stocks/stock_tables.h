#pragma once

#include "platform/tables/field.h"
#include "platform/tables/setting.h"

namespace nb {
class Store;
}

namespace nb::finance {

/// One purchase a record: a holding, kept in the order of its company.
struct HoldingSchema : Schema {
    using Schema::Schema;
    TextField company{*this, "company"};
    TextField symbol{*this, "stocksym"};
    TextField type{*this, "type"};
    DateField bought{*this, "dbuydate"};
    NumberField shares{*this, "nsharesown", FieldDecimals{6}};
    NumberField buyPrice{*this, "buyprice"};
    NumberField buyTotal{*this, "buytotal"};
    TextField buyTotalText{*this, "cbuytotal"};
    NumberField price{*this, "stockprice"};
    NumberField previousPrice{*this, "prevprice"};
    NumberField change{*this, "change"};
    NumberField marketValue{*this, "nmarketval"};
    TextField marketValueText{*this, "marketval"};
    NumberField gainLoss{*this, "gainloss"};
    NumberField percentGainLoss{*this, "pctgl"};
    FlagField checked{*this, "lchart"};
};
extern const HoldingSchema holdings;

/// The symbols offered for purchase, in the order of their symbols.
struct CompanySchema : Schema {
    using Schema::Schema;
    TextField symbol{*this, "symbol"};
    TextField name{*this, "name"};
    TextField type{*this, "type"};
};
extern const CompanySchema companies;

/// The one record of the last price list and the cash balance.
struct PriceListSchema : Schema {
    using Schema::Schema;
    MemoField prices{*this, "cprices"};
    NumberField cashBalance{*this, "cashblnce"};
};
extern const PriceListSchema priceList;

/// One sale a record, in the order of the sales.
struct SaleSchema : Schema {
    using Schema::Schema;
    TextField symbol{*this, "symbol"};
    TextField company{*this, "company"};
    DateField sold{*this, "saledate"};
    NumberField shares{*this, "sharessold", FieldDecimals{6}};
    NumberField price{*this, "saleprice"};
    NumberField total{*this, "totalsale"};
    NumberField gainLoss{*this, "gainorloss"};
    FlagField shortTerm{*this, "lshortterm"};
};
extern const SaleSchema stocksSold;

/// One movement of cash a record, in the order of entry.
struct CashSchema : Schema {
    using Schema::Schema;
    DateField date{*this, "transdate"};
    TextField purpose{*this, "purpose"};
    NumberField amount{*this, "amount"};
    NumberField balance{*this, "newbalance"};
};
extern const CashSchema cashLedger;

/// Whether purchases and sales are posted to the cash ledger.
inline const Setting<bool> postsToCash{"luseledger", false};
/// Whether charts and the report take only the checked holdings.
inline const Setting<bool> onlyChecked{"plotcheckd", false};

void declareStockTables(Store& store);

} // namespace nb::finance
