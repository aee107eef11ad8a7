#pragma once

#include "platform/tables/field.h"

namespace nb::pilotlog {

/// Everything the companion knows of its pilot, in one record, with the run flags of its start-up.
struct ProfileSchema : Schema {
    using Schema::Schema;
    TextField last{*this, "last"};
    TextField first{*this, "first"};
    TextField middleInitial{*this, "mi"};
    TextField employeeNumber{*this, "empno", FieldWidth{6}};
    DateField birth{*this, "dob"};
    DateField hire{*this, "dohire"};
    DateField longevityDate{*this, "longdate"};
    IntField longevity{*this, "longevity"};
    TextField base{*this, "base"};
    TextField aircraft{*this, "aircraft"};
    TextField aircraftCode{*this, "acft"};
    TextField position{*this, "position"};
    NumberField payRate{*this, "payrate", FieldDecimals{2}};
    NumberField internationalOverride{*this, "intlovrd", FieldDecimals{2}};
    NumberField perDiemDomestic{*this, "perdiemd", FieldDecimals{2}};
    NumberField perDiemInternational{*this, "perdiemi", FieldDecimals{2}};
    TextField vacationHours{*this, "vacdayhr", FieldWidth{1}};
    TextField vacationMinutes{*this, "vacdaymin", FieldWidth{2}};
    IntField vacationCredit{*this, "nvacmin"};
    TextField trainingHours{*this, "ctrainhr", FieldWidth{1}};
    TextField trainingMinutes{*this, "ctrainmin", FieldWidth{2}};
    IntField trainingCredit{*this, "ntraincred"};
    IntField minutesToWork{*this, "nmintowork"};
    IntField busMinutes{*this, "nbustime"};
    /// 1 military time, 2 twelve-hour time.
    IntField timeFormat{*this, "time12"};
    FlagField showAge{*this, "showage"};
    FlagField showTips{*this, "showtips"};
    FlagField showHotels{*this, "showhotels"};
    FlagField showCheckIn{*this, "showckin"};
    FlagField addRedeyeDay{*this, "addreday"};
    FlagField transparentHtml{*this, "nocolorcal"};
    FlagField keepPatternDefaults{*this, "pattseldef"};
    FlagField soundOk{*this, "soundok"};
    FlagField alarms{*this, "l_alarm"};
    FlagField showHotelPhones{*this, "lshowhp"};
    FlagField showRoute{*this, "lshowroute"};
    FlagField showAlerts{*this, "lshowalert"};
    /// The manual entry's choice to delete a pairing's segments once they are in the log.
    FlagField deleteAddedPairing{*this, "ldeladdpat"};
    IntField shade1{*this, "shadcol1"};
    IntField shade2{*this, "shadcol2"};
    IntField shade3{*this, "shadcol3"};
    IntField shade4{*this, "shadcol4"};
    IntField shade5{*this, "shadcol5"};
    IntField shade6{*this, "shadcol6"};
    IntField text1{*this, "textcol1"};
    IntField text2{*this, "textcol2"};
    IntField text3{*this, "textcol3"};
    IntField text4{*this, "textcol4"};
    IntField text5{*this, "textcol5"};
    IntField text6{*this, "textcol6"};
    FlagField firstTime{*this, "firsttime"};
    FlagField isRunning{*this, "lisrunning"};

    const IntField& shade(int k) const { return *shades[k - 1]; }
    const IntField& textColour(int k) const { return *texts[k - 1]; }

private:
    const IntField* shades[6]{&shade1, &shade2, &shade3, &shade4, &shade5, &shade6};
    const IntField* texts[6]{&text1, &text2, &text3, &text4, &text5, &text6};
};

/// The shipped profile: one record of a pilot not yet met.
std::vector<RecordValues> shippedProfile();

inline const ProfileSchema profileTable{"Profile", shippedProfile};

/// The bases and, for each, the aircraft flown there, separated by commas.
struct BaseSchema : Schema {
    using Schema::Schema;
    TextField base{*this, "base"};
    TextField aircraft{*this, "acft"};
};

inline const BaseSchema baseTable{"Bases", ":/pilotlog/bases.csv"};

/// Sample flight pay rates of 2023 by aircraft, seat and longevity year 1 to 12.
struct PayRateSchema : Schema {
    using Schema::Schema;
    TextField aircraft{*this, "acft"};
    TextField position{*this, "position"};
    IntField longevity{*this, "longevity"};
    NumberField payRate{*this, "payrate", FieldDecimals{2}};
};

inline const PayRateSchema payRateTable{"PayRates2023a", ":/pilotlog/payrates.csv"};

} // namespace nb::pilotlog
