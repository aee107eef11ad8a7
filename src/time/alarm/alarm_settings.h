#pragma once

#include "platform/tables/field.h"
#include "platform/tables/setting.h"
#include "time/alarm/chime_phase.h"

namespace nb::time {

/// The click sounds that a countdown may tick with, in the order of the list.
struct ChimesSchema : Schema {
    using Schema::Schema;
    TextField name{*this, "chimename"};
    /// A file of the working folder, or else one of the shipped sounds.
    TextField file{*this, "cfilename"};
};

inline const ChimesSchema chimesTable{"Chimes", ":/time/chimes.csv"};

/// The countdown and alarm panel's settings, stored as soon as they change.
inline const Setting<int> chimeLength{"nchimesec", 10, 0, 60};
inline const Setting<ChimeCount> chimeCount{"nchimorsec", ChimeCount::Seconds, ChimeCount::Seconds,
                                            ChimeCount::Chimes};
inline const Setting<bool> closeOnChimeOff{"lclosecoff", false};
inline const Setting<bool> ticks{"ltctickon", false};
inline const Setting<int> countdownSeconds{"ntimersec", 0, 0, 9999};
inline const Setting<int> clickSound{"n_tcchime", 0, 0, 1000};

/// The ring that ends a countdown or an alarm, a user's own where the working folder has one.
inline constexpr const char* ringFile = "Ring07.Wav";
/// Where the shipped sounds are.
inline constexpr const char* shippedSounds = ":/time/sounds/";
inline constexpr const char* shippedRing = ":/time/sounds/ring.wav";

} // namespace nb::time
