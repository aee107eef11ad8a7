/*
 * Builds the one record that the profile table starts with: the schema's initial values, with
 * flags, times and calendar shades set over them.
 */
#include "pilotlog/tables/profile_tables.h"

#include "platform/script/conversion.h"

namespace nb::pilotlog {

std::vector<RecordValues> shippedProfile() {
    const ProfileSchema& profile = profileTable;
    RecordValues record = profile.initialValues();
    // Values land at the field's declared index, so the order of the calls below does not matter.
    const auto set = [&record](const FieldHandle& field, Value value) {
        record[field.declaredIndex()] = std::move(value);
    };
    set(profile.firstTime, true);
    set(profile.isRunning, false);
    set(profile.position, "CA");
    set(profile.timeFormat, 2);
    set(profile.minutesToWork, 60);
    set(profile.busMinutes, 15);
    set(profile.showTips, true);
    // Six calm shades of the calendar: reserve, trips, vacation, training, off, other.
    const QColor shades[6]{{242, 230, 217}, {217, 242, 255}, {217, 255, 217},
                           {255, 224, 240}, {255, 255, 255}, {224, 224, 255}};
    // `shade` counts from 1 and the array from 0, so k = 6 pairs `shade6` with `shades[5]`.
    for (int k = 1; k <= 6; ++k)
        set(profile.shade(k), colorNumber(shades[k - 1]));
    return {record};
}

} // namespace nb::pilotlog
