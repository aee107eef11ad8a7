#pragma once

#include "lib/math/geography.h"
#include "platform/ui/controls.h"
#include "tools/tool_window.h"
#include "travel/data/distance_tables.h"

namespace nb {
class ScriptObject;
}

#include <functional>
#include <optional>

namespace nb::travel {

/// The distance window's saved locations: two Points chosen by name or identifier, their air and
/// driving distances, the pair save, the route, the drive time, and the upkeep of the locations.
class LocationsPanel {
public:
    /// `format` writes a distance with the window's commas and the given decimals, and its unit.
    LocationsPanel(tools::ToolWindow& window, std::function<bool()> inKilometres,
                   std::function<QString(double, int)> format);

    /// Chooses the remembered Points, or hides everything when there are no locations.
    void restore(int firstRow, int secondRow, const QString& homeName);
    int firstRow() const { return firstName.index(); }
    int secondRow() const { return secondName.index(); }
    bool usesIdentifiers() const { return useIdentifiers.isChecked(); }

    /// The air and road distances of the two Points, in the unit shown.
    void calculate();
    bool isShowingSaved() const { return showingSaved_; }
    void endSavedState();
    /// Stores a new location, lists the locations by name, and makes it Point 2.
    void addLocation(const QString& name, lib::Place place, const QString& identifier);
    void sortLocations(bool byIdentifier);
    /// Whether the pair of the two Points may be saved, after the saved pairs have changed.
    void checkPair() { showPairState(); }
    bool hasName(const QString& name) const;
    bool hasIdentifier(const QString& identifier) const;
    /// The list row of the location with that identifier, whatever its case, or none.
    std::optional<int> rowOfIdentifier(const QString& identifier) const;
    /// The distances between the two Points, in the unit shown.
    double airDistance() const { return airDistance_; }
    double driveDistance() const { return driveDistance_; }
    Key& newLocationKey() { return enterLocation; }
    /// The script members of the panel, on its window.
    void describe(ScriptObject& members);

    /// Runs when a pair has been saved, so that the shared timer ends its saved state.
    std::function<void()> onSaved;

private:
    struct Point {
        DropDown& name;
        DropDown& identifier;
        NumberBox& latitude;
        NumberBox& longitude;
        TextBox& code;
    };

    void layOut();
    void connect();
    void connectUpkeep();
    void describeUpkeep(ScriptObject& members);
    /// Shows the two distances as they stand, the road one marked when it is estimated.
    void showDistances(bool approximate);
    /// Fills the current location with a name, a place and an identifier, or a new identifier.
    void saveLocation(const QString& name, lib::Place place, const QString& identifier);
    /// Gives the current location, or the first when there is none, the first identifier that its
    /// name proposes and no location has.
    void giveNewIdentifier();
    void choose(int which, int row);
    void showNothing();
    lib::Place placeOf(int which) const;
    QString placeTextOf(int which) const;
    QString pairKey() const;
    QString memoryLabel() const;
    void showPairState();
    void showPairCaption();
    void savePair();
    void showSavedPairs(bool hidden);
    QString savedPairsTip() const;
    void openDriveTime();
    void deleteFirst();
    void checkHome();
    void toggleHome();
    void goHome();
    void refill();
    void feedback(Key& key, const QString& caption, const QColor& color, bool enableAfter);
    void endFeedback();
    Point point(int which) const;

    tools::ToolWindow& window_;
    Table& locations_;
    std::function<bool()> inKilometres_;
    std::function<QString(double, int)> format_;
    double airDistance_ = 0;
    double driveDistance_ = 0;
    bool showingSaved_ = false;
    QString homeName_;
    Key* feedbackKey_ = nullptr;
    QColor feedbackColor_;
    QString feedbackCaption_;
    QString savedCaption_;
    bool enableAfterFeedback_ = false;

public:
    DropDown firstName;
    DropDown secondName;
    DropDown firstId;
    DropDown secondId;
    NumberBox latitude1, longitude1, latitude2, longitude2;
    TextBox code1, code2;
    TextBox airDistanceBox;
    Label driveDistanceLabel;
    Key airToCalc, airToMemory, driveToCalc, driveToMemory;
    CheckBox useIdentifiers;
    Key savePairKey;
    Key showSaved, closeSaved;
    Key showRoute, driveTime, enterLocation, calculateKey;
    Key deleteKey;
    CheckBox home;
    Key goHomeKey;
    Key sortById, sortByName;
    WindowTimer feedbackTimer;
};

} // namespace nb::travel
