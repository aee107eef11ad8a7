#pragma once

namespace nb {
struct Context;
}

namespace nb::pilotlog {

/// The companion's start-up, up to the opening of its calendar window: folders, migrations, the
/// restore after an abnormal end, the first run, the calendar check, and the run flag.
void startUp(Context& context);
/// The steps of every orderly end: the run flag is cleared and the tables are backed up.
void shutDown(Context& context);

/// The first run: builds the calendar with the occasions, backs it up and opens the profile.
void firstRun(Context& context);

} // namespace nb::pilotlog
