/*
 * Sets up the profile window and keeps its longevity, aircraft list and pay rate in step. The
 * constructor lays out the controls, binds them to the first profile record, connects the handlers
 * and then shows what is stored. A new longevity date leads to new longevity years, and a change
 * of base, aircraft, position or longevity leads to a new rate look-up. Results are written
 * straight to the record, so the bound controls must be refreshed afterwards.
 */
#include "pilotlog/profile/profile_window.h"

#include "dates/occasions/occasion_table.h"
#include "dates/pickers.h"
#include "pilotlog/profile/display_preferences.h"
#include "pilotlog/profile/pay_rates.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"

namespace nb::pilotlog {
namespace {

using dates::occasionTable;

constexpr int highestLongevity = 40;
// Upper limit for the check on leaving the longevity date; a year typed a century too early falls
// outside it.
constexpr int plausibleLongevity = 45;
// This is 7300 days without leap days, so the limit is passed a few days before the twentieth
// birthday.
constexpr int adultDays = 20 * 365;

QStringList longevityYearsList() {
    QStringList years;
    for (int year = 1; year <= highestLongevity; ++year)
        years << QString::number(year);
    return years;
}

/// The date boxes open the calendar below them on a right-click.
void pickOnRightClick(DateBox& box) {
    box.setToolTip("Right Click for Calendar");
    box.onRightClick([&box] { dates::pickDateInto(box, Qt::BottomLeftCorner); });
}

} // namespace

ProfileWindow::ProfileWindow(Context& context) : Window(context, "Pilot Information Profile ") {
    setName("PROFILE");
    followHintsPreference(*this);
    setModal();
    setFrame(Frame::NoMaximize);
    Record record = profile();
    // A domestic rate of zero counts as not filled in, and then both rates are set, whatever the
    // international one holds.
    if (record[profileTable.perDiemDomestic] == 0) {
        record.set(profileTable.perDiemDomestic, 2.00);
        record.set(profileTable.perDiemInternational, 2.50);
    }
    layOut();
    bindFields();
    connectPersonal();
    connectAssignment();
    // Has to come last: it searches the list of bases, which connectAssignment fills, and
    // calculates with the bound fields.
    showStored();
}

Record ProfileWindow::profile() const {
    Table& table = context().store[profileTable];
    // Adds the shipped profile when the table is empty, so callers can count on a record. Even a
    // plain read of the profile can therefore add a row.
    if (table.isEmpty())
        table.appendValues(shippedProfile().front());
    return table.first();
}

void ProfileWindow::layOut() {
    pages_.addPage("General Preferences", [this](Page& page) { buildPreferences(page); });
    pages_.addPage("Colors", [this](Page& page) { buildColours(page); });
    pages_.addPage("Pay rates", [this](Page& page) { buildPay(page); });
    // The first column has no field of its own but draws the record's deletion mark. toggleMark
    // relies on it staying first.
    occasions_.setColumns(
        {{.header = "Del",
          .width = 36,
          .text = [](Record occasion) { return occasion.isMarked() ? QString("\u2715") : QString(); },
          .alignment = Qt::AlignCenter},
         {.header = "Occasion", .field = occasionTable.name.name(), .editable = true},
         {.header = "Date", .field = occasionTable.date.name(), .width = 100, .editable = true},
         {.header = "Show Age", .field = occasionTable.showsAge.name(), .width = 80, .editable = true}});
    occasions_.show(context().store[occasionTable]);
    occasions_.setToolTip("Click the first column to mark an occasion deleted, or to recall it");
    occasions_.onClick([this] { toggleMark(); });
    Column{
        Row{
            Column{
                Group{" Personal Info ", Form{{"Last Name", last_},
                                              {"First Name", first_},
                                              {"MI", middle_},
                                              {"6 Digit Emp #", employee_},
                                              {"Date of Birth", birth_},
                                              {"Date of Hire", hire_},
                                              {"Longevity Date", longevityDate_},
                                              {"Longevity", longevity_, "Years"},
                                              {"Base", base_},
                                              {"Aircraft", aircraft_},
                                              {"Position", position_},
                                              {"Time to get to airporrt:", toWork_, "Minutes"},
                                              {"Vadiv Bus Transport Time:", bus_, "Minutes"}}},
                Stretch{},
            },
            Grow{Group{"Dates to Include on Calendars",
                       Column{Grow{occasions_}, Form{{"Occasion", occasion_}, {"Date", occasionDate_}},
                              Row{occasionAge_, Stretch{}, newOrSave_, cancel_}}}},
        },
        pages_,
        Row{Stretch{}, use_, exit_},
    }
        .attachTo(*this);
    middle_.setMaxLength(1);
    middle_.setUpperCase();
    employee_.setPattern("[0-9]{0,6}");
    use_.setPrimary();
    // Keeps the row from shifting when beginOccasion shows the button and endOccasion hides it.
    cancel_.keepSpaceWhenHidden();
}

void ProfileWindow::bindFields() {
    Table& table = context().store[profileTable];
    const ProfileSchema& p = profileTable;
    last_.bind(table, p.last);
    first_.bind(table, p.first);
    middle_.bind(table, p.middleInitial);
    employee_.bind(table, p.employeeNumber);
    birth_.bind(table, p.birth);
    hire_.bind(table, p.hire);
    longevityDate_.bind(table, p.longevityDate);
    longevity_.setItems(longevityYearsList());
    // The list runs 1, 2, 3 and so on without gaps, so an item's index, counted from 1, is the
    // year itself and can be stored as the number.
    longevity_.valueIsIndex();
    longevity_.bind(table, p.longevity);
    toWork_.setIncrement(5);
    toWork_.bind(table, p.minutesToWork);
    bus_.bind(table, p.busMinutes);
}

void ProfileWindow::connectPersonal() {
    for (DateBox* box : {&birth_, &hire_, &longevityDate_, &occasionDate_})
        pickOnRightClick(*box);
    birth_.onLeave([this] { addBirthday(true); });
    // The hire date serves as the longevity date only where none is given; one already entered is
    // kept.
    hire_.onLeave([this] {
        if (hire_.date().isValid() && !longevityDate_.date().isValid())
            longevityDate_.setDate(hire_.date());
    });
    // While the date changes, the years are stored as they come out. On leaving the box, a result
    // outside 1 to 45 ends the step before anything is stored or looked up.
    longevityDate_.onChange([this] { computeLongevity(false); });
    longevityDate_.onLeave([this] { computeLongevity(true); });
    newOrSave_.onLeave([this] { addBirthday(false); });
    // One button serves both steps, and entering_ tells which one is due.
    newOrSave_.onClick([this] { entering_ ? saveOccasion() : beginOccasion(); });
    cancel_.onClick([this] { endOccasion(true); });
    // Any edit of the name or the date enables the button that beginOccasion disabled.
    occasion_.onChange([this] { newOrSave_.setEnabled(true); });
    occasionDate_.onChange([this] { newOrSave_.setEnabled(true); });
    use_.onClick([this] { use(); });
    exit_.onClick([this] { close(); });
}

void ProfileWindow::connectAssignment() {
    Table& bases = context().store[baseTable];
    QStringList names;
    // The names keep the order of the table, because fillAircraft uses the index of the chosen
    // item as the record number. Sorting or skipping bases here would bring up the wrong aircraft.
    for (Record base : bases)
        names << base[baseTable.base].trimmed();
    base_.setItems(names);
    base_.onChange([this] {
        // The aircraft of the new base must be in place first, since the rate look-up reads the
        // aircraft selected.
        fillAircraft();
        lookUpPayRate();
    });
    aircraft_.onChange([this] { lookUpPayRate(); });
    position_.onChange([this] { lookUpPayRate(); });
    longevity_.onChange([this] { lookUpPayRate(); });
}

/// Opens on what the profile holds; a profile without a base shows the first base and its first
/// aircraft, and the captain's seat.
void ProfileWindow::showStored() {
    const Record record = profile();
    const int base = base_.indexOf(record[profileTable.base]);
    // Items count from 1, so a result that is not above 0 means the stored base is not in the
    // list.
    base_.setIndex(base > 0 ? base : 1);
    // The stored aircraft can be sought only once the list holds the aircraft of this base.
    fillAircraft();
    const int aircraft = aircraft_.indexOf(record[profileTable.aircraft]);
    aircraft_.setIndex(aircraft > 0 ? aircraft : 1);
    const int position = position_.indexOf(record[profileTable.position]);
    position_.setIndex(position > 0 ? position : 1);
    endOccasion(false);
    // Both branches end in a rate look-up, as computeLongevity makes one itself.
    if (record[profileTable.longevityDate].isValid())
        computeLongevity(false);
    else
        lookUpPayRate();
}

// Fills the list from the base's comma-separated text, so "733, 757," gives two items, and selects
// the first. A base that is not found leaves the list empty with index 0, which lookUpPayRate
// takes as nothing chosen.
void ProfileWindow::fillAircraft() {
    Table& bases = context().store[baseTable];
    QStringList entries;
    if (bases.has(base_.index())) {
        for (const QString& entry : bases[base_.index()][baseTable.aircraft].split(',', Qt::SkipEmptyParts))
            entries << entry.trimmed();
    }
    aircraft_.setItems(entries);
    aircraft_.setIndex(entries.isEmpty() ? 0 : 1);
}

void ProfileWindow::computeLongevity(bool onlyPlausible) {
    const int years = longevityYears(longevityDate_.date(), context().desktop.clock.today());
    if (onlyPlausible && (years < 1 || years > plausibleLongevity))
        return;
    // Without a valid date the years come out as 0; they are not stored, so a longevity chosen by
    // hand stays.
    if (longevityDate_.date().isValid())
        profile().set(profileTable.longevity, years);
    longevity_.refresh();
    lookUpPayRate();
}

void ProfileWindow::lookUpPayRate() {
    const int longevity = profile()[profileTable.longevity];
    // An index below 1 means that nothing is chosen, and a longevity below 1 has no rate year, so
    // the stored rate is left alone.
    if (aircraft_.index() < 1 || position_.index() < 1 || longevity < 1)
        return;
    const QString key = payRateKey(aircraft_.text(), position_.text(), longevity);
    const std::optional<double> rate = ratesFor(context().store, key);
    // A missing rate is reported with its key, and the rate already in the profile stays.
    if (!rate) {
        context().prompts.notice(key + " Payrate Not Found.  Enter manually", 2);
        return;
    }
    // Outside 2023 to 2026 there is no raised rate, so the one in the profile is kept.
    if (const auto raised = raisedRate(*rate, context().desktop.clock.today().year()))
        profile().set(profileTable.payRate, *raised);
    pages_.refresh();
}

void ProfileWindow::toggleMark() {
    // Only a click in the "Del" column changes the mark; clicks elsewhere in the list do nothing
    // here.
    if (occasions_.activeColumn() != 1)
        return;
    if (const std::optional<Record> occasion = occasions_.current()) {
        // The mark leaves the record in the table, so a second click recalls it, until
        // saveOccasion reuses the record for a new occasion.
        occasion->setMarked(!occasion->isMarked());
        occasions_.refresh();
    }
}

// Adds the pilot's birthday to the occasions, once a first name and a valid birth date are in the
// profile. Leaving the birth date box asks for an adult's date as well; leaving the occasion
// button does not.
void ProfileWindow::addBirthday(bool requireAdult) {
    const Record record = profile();
    const QString first = record[profileTable.first].trimmed();
    const QDate birth = record[profileTable.birth];
    if (first.isEmpty() || !birth.isValid())
        return;
    if (requireAdult && birth.daysTo(context().desktop.clock.today()) <= adultDays)
        return;
    Table& occasions = context().store[occasionTable];
    const QString text = first + "'s Birthday";
    // Only the name is compared, not the date, so this can run on each leave without adding a
    // second entry.
    if (occasions.find([&text](Record occasion) { return occasion[occasionTable.name].trimmed() == text; }))
        return;
    occasions.append({{occasionTable.name, text},
                      {occasionTable.date, birth},
                      {occasionTable.showsAge, true},
                      {occasionTable.shortName, first + "'s Bday"}});
    occasions_.refresh();
}

} // namespace nb::pilotlog
