/*
 * Lets the user pick a prime from a table in which a prime's record number is its ordinal place.
 * List, place and value all move the table's current record, which is the one selection they
 * share: `showPrime` displays it and `choose` hands it to the calculator. The record must
 * therefore be moved before either of them runs.
 */
#include "math/primes/prime_picker.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "lib/reference_tables.h"
#include "math/primes/prime_search.h"
#include "platform/core/number_text.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::math {

PrimePicker::PrimePicker(const tools::Suite& suite) : ToolWindow(suite, "Pick Prime") {
    setName("PICKPRIME");
    setModal();
    setAlwaysOnTop(true);
    list_.setToolTip("Double-click to select prime or press [Select]");
    list_.valueIsIndex();
    list_.setHeightInLines(10);
    list_.setSource(
        {[this] { return primes().count(); }, [this](int place) { return fixedText(primeAt(place)); }});
    value_.setToolTip(
        "Enter value to select the prime number closest to (equal or greater than) up to 86,028,121");
    prime_.setAlignment(Qt::AlignRight);

    Column{
        list_,
        Form{{"Ordinal Prime", place_}, {"Value Prime", value_}},
        Row{prime_, Stretch{}, select_},
    }
        .attachTo(*this);

    // The list already stands at the chosen row, so the other parts follow it here without
    // `selectPlace`, which would set the list again.
    list_.onChange([this] {
        place_.setValue(list_.index());
        primes().goTo(list_.index());
        showPrime();
    });
    list_.onDoubleClick([this] { choose(); });
    place_.onChange([this] {
        const int place = place_.integer();
        // A place outside the table is ignored before it can be used as a record number.
        if (place < 1 || place > primes().count())
            return;
        selectPlace(place);
        // `selectPlace` leaves the value box alone, so that `findValue` does not overwrite what
        // the user typed; a chosen place has to fill it here.
        value_.setNumber(primeAt(place));
    });
    value_.onChange([this] { findValue(); });
    select_.onClick([this] { choose(); });
    // A number picks the prime that is equal or next above it; "no" closes without one.
    answerForStandIn([this](const QString& reply) {
        // Leaves before the value is entered, so the calculator's picked prime is not set.
        if (reply == "no")
            return close();
        // The value comes first because the click takes whichever record is current.
        value_.enter(reply);
        select_.click();
    });
    onOpen([this] {
        center();
        selectPlace(1);
    });
}

Table& PrimePicker::primes() const {
    return store()[lib::primePickerTable];
}

double PrimePicker::primeAt(int place) const {
    return primes()[place][lib::primePickerTable.prime];
}

void PrimePicker::selectPlace(int place) {
    list_.setIndex(place);
    place_.setValue(place);
    primes().goTo(place);
    showPrime();
}

void PrimePicker::showPrime() {
    // Commas are the default while the calculator's main window is closed; its format is asked for
    // only when that window is open.
    const bool commas = !context().windows.isOpen(calc::mainWindowName) || calculator().format().commas;
    const double prime = primes().current()[lib::primePickerTable.prime];
    prime_.setCaption((commas ? groupedText(prime) : fixedText(prime)) + ' ');
}

void PrimePicker::findValue() {
    const double wanted = value_.number();
    // Above the last prime there is no match, and the selection stays; the search would otherwise
    // answer with the last place. A value of 10 selects place 5, the prime 11.
    if (wanted > primeAt(primes().count()))
        return;
    selectPlace(firstPlaceAtLeast(wanted, primes().count(), [this](int place) { return primeAt(place); }));
}

void PrimePicker::choose() {
    // The prime is handed over before the window finishes, so it is in place when the calculator
    // learns of the choice.
    calculator().setPickedPrime(primes().current()[lib::primePickerTable.prime]);
    // Tells the calculator that a prime was chosen, and not the window merely closed.
    finish(true);
}

} // namespace nb::math
