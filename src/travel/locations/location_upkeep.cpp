/*
 * Carries out the changes a user or script makes to the stored locations, and keeps the lists, the
 * home setting and the saved pairs in step with them. Deleting and sorting can change row numbers,
 * so the code remembers locations by identifier or name, refills the lists and then chooses rows
 * again. The home location is known by its name, held in homeName_ and in the store, and the two
 * are changed together. Brief feedback on a key saves its look, and the timer's tick puts it back.
 */
#include "dialogs/dialogs.h"
#include "platform/core/error.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "travel/locations/location_rules.h"
#include "travel/locations/locations_panel.h"

// Deleting locations, the home location, sorting, and storing new locations.

namespace nb::travel {
namespace {

constexpr int questionBelow = -60;
const QColor deletedBack{0, 255, 255};
const QColor homeText{0, 0, 200};

} // namespace

void LocationsPanel::connectUpkeep() {
    deleteKey.onClick([this] { deleteFirst(); });
    // The tooltips are functions so that their text can follow the current choice.
    deleteKey.setToolTip(
        [this] { return "Delete waypoint \"" + firstName.text().trimmed() + "\" from stored waypoints"; });
    home.onClick([this] { toggleHome(); });
    home.setToolTip([this] {
        return QString(home.isChecked() ? "Und" : "D") + "esignate \"" + firstName.text().trimmed() +
               "\" as Home Waypoint";
    });
    goHomeKey.onClick([this] { goHome(); });
    goHomeKey.setToolTip(
        [this] { return goHomeKey.isEnabled() ? "Select Home Waypoint \"" + homeName_ + "\"" : QString(); });
    sortById.onClick([this] {
        sortLocations(true);
        // The key for the order in force is disabled and the other enabled; addLocation sets the
        // same pair after its own sort.
        sortById.setEnabled(false);
        sortByName.setEnabled(true);
    });
    sortByName.onClick([this] {
        sortLocations(false);
        sortByName.setEnabled(false);
        sortById.setEnabled(true);
    });
    feedbackTimer.onTick([this] { endFeedback(); });
}

void LocationsPanel::deleteFirst() {
    // Refuses while feedback is showing, because a second feedback call would save the temporary
    // caption and colour as the ones to restore.
    if (feedbackTimer.isRunning() || locations_.isEmpty() || firstName.index() < 1)
        return;
    const QString name = firstName.text().trimmed();
    if (!dialogs::ask(window_.context(), "Delete waypoint \"" + name + "\"?", questionBelow))
        return;
    // Must happen while the name is at hand: a home setting left behind would name a location that
    // no longer exists.
    if (name == homeName_) {
        homeName_.clear();
        window_.store().set(homeLocation, QString());
    }
    // The row, the second list's choice and the identifier are read before the removal, after
    // which the row number may stand for another location.
    const int row = firstName.index();
    const bool secondWasSame = secondName.index() == row;
    const QString code = locations_[row][waypoints.code].trimmed();
    locations_.remove(row);
    locations_.compact();
    refill();
    choose(1, 1);
    // If both lists showed the deleted location, the second stays at the same row number, where
    // there still is one. Otherwise it goes to the first row.
    choose(2, secondWasSame && locations_.has(row) ? row : 1);
    // Every string contains the empty string, so a location without an identifier would otherwise
    // take all saved pairs with it.
    if (!code.isEmpty())
        window_.store()[distancePairs].removeIf(
            [&code](Record pair) { return pair[distancePairs.key].contains(code); });
    window_.store()[distancePairs].compact();
    showPairState();
    // The last argument decides whether the key is usable once the feedback ends: not when the
    // last location has just gone.
    feedback(deleteKey, "Del...", deletedBack, !locations_.isEmpty());
    checkHome();
}

void LocationsPanel::checkHome() {
    // An empty home name never matches, so an unnamed location is not shown as home.
    const bool isHome = !homeName_.isEmpty() && homeName_ == firstName.text().trimmed();
    home.setChecked(isHome);
    home.setCaption(QString(isHome ? "Designated" : "Designate") + " as home");
    home.setForeColor(isHome ? homeText : QColor(Qt::black));
    goHomeKey.setEnabled(!homeName_.isEmpty() && !isHome);
}

void LocationsPanel::toggleHome() {
    // Clearing the box forgets the home location, and so does ticking it with no location chosen.
    homeName_ = home.isChecked() && firstName.index() > 0 ? firstName.text().trimmed() : QString();
    window_.store().set(homeLocation, homeName_);
    goHomeKey.setEnabled(false);
    checkHome();
}

void LocationsPanel::goHome() {
    for (int row = 1; row <= locations_.count(); ++row) {
        // Names are compared trimmed, as toggleHome stored them, and the first match is chosen.
        if (locations_[row][waypoints.name].trimmed() == homeName_)
            return choose(1, row);
    }
    // The home location is gone: forget it.
    homeName_.clear();
    window_.store().set(homeLocation, QString());
    checkHome();
}

void LocationsPanel::refill() {
    for (DropDown* list : {&firstName, &secondName, &firstId, &secondId}) {
        list->requery();
        list->setEnabled(!locations_.isEmpty());
    }
}

void LocationsPanel::sortLocations(bool byIdentifier) {
    // Sorting moves the rows, so both choices are noted by identifier first and looked up again
    // afterwards.
    const QString first = code1.text().trimmed();
    const QString second = code2.text().trimmed();
    if (byIdentifier)
        locations_.sort({waypoints.code});
    else
        locations_.sort({waypoints.name});
    window_.store().copy(locations_, sortedWaypoints);
    refill();
    const auto rowOf = [this](const QString& code) {
        for (int row = 1; row <= locations_.count(); ++row) {
            if (locations_[row][waypoints.code].trimmed() == code)
                return row;
        }
        // 0 means that no row has the identifier; elsewhere in the panel an index below 1 counts
        // as no choice.
        return 0;
    };
    firstName.setIndex(rowOf(first));
    firstId.setIndex(rowOf(first));
    secondName.setIndex(rowOf(second));
    secondId.setIndex(rowOf(second));
}

bool LocationsPanel::hasName(const QString& name) const {
    // Outer spaces are ignored but case counts, so "Zed" and "ZED" are different names.
    return locations_
        .find([&name](Record location) { return location[waypoints.name].trimmed() == name.trimmed(); })
        .has_value();
}

bool LocationsPanel::hasIdentifier(const QString& identifier) const {
    // Identifiers are upper case; one stored otherwise by an older run still counts.
    const QString wanted = identifier.toUpper();
    return locations_
        .find([&wanted](Record location) { return location[waypoints.code].toUpper() == wanted; })
        .has_value();
}

std::optional<int> LocationsPanel::rowOfIdentifier(const QString& identifier) const {
    const QString wanted = identifier.trimmed().toUpper();
    const std::optional<Record> found = locations_.find(
        [&wanted](Record location) { return location[waypoints.code].trimmed().toUpper() == wanted; });
    return found ? std::optional(found->number()) : std::nullopt;
}

void LocationsPanel::addLocation(const QString& name, lib::Place place, const QString& identifier) {
    QString code = identifier.trimmed().toUpper();
    // Chosen before the row is appended, so the search for a free identifier sees just the
    // existing locations.
    if (code.isEmpty())
        code = newIdentifier(name, [this](const QString& proposal) { return hasIdentifier(proposal); });
    locations_.append({{waypoints.name, name.trimmed()},
                       {waypoints.latitude, place.latitude},
                       {waypoints.longitude, place.longitude},
                       {waypoints.code, code}});
    // Noted before the sort, because the row number of the first location can change when the new
    // one is sorted in.
    const QString first = code1.text().trimmed();
    sortLocations(false);
    sortByName.setEnabled(false);
    sortById.setEnabled(true);
    int firstRow = 1, newRow = 1;
    for (int row = 1; row <= locations_.count(); ++row) {
        const QString rowCode = locations_[row][waypoints.code].trimmed();
        if (rowCode == first)
            firstRow = row;
        if (rowCode == code)
            newRow = row;
    }
    // The first list keeps its location if it had one and otherwise takes the new one; the second
    // always moves to the new one.
    choose(1, firstName.index() > 0 ? firstRow : newRow);
    choose(2, newRow);
    if (!feedbackTimer.isRunning())
        deleteKey.setEnabled(true);
}

void LocationsPanel::describeUpkeep(ScriptObject& members) {
    members.addMethod(
        "SaveWaypoint(cName, nLatitude, nLongitude, cId)",
        [this](const QString& name, double latitude, double longitude, const QString& identifier) {
            saveLocation(name, {latitude, longitude}, identifier);
        });
    members.addMethod("GetNewID()", [this] { giveNewIdentifier(); });
    members.addMethod("SetTempColor(oButton, cCaption, nColor)",
                      [this](Object& button, const QString& caption, const QColor& color) {
                          auto* key = dynamic_cast<Key*>(&button);
                          // Only a key of this window will do, since feedback holds a pointer to
                          // it until the timer ticks.
                          if (!key || &key->window() != &window_)
                              throw Error("SetTempColor takes a key of the distance window.");
                          feedback(*key, caption, color, enableAfterFeedback_);
                      });
    // Scripts set this before calling SetTempColor to have the key enabled afterwards. endFeedback
    // resets it to false, so it must be set again for each call.
    members.addVariable("lenablebutt", enableAfterFeedback_);
    members.addProperty("nsavedcolor", [this] { return feedbackColor_; });
    members.addProperty("csavedcaption", [this] { return feedbackCaption_; });
}

void LocationsPanel::saveLocation(const QString& name, lib::Place place, const QString& identifier) {
    if (locations_.isEmpty())
        throw Error("There is no location to fill.");
    // Overwrites the current record rather than adding one, unlike addLocation.
    Record location = locations_.current();
    location.set(waypoints.name, name);
    location.set(waypoints.latitude, place.latitude);
    location.set(waypoints.longitude, place.longitude);
    location.set(waypoints.code, identifier.toUpper());
    // Must follow the fields above: giveNewIdentifier reads the name back from the record to
    // propose an identifier.
    if (identifier.trimmed().isEmpty())
        giveNewIdentifier();
}

void LocationsPanel::giveNewIdentifier() {
    if (locations_.isEmpty())
        throw Error("There is no location to give an identifier.");
    Record location = locations_.current();
    const QString name = location[waypoints.name].trimmed();
    location.set(waypoints.code,
                 newIdentifier(name, [this](const QString& proposal) { return hasIdentifier(proposal); }));
}

void LocationsPanel::feedback(Key& key, const QString& caption, const QColor& color, bool enableAfter) {
    feedbackKey_ = &key;
    // The key's look is saved before it changes, since endFeedback has no other source for it.
    // There is room for one key at a time.
    feedbackColor_ = key.backColor();
    feedbackCaption_ = key.caption();
    enableAfterFeedback_ = enableAfter;
    key.setCaption(caption);
    key.setBackColor(color);
    feedbackTimer.start();
}

void LocationsPanel::endFeedback() {
    // A tick with no key waiting changes nothing; the pointer is cleared below so that a restored
    // key is not restored twice.
    if (!feedbackKey_)
        return;
    feedbackKey_->setBackColor(feedbackColor_);
    feedbackKey_->setCaption(feedbackCaption_);
    feedbackKey_->setEnabled(enableAfterFeedback_);
    enableAfterFeedback_ = false;
    feedbackKey_ = nullptr;
}

} // namespace nb::travel
