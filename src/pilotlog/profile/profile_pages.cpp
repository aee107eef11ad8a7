/*
 * Builds the three pages of the profile window and carries out its actions: picking colours,
 * entering an occasion and storing the profile. The preference and pay boxes are bound to the
 * profile table, but picked colours live only in the swatches and labels until use() writes them.
 * The colours page fills shadeLabels_ and swatches_ in step, so entry k of both belongs to shade k
 * + 1, and both stay empty until that page is built. An occasion goes from beginOccasion to
 * saveOccasion or a cancel, and endOccasion closes either path.
 */
#include "dates/occasions/occasion_table.h"
#include "pilotlog/profile/pay_rates.h"
#include "pilotlog/profile/profile_window.h"
#include "pilotlog/tables/profile_tables.h"
#include "platform/script/conversion.h"
#include "platform/script/script_object.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"

namespace nb::pilotlog {
namespace {

using dates::occasionTable;

constexpr QColor savingGreen{57, 173, 18};
constexpr int shades = 6;

// A tick box and the profile flag it edits; a null tool tip leaves the box without one.
struct Preference {
    const char* caption;
    const FlagField& field;
    const char* toolTip = nullptr;
};

const char* const alarmTip = "Set Daily Alarms for report times when transferring FC to MS Outlook";

// The order here decides both the control names, from "Check2" on, and the places of the boxes, so
// an entry put in the middle renames those after it.
const Preference preferences[]{
    {"Show Ages with Dates", profileTable.showAge},
    {"Show Hints on controls", profileTable.showTips},
    {"Show hotels on Calendar", profileTable.showHotels},
    {"Show Check-in time on Calendar", profileTable.showCheckIn},
    {"Add one day to redeye return trips", profileTable.addRedeyeDay},
    {"Make html calendars transparent", profileTable.transparentHtml},
    {"Save last prefs as defaults in Patt Analysis", profileTable.keepPatternDefaults},
    {"Enable Sound Effects", profileTable.soundOk},
    {"Set Alarms after transfer to MS Outlook", profileTable.alarms, alarmTip},
    {"Show Hotel Phone Numbers on Calendar", profileTable.showHotelPhones},
    {"Show Daily Trip Routing on Calendar", profileTable.showRoute},
    {"Activate PM Jumpseat Alerts", profileTable.showAlerts, alarmTip},
};

} // namespace

void ProfileWindow::buildPreferences(Page& page) {
    Table& table = context().store[profileTable];
    auto& format = page.add<OptionGroup>("Optiongroup1", QStringList{"Military time", "12 hr time"});
    format.bind(table, profileTable.timeFormat);
    Grid boxes;
    int number = 2;
    for (const Preference& preference : preferences) {
        auto& box = page.add<CheckBox>("Check" + QString::number(number), preference.caption);
        box.bind(table, preference.field);
        if (preference.toolTip)
            box.setToolTip(preference.toolTip);
        // The boxes fill two columns row by row: Check2 goes to row 0, column 0, Check3 to row 0,
        // column 1, and Check4 to row 1, column 0.
        boxes.add(box, (number - 2) / 2, (number - 2) % 2);
        ++number;
    }
    Row{Group{"Time", format}, Grow{boxes}}.attachTo(page);
}

void ProfileWindow::buildColours(Page& page) {
    page.setToolTip("Right click over item to change any color");
    arrow_ = &page.add<Label>("Label20", "\u25B6");
    Grid rows;
    const Record record = profile();
    for (int shade = 1; shade <= shades; ++shade) {
        auto& label = page.add<Label>("Label" + QString::number(shade), "Shade " + QString::number(shade));
        auto& swatch = page.add<Shape>("Shape" + QString::number(shade));
        label.setForeColor(colorFromNumber(record[profileTable.textColour(shade)]));
        swatch.setBackColor(colorFromNumber(record[profileTable.shade(shade)]));
        swatch.paintExactColors();
        swatch.setToolTip("Click to select new color");
        swatch.setCursor(Qt::PointingHandCursor);
        // The shade is captured by value, since the handlers run long after the loop variable is
        // gone.
        swatch.onClick([this, shade] { pickShade(shade); });
        // Label and swatch light up the same shade; leaving either passes 0, which matches no
        // swatch.
        for (Control* control : {static_cast<Control*>(&label), static_cast<Control*>(&swatch)})
            control->onHover([this, shade](bool over) { highlightShade(over ? shade : 0); });
        // Shade 5 offers no choice of text colour, though its stored colour is still shown here
        // and written back by use().
        if (shade != 5)
            label.onRightClick([this, shade] { pickTextColour(shade); });
        rows.addRow({label, swatch});
        shadeLabels_.push_back(&label);
        swatches_.push_back(&swatch);
    }
    Row{rows, arrow_ ? LayoutItem(*arrow_) : LayoutItem(), Stretch{}}.attachTo(page);
    // Has to follow the loop, so that every swatch gets its plain border and the arrow starts
    // hidden.
    highlightShade(0);
}

void ProfileWindow::buildPay(Page& page) {
    Table& table = context().store[profileTable];
    const ProfileSchema& p = profileTable;
    const auto number = [&](const char* name, const char* mask, const NumberField& field) -> NumberBox& {
        auto& box = page.add<NumberBox>(name, mask);
        box.bind(table, field);
        return box;
    };
    // These fields hold text, so the pattern admits digits only, such as "[0-9]{0,2}" for the
    // minutes. An empty box is allowed, and use() counts it as 0.
    const auto digits = [&](const char* name, int width, const TextField& field) -> TextBox& {
        auto& box = page.add<TextBox>(name);
        box.setMaxLength(width);
        box.setPattern(QString("[0-9]{0,%1}").arg(width));
        box.bind(table, field);
        return box;
    };
    Row{
        Group{" Flight Pay ",
              Form{{"Flight Pay Rate:", number("Text1", "$999.99", p.payRate)},
                   {"International Override:", number("Text2", "$99.99", p.internationalOverride)}}},
        Group{" Per Diem ",
              Form{{"Domestic Per Diem:", number("Text3", "$9.99", p.perDiemDomestic)},
                   {"International Per Diem:", number("Text4", "$9.99", p.perDiemInternational)}}},
        Group{" Vacation Credit Per Day ", Form{{"Hr:", digits("Text5", 1, p.vacationHours)},
                                                {"Min:", digits("Text6", 2, p.vacationMinutes)}}},
        Group{" Training Credit Per Day ", Form{{"Hr:", digits("Text7", 1, p.trainingHours)},
                                                {"Min:", digits("Text8", 2, p.trainingMinutes)}}},
    }
        .attachTo(page);
}

// Shades count from 1, and 0 clears the highlight: all borders turn plain and the arrow hides.
// Before the colours page is built there are no swatches to visit.
void ProfileWindow::highlightShade(int shade) {
    for (int k = 0; k < std::ssize(swatches_); ++k)
        swatches_[k]->setBorderColor(k + 1 == shade ? colors::accent : colors::outline);
    if (arrow_) {
        arrow_->setVisible(shade > 0);
        if (shade > 0)
            arrow_->setCaption(QString("\u25C0 Shade %1").arg(shade));
    }
}

// Needs a shade from 1 to the number of swatches, after the colours page is built. Without a
// picked colour the swatch keeps its own, and the focus moves on either way.
void ProfileWindow::pickShade(int shade) {
    Shape& swatch = *swatches_[shade - 1];
    if (const auto colour = context().prompts.pickColour(swatch.backColor()))
        swatch.setBackColor(*colour);
    use_.setFocus();
}

void ProfileWindow::clearBold() {
    // The labels exist once the colours page has been shown.
    for (int k = 0; k < std::min<int>(4, std::ssize(shadeLabels_)); ++k)
        shadeLabels_[k]->setBold(false);
}

void ProfileWindow::pickTextColour(int shade) {
    clearBold();
    Label& label = *shadeLabels_[shade - 1];
    // Bold marks the label before the prompt opens and stays on after it closes.
    label.setBold(true);
    if (const auto colour = context().prompts.pickColour(label.foreColor()))
        label.setForeColor(*colour);
}

// Switches the one button from "New Occasion" to "Save"; entering_ is what sends its next click to
// saveOccasion. Save stays disabled until the name or the date changes, through the handlers set
// in connectPersonal.
void ProfileWindow::beginOccasion() {
    entering_ = true;
    newOrSave_.setCaption("Save");
    newOrSave_.setBold(true);
    newOrSave_.setForeColor(savingGreen);
    newOrSave_.setEnabled(false);
    cancel_.setVisible(true);
    for (Control* box : {static_cast<Control*>(&occasion_), static_cast<Control*>(&occasionDate_),
                         static_cast<Control*>(&occasionAge_)})
        box->setEnabled(true);
    // The profile's preference for showing ages is the starting value for each new occasion.
    occasionAge_.setChecked(profile()[profileTable.showAge]);
    occasion_.setFocus();
}

void ProfileWindow::saveOccasion() {
    Table& occasions = context().store[occasionTable];
    // A record marked deleted is recalled and overwritten before the table is allowed to grow.
    std::optional<Record> slot = occasions.find([](Record occasion) { return occasion.isMarked(); });
    if (slot)
        slot->setMarked(false);
    else
        slot = occasions.append();
    slot->set(occasionTable.showsAge, occasionAge_.isChecked());
    slot->set(occasionTable.name, occasion_.text());
    slot->set(occasionTable.date, occasionDate_.date());
    // Comes after the fields are stored, because it empties the name and date boxes they are read
    // from.
    endOccasion(false);
}

// Offers some of the window's actions to scripts, under names of their own, next to the members
// that every window has.
void ProfileWindow::describe(ScriptObject& members) {
    Window::describe(members);
    members.addMethod("getpayrate", [this] { lookUpPayRate(); });
    members.addMethod("cleartext", [this] {
        occasion_.setText({});
        occasionDate_.setDate({});
    });
    members.addMethod("setspecialeffect(i)", [this](int shade) { highlightShade(shade); });
    members.addMethod("clearfbold", [this] { clearBold(); });
}

// Returns the entry controls to rest, after a save or a cancel and also when the window opens.
// With untick set, as on a cancel, the age box is cleared too.
void ProfileWindow::endOccasion(bool untick) {
    entering_ = false;
    newOrSave_.setCaption("New Occasion");
    newOrSave_.setBold(false);
    newOrSave_.setForeColor(colors::text);
    newOrSave_.setEnabled(true);
    occasion_.setText({});
    occasionDate_.setDate({});
    if (untick)
        occasionAge_.setChecked(false);
    for (Control* box : {static_cast<Control*>(&occasion_), static_cast<Control*>(&occasionDate_),
                         static_cast<Control*>(&occasionAge_)})
        box->setEnabled(false);
    cancel_.setVisible(false);
    // Shows a record that saveOccasion has just written or recalled.
    occasions_.refresh();
}

void ProfileWindow::use() {
    const Record record = profile();
    // If the colours page was never built the loop does not run, and the stored colours stay as
    // they are.
    for (int k = 0; k < std::ssize(swatches_); ++k) {
        record.set(profileTable.shade(k + 1), colorNumber(swatches_[k]->backColor()));
        record.set(profileTable.textColour(k + 1), colorNumber(shadeLabels_[k]->foreColor()));
    }
    const auto minutes = [&record](const TextField& hours, const TextField& rest) {
        // Hours and minutes become one number of minutes: "5" and "15" give 315. Text that is not
        // a number counts as 0.
        return 60 * record[hours].trimmed().toInt() + record[rest].trimmed().toInt();
    };
    record.set(profileTable.vacationCredit,
               minutes(profileTable.vacationHours, profileTable.vacationMinutes));
    record.set(profileTable.trainingCredit,
               minutes(profileTable.trainingHours, profileTable.trainingMinutes));
    // These three boxes are not bound to the table, so their choices reach the profile only here,
    // and closing the window with the exit button leaves the stored ones alone.
    record.set(profileTable.aircraft, aircraft_.text());
    record.set(profileTable.base, base_.text());
    record.set(profileTable.position, position_.text());
    // The code is the last three characters of the aircraft's name, so an entry ending in "320" is
    // stored as "320".
    record.set(profileTable.aircraftCode, aircraft_.text().trimmed().right(3));
    close();
}

} // namespace nb::pilotlog
