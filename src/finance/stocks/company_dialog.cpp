/*
 * Asks for the name of one company and adds it to the company list. The constructor sets an empty
 * result first, which stands if the window is closed; Ok leads to accept, which adds the record
 * and finishes with the typed text.
 */
#include "finance/stocks/company_dialog.h"

#include "finance/stocks/stock_tables.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"

namespace nb::finance {

CompanyDialog::CompanyDialog(Context& context, const Arguments& arguments) : Window(context, {}) {
    setName("ENTERTEXT");
    setModal();
    setFrame(Frame::CloseOnly);
    const Value symbol = conversion::valueAt(arguments, 0);
    symbol_ = symbol.isText() ? symbol.text().trimmed() : QString();
    setCaption("Company name for \"" + symbol_ + "\"");
    setResult(QString());
    name_.setWidthInDigits(30);
    name_.onFocus([this] {
        // The exchange lets this happen at the first focus only, so a later entry of "Text" is
        // kept.
        if (std::exchange(placeholderShown_, false) && name_.text() == "Text")
            name_.setText({});
    });
    ok_.setPrimary();
    setDefaultKey(ok_);
    ok_.onClick([this] { accept(); });
    Column{prompt_, name_, Row{etf_, Stretch{}, ok_}}.attachTo(*this);
    fitToContent();
    // A reply given in place of the user goes through the same box and key, and so through accept.
    answerForStandIn([this](const QString& reply) {
        name_.enter(reply);
        ok_.click();
    });
}

void CompanyDialog::accept() {
    const QString typed = name_.text();
    Table& list = context().store[companies];
    // A blank name or a symbol already listed adds no record, but the dialog still finishes with
    // the typed text.
    if (!typed.trimmed().isEmpty() && !list.find(companies.symbol, symbol_)) {
        list.append({{companies.symbol, symbol_},
                     {companies.name, typed.trimmed()},
                     {companies.type, QString(etf_.isChecked() ? "ETF" : "Stock")}});
        list.sort({companies.symbol});
    }
    finish(typed);
}

} // namespace nb::finance
