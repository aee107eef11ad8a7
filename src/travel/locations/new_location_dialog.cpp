/*
 * Takes a new location through a fixed order of steps and hands it to the LocationsPanel of the
 * distance window. A name not yet in use enables the identifier, an accepted identifier enables
 * the coordinate lookup, and showSaveState() enables saving once these hold and both coordinates
 * are filled in. The enabled states of the controls thus serve as the record of how far the entry
 * has come. After save(), the running resetTimer_ blocks further saves and state changes until its
 * tick calls reset() for the next entry.
 */
#include "travel/locations/new_location_dialog.h"

#include "dialogs/dialogs.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "travel/distance/distance_window.h"
#include "travel/locations/location_rules.h"
#include "travel/locations/locations_panel.h"
#include "travel/web/geocoding.h"

namespace nb::travel {
namespace {

constexpr int longestName = 45;
// Serves as the input limit and also as the exact length checkIdentifier() demands.
constexpr int identifierLength = 3;
constexpr int duplicateSeconds = 3;
constexpr int belowKey = 20;

} // namespace

NewLocationDialog::NewLocationDialog(const tools::Suite& suite) : ToolWindow(suite, "Enter New Waypoint") {
    setName("NewWaypoint");
    setFrame(Frame::CloseOnly);
    setIcon(":/travel/earth.svg");
    setModal();
    layOut();
    name_.onCommit([this] { checkName(); });
    identifier_.onCommit([this] { checkIdentifier(); });
    name_.onRightClick([this] { name_.setText({}); });
    identifier_.onRightClick([this] { identifier_.setText({}); });
    lookUp_.onClick([this] { lookUp(); });
    lookUp_.setToolTip([this] {
        return lookUp_.isEnabled() ? "Get lat/long coordinates for \"" + name_.text().trimmed() + "\""
                                   : QString();
    });
    // Coordinates typed by hand must also be able to enable the save, not just those from
    // lookUp().
    for (NumberBox* box : {&latitude_, &longitude_})
        box->onChange([this] { showSaveState(); });
    save_.onClick([this] { save(); });
    resetTimer_.onTick([this] { reset(); });
    onActivate([this] { name_.setFocus(); });
    onOpen([this] {
        Window* distance = context().windows.find(DistanceWindow::published);
        LocationsPanel* locations = panel();
        if (!distance || !locations)
            return center();
        const QRect beside = distance->bounds();
        // Centres the dialog across the distance window and puts its bottom edge belowKey under
        // the top of the new location key. With the window at left 100, top 50, width 600, the key
        // at 300 and a dialog of 400 by 250, it moves to x = 100 + 200 / 2 = 200 and y = 50 + 300
        // - 250 + 20 = 120.
        moveTo(beside.left() + (beside.width() - bounds().width()) / 2,
               beside.top() + locations->newLocationKey().bounds().top() - bounds().height() + belowKey);
    });
}

void NewLocationDialog::layOut() {
    name_.setMaxLength(longestName);
    name_.setWidthInDigits(longestName - 10);
    identifier_.setMaxLength(identifierLength);
    identifier_.setUpperCase();
    identifier_.setWidthInDigits(identifierLength + 2);
    for (TextBox* box : {&name_, &identifier_})
        box->setToolTip("Right-click to clear");
    latitude_.setRange(-90, 90);
    longitude_.setRange(-180, 180);
    // Three decimals are shown; the location is stored as it was typed.
    latitude_.keepTypedDecimals();
    longitude_.keepTypedDecimals();
    save_.setPrimary();
    Column{
        Form{{"Location:", name_},
             {"3 Lett ID:", Row{identifier_, "(Unique)", Stretch{}, lookUp_}},
             {"Lattitude:", Row{latitude_, Stretch{}}},
             {"Longitude:", Row{longitude_, Stretch{}}}},
        Row{Stretch{}, save_},
    }
        .attachTo(*this);
    fitToContent();
    // The controls must exist in their starting state before the constructor connects the
    // handlers.
    reset();
}

// Looks the panel up on each call instead of keeping a pointer, which would dangle once the
// distance window is gone. The result is null without that window, so callers have to test it.
LocationsPanel* NewLocationDialog::panel() const {
    auto* distance = context().windows.find<DistanceWindow>(DistanceWindow::published);
    return distance ? &distance->locations() : nullptr;
}

void NewLocationDialog::checkName() {
    name_.setText(capitalisedName(name_.text()));
    const QString name = name_.text().trimmed();
    if (name.isEmpty())
        return;
    if (panel() && panel()->hasName(name)) {
        dialogs::showBrief(context(), "\"" + name + "\" Already in Saved Waypoints", "Duplicate Waypoint",
                           duplicateSeconds);
        // A disabled identifier box is how a duplicate name is remembered: checkIdentifier() and
        // showSaveState() both test it.
        identifier_.setEnabled(false);
    } else {
        identifier_.setEnabled(true);
    }
    showSaveState();
}

void NewLocationDialog::checkIdentifier() {
    const QString identifier = identifier_.text();
    // A shorter entry is ignored and leaves the lookup key as it was. Longer ones are ruled out by
    // the length limit set in layOut().
    if (identifier.size() != identifierLength)
        return;
    // Three blanks pass: the location gets an identifier made from its name.
    if (!identifier.trimmed().isEmpty() && panel() && panel()->hasIdentifier(identifier)) {
        lookUp_.setEnabled(false);
        dialogs::showBrief(context(), "\"" + identifier + "\" Already in Saved Waypoints",
                           "Duplicate Waypoint", duplicateSeconds);
    } else {
        // Copying the state of the identifier box keeps the lookup off while the name is a
        // duplicate, even if the identifier itself is free.
        lookUp_.setEnabled(identifier_.isEnabled());
    }
    showSaveState();
}

void NewLocationDialog::lookUp() {
    const std::optional<lib::Place> found = locatePlace(context(), name_.text().trimmed());
    // Without a result, coordinates already in the boxes are kept.
    if (!found)
        return;
    latitude_.setNumber(found->latitude);
    longitude_.setNumber(found->longitude);
    showSaveState();
}

void NewLocationDialog::showSaveState() {
    // While the timer runs the key shows "Saved...". The location just added would also count as a
    // duplicate of the entry still in the boxes.
    if (resetTimer_.isRunning())
        return;
    // A name or identifier changed to one in use takes the save away again.
    const bool ready =
        lookUp_.isEnabled() && identifier_.isEnabled() && latitude_.number() != 0 &&
        longitude_.number() != 0 && panel() && !panel()->hasName(name_.text().trimmed()) &&
        (identifier_.text().trimmed().isEmpty() || !panel()->hasIdentifier(identifier_.text()));
    save_.setCaption(ready ? "Save Waypoint " + identifier_.text() : QString("Save Waypoint"));
    save_.setEnabled(ready);
}

// Relies on showSaveState() to have enabled the key and does not check the entry again. The timer
// test stops a second click from adding the same location twice.
void NewLocationDialog::save() {
    LocationsPanel* locations = panel();
    if (resetTimer_.isRunning() || !locations)
        return;
    save_.setCaption("Saved...");
    locations->addLocation(name_.text(), {latitude_.number(), longitude_.number()}, identifier_.text());
    resetTimer_.start();
}

// Returns to the first step, with everything but the name locked. The timer is stopped first
// because showSaveState() and save() refuse to act while it runs.
void NewLocationDialog::reset() {
    resetTimer_.stop();
    save_.setCaption("Save Waypoint");
    name_.setText({});
    identifier_.setText({});
    latitude_.setNumber(0);
    longitude_.setNumber(0);
    identifier_.setEnabled(false);
    lookUp_.setEnabled(false);
    save_.setEnabled(false);
    name_.setFocus();
}

} // namespace nb::travel
