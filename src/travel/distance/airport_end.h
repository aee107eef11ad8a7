#pragma once

#include "lib/math/geography.h"
#include "platform/ui/controls.h"
#include "travel/data/distance_tables.h"
#include "travel/distance/airport_search.h"

namespace nb::travel {

/// The script names of one end's controls.
struct AirportEndNames {
    const char* list;
    const char* description;
    const char* city;
    const char* code;
    const char* matchKey;
    const char* sequence;
    const char* clearCity;
    const char* clearCode;
};

/// One end of an airport pair: its list, its two searches and the description of the chosen airport.
class AirportEnd {
public:
    AirportEnd(Window& window, const AirportEndNames& names, Table& airports, const AirportSchema& fields);

    /// Runs after the user or a search has chosen an airport.
    void onChoice(Action handler) { chosen_ = std::move(handler); }
    /// Chooses a row as the user would; rows out of range choose row 1.
    void choose(int row);
    int row() const { return list.index(); }
    Record airport() const;
    QString code() const;
    lib::Place place() const;
    const AirportSearch& search() const { return search_; }

    DropDown list;
    Label description;
    TextBox cityBox;
    TextBox codeBox;
    Key matchKey;
    Label sequence;
    Key clearCity;
    Key clearCode;

private:
    void connect();
    void search(const QString& text, bool byCity);
    void step(bool forward);
    void showSearch();
    void describeChoice();

    Table& airports_;
    const AirportSchema& fields_;
    AirportSearch search_;
    Action chosen_;
};

} // namespace nb::travel
