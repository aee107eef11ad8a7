#pragma once

#include "memory/cells/domain.h"
#include "platform/tables/setting.h"

#include <QDateTime>

/// What the memory keeps in the settings record.
namespace nb::memory::settings {

inline const Setting<Domain> domain{"ncmemdom", Domain::Selected};
inline const Setting<QDateTime> frozenAt{"dtbufrozen"};
inline const Setting<int> firstSwapCell{"ncalcs1", 1};
inline const Setting<int> secondSwapCell{"ncalcs2", 2};
inline const Setting<bool> swapsLabels{"calcinclab", false};
/// The colour of the scroll strip under the pointer; a light blue at first.
inline const Setting<int> scrollStripColour{"nscrollcol", 0xFAD7A5};
/// The size of the notes window; 0 for its own.
inline const Setting<int> notesHeight{"nmemnoth", 0};
inline const Setting<int> notesWidth{"nmemnotw", 0};

} // namespace nb::memory::settings
