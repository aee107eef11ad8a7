/*
 * Runs one end of an airport pair: a list of airports, a city box and a code box that search it,
 * and a key that steps through the matches. Typing starts a search in search_, whose first match
 * is chosen in the list; the match key then moves on or back from there. Each choice ends in
 * describeChoice, which shows the airport and tells the owner. The list row doubles as the record
 * number in the airport table, so both must keep the same order.
 */
#include "travel/distance/airport_end.h"

#include "platform/core/number_text.h"
#include "platform/core/text.h"
#include "platform/tables/table.h"

namespace nb::travel {
namespace {

constexpr int shortCountry = 3;
constexpr int codeLength = 4;

// Short names are taken as abbreviations and keep their capitals: "USA" has 3 characters and stays
// as it is, while "FRANCE" has 6 and goes through properCase.
QString countryText(const QString& country) {
    const QString trimmed = country.trimmed();
    return trimmed.size() <= shortCountry ? trimmed : properCase(trimmed);
}

} // namespace

AirportEnd::AirportEnd(Window& window, const AirportEndNames& names, Table& airports,
                       const AirportSchema& fields)
    : list(window, names.list),
      description(window, names.description),
      cityBox(window, names.city),
      codeBox(window, names.code),
      matchKey(window, names.matchKey, "No Match"),
      sequence(window, names.sequence),
      clearCity(window, names.clearCity, "Clr"),
      clearCode(window, names.clearCode, "Clr"),
      airports_(airports),
      fields_(fields) {
    // The list holds no copy of the rows here; it is given one function for the count and one that
    // builds a row's tab-separated text from the record of the same number.
    list.setSource({[this] { return airports_.count(); },
                    [this](int row) {
                        const Record airport = airports_[row];
                        return QStringList{airport[fields_.icao], airport[fields_.code],
                                           properCase(airport[fields_.name].trimmed()),
                                           properCase(airport[fields_.city].trimmed()),
                                           countryText(airport[fields_.country])}
                            .join('\t');
                    }});
    // Long enough for the four-character icao field, which is the one the code search reads.
    codeBox.setMaxLength(codeLength);
    codeBox.setUpperCase();
    for (TextBox* box : {&cityBox, &codeBox})
        box->setToolTip("Right-click to clear");
    // There is nothing to step through until a search finds more than one match; showSearch
    // enables the key then.
    matchKey.setEnabled(false);
    description.setElided(2);
    connect();
}

void AirportEnd::connect() {
    list.onChange([this] { describeChoice(); });
    cityBox.onChange([this] { search(cityBox.text(), true); });
    codeBox.onChange([this] { search(codeBox.text(), false); });
    matchKey.onClick([this] { step(true); });
    matchKey.onRightClick([this] { step(false); });
    clearCity.onClick([this] {
        cityBox.setText({});
        search_.reset();
        showSearch();
        cityBox.setFocus();
    });
    clearCode.onClick([this] {
        codeBox.setText({});
        sequence.setCaption({});
        codeBox.setFocus();
    });
    // Goes through the Clr key, so that a right-click and the key do exactly the same work.
    cityBox.onRightClick([this] { clearCity.click(); });
    codeBox.onRightClick([this] { clearCode.click(); });
}

void AirportEnd::choose(int row) {
    // A row the table does not have, such as one kept from an earlier session, falls back to the
    // first airport.
    list.setIndex(airports_.has(row) ? row : 1);
    describeChoice();
}

Record AirportEnd::airport() const {
    // An index below 1 is read as row 1, so code, place and the description have an airport to
    // work with even when the list has no choice.
    return airports_[std::max(list.index(), 1)];
}

QString AirportEnd::code() const {
    return airport()[fields_.code].trimmed();
}

lib::Place AirportEnd::place() const {
    const Record chosen = airport();
    return {chosen[fields_.latitude], chosen[fields_.longitude]};
}

void AirportEnd::search(const QString& text, bool byCity) {
    // Each search box empties the other, so that the match key serves one search only.
    (byCity ? codeBox : cityBox).setText({});
    const QString wanted = text.trimmed();
    // Blank text ends the search but leaves the chosen airport alone.
    if (wanted.isEmpty()) {
        search_.reset();
        return showSearch();
    }
    // Both tests match anywhere in the field. The city test ignores case; the code test compares
    // exactly, so the wanted text is put in capitals first: "lax" becomes "LAX" and finds "KLAX".
    const int first =
        byCity ? search_.start(airports_.count(),
                               [this, wanted](int row) {
                                   return airports_.value(row, airports_.fieldIndex(fields_.city))
                                       .text()
                                       .contains(wanted, Qt::CaseInsensitive);
                               })
               : search_.start(airports_.count(), [this, wanted = wanted.toUpper()](int row) {
                     return airports_.value(row, airports_.fieldIndex(fields_.icao)).text().contains(wanted);
                 });
    // Without a match the list keeps its choice, and only the search display changes.
    if (first > 0)
        choose(first);
    showSearch();
}

void AirportEnd::step(bool forward) {
    // Stepping forward is given the row now chosen in the list, so it takes account of a choice
    // made by hand since the last match; stepping back relies on search_ alone.
    const int row = forward ? search_.next(list.index()) : search_.previous();
    if (row > 0)
        choose(row);
    showSearch();
}

void AirportEnd::showSearch() {
    sequence.setCaption(search_.sequence());
    matchKey.setCaption(search_.keyCaption());
    // A single match is already chosen, so the key needs at least two to be of use.
    matchKey.setEnabled(search_.count() > 1);
    if (search_.count() > 0) {
        matchKey.setBackColor(search_.keyBack());
        matchKey.setForeColor(search_.keyFore());
    }
    if (search_.isActive())
        matchKey.setToolTip(search_.keyToolTip());
}

void AirportEnd::describeChoice() {
    const Record chosen = airport();
    description.setCaption(properCase(chosen[fields_.name].trimmed()) + " - " +
                           properCase(chosen[fields_.city].trimmed()) + " (" +
                           chosen[fields_.code].trimmed() + ") " + countryText(chosen[fields_.country]) +
                           "\nLat: " + fixedText(chosen[fields_.latitude], 3).trimmed() +
                           "  Long: " + fixedText(chosen[fields_.longitude], 3).trimmed());
    // The callback is optional, and runs last so that the description is already up to date when
    // the owner hears of the choice.
    if (chosen_)
        chosen_();
}

} // namespace nb::travel
