#include "pilotlog/profile/display_preferences.h"

#include "pilotlog/tables/profile_tables.h"
#include "platform/tables/store.h"
#include "platform/ui/window.h"

namespace nb::pilotlog {

void followHintsPreference(Window& window) {
    // Asked each time a tooltip would show, so that a change in the profile holds at once.
    window.showToolTipsWhile([&store = window.context().store] {
        Table& profile = store[profileTable];
        return profile.isEmpty() || profile.first()[profileTable.showTips];
    });
}

bool twelveHourClock(Store& store) {
    Table& profile = store[profileTable];
    return profile.isEmpty() || profile.first()[profileTable.timeFormat] != 1;
}

} // namespace nb::pilotlog
