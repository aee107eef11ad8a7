/*
 * Declares a window whose controls are members, so they exist before the constructor body runs and
 * are built in the order written here. The private methods split the work into the layout, the
 * binding of fields, the connecting of handlers and the single actions those parts lead to. They
 * share the controls, the entering_ flag and the pointers to the colour shapes and labels.
 */
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"

namespace nb::pilotlog {

/// The modal window that edits the pilot's profile: personal data, base, aircraft and seat with the
/// looked-up pay rate, the occasions that the calendar shows, preferences, colours and pay fields.
class ProfileWindow : public Window {
public:
    explicit ProfileWindow(Context& context);

protected:
    void describe(ScriptObject& members) override;

private:
    Record profile() const;
    void layOut();
    void bindFields();
    void connectPersonal();
    void connectAssignment();
    void buildPreferences(Page& page);
    void buildColours(Page& page);
    void buildPay(Page& page);
    void showStored();

    void fillAircraft();
    void computeLongevity(bool onlyPlausible);
    void lookUpPayRate();
    void addBirthday(bool requireAdult);
    void toggleMark();

    void beginOccasion();
    void saveOccasion();
    void endOccasion(bool untick);

    void highlightShade(int shade);
    void pickShade(int shade);
    void pickTextColour(int shade);
    void clearBold();
    void use();

    // Starts false and is initialised before the controls, because members are built in the order
    // of declaration.
    bool entering_ = false;

    TextBox last_{*this, "Text4"};
    TextBox first_{*this, "Text3"};
    TextBox middle_{*this, "Text5"};
    TextBox employee_{*this, "Text6"};
    DateBox birth_{*this, "Text8"};
    DateBox hire_{*this, "Text7"};
    DateBox longevityDate_{*this, "Text9"};
    DropDown longevity_{*this, "Combo4"};
    DropDown base_{*this, "Combo3"};
    DropDown aircraft_{*this, "Combo1"};
    DropDown position_{*this, "Combo2", {"CA", "FO"}};
    Spinner toWork_{*this, "Spinner1", 5, 300, "999"};
    Spinner bus_{*this, "Spinner2", 5, 30, "99"};

    TableGrid occasions_{*this, "Grid1"};
    TextBox occasion_{*this, "Text1"};
    DateBox occasionDate_{*this, "Text2"};
    CheckBox occasionAge_{*this, "Check1", "Show Age"};
    Key newOrSave_{*this, "Command1", "New Occasion"};
    Key cancel_{*this, "Command2", "Cancel"};
    Key use_{*this, "Command3", "Use"};
    Key exit_{*this, "Command4", "Exit"};

    PageFrame pages_{*this, "Pageframe1"};
    // These vectors and arrow_ hold plain pointers, whose destruction frees nothing. They begin
    // empty and null, so code that runs before they are filled must allow for that.
    std::vector<Shape*> swatches_;
    std::vector<Label*> shadeLabels_;
    Label* arrow_ = nullptr;
};

} // namespace nb::pilotlog
