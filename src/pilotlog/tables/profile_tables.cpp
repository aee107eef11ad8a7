#include "pilotlog/tables/profile_tables.h"

namespace nb::pilotlog {

std::vector<RecordValues> shippedProfile() {
    const ProfileSchema& profile = profileTable;
    RecordValues record = profile.initialValues();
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
    const int shades[6]{0xF2E6D9, 0xD9F2FF, 0xD9FFD9, 0xFFE0F0, 0xF0F0F0, 0xE0E0FF};
    for (int k = 1; k <= 6; ++k)
        set(profile.shade(k), shades[k - 1]);
    return {record};
}

} // namespace nb::pilotlog
