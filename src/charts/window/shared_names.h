#pragma once

#include "charts/chart_request.h"

#include <vector>

namespace nb {
class Object;
}

/// The program-wide names through which scripts request and reach charts: the series in `cplotvar`,
/// the windows in the ten slots of `oplotx`, and the slot of the newest in `nplot`.
namespace nb::charts {

/// Makes the three names, with every slot free.
void declareSharedNames(Context& context);

/// The first slot that holds no chart window, or 0 when all are taken.
int firstFreeSlot(Context& context);

/// Puts a window into the first free slot and gives that slot.
int takeSlot(Context& context, Object& window);

void freeSlot(Context& context, int slot);

/// The window in a slot, or null when the slot is free or out of range.
Object* windowInSlot(Context& context, int slot);

/// The series in the first `count` rows of `cplotvar`.
std::vector<SeriesRequest> sharedSeries(Context& context, int count);

/// Writes series into the first rows of `cplotvar`.
void shareSeries(Context& context, const std::vector<SeriesRequest>& series);

} // namespace nb::charts
