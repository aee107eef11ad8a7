/*
 * Keeps the chart windows and the requested series in interpreter variables that scripts can also
 * read and overwrite. For that reason the arrays are fetched through sharedArray() on each use,
 * which restores a missing or too small one, and their cells are checked for type before use. A
 * window enters through takeSlot() and leaves through freeSlot(), while series are written by
 * shareSeries() and read back by sharedSeries() with a count.
 */
#include "charts/window/shared_names.h"

#include "platform/core/array.h"
#include "platform/core/error.h"
#include "platform/script/interpreter.h"
#include "platform/ui/context.h"

#include <algorithm>

namespace nb::charts {
namespace {

constexpr int slotCount = 10;
constexpr const char* newestSlot = "nplot";

enum SeriesColumn { FieldColumn = 1, LegendColumn = 2 };

/// A program-wide array in its proper shape, whatever a script has made of it.
ArrayRef sharedArray(Interpreter& interpreter, const QString& name, int rows, int columns) {
    // A variable that a script has replaced with a number or text is dimensioned anew, and a
    // larger array is used as it is.
    if (!interpreter.has(name) || !interpreter.get(name).isArray())
        return interpreter.dimension(name, rows, columns);
    ArrayRef array = interpreter.get(name).array();
    if (array->rows() < rows || array->columns() < columns)
        array->resize(rows, columns);
    return array;
}

ArrayRef windowArray(Context& context) {
    // Zero columns ask for an array with one index, which is how the slots are read below.
    return sharedArray(context.interpreter, "oplotx", slotCount, 0);
}

ArrayRef seriesArray(Context& context) {
    return sharedArray(context.interpreter, "cplotvar", mostSeries, LegendColumn);
}

} // namespace

void declareSharedNames(Context& context) {
    windowArray(context);
    seriesArray(context);
    context.interpreter.set(newestSlot, 0);
}

int firstFreeSlot(Context& context) {
    const ArrayRef windows = windowArray(context);
    for (int slot = 1; slot <= slotCount; ++slot) {
        const Value& held = windows->at(slot);
        // A slot is free when it holds something other than an object, such as the false from
        // freeSlot(), or an empty object reference.
        if (!held.isObject() || !held.object())
            return slot;
    }
    return 0;
}

int takeSlot(Context& context, Object& window) {
    const int slot = firstFreeSlot(context);
    // Checked before anything is written, so a failed call leaves the slots and `nplot` as they
    // were.
    if (slot == 0)
        throw Error("Ten chart windows are open already.");
    windowArray(context)->at(slot) = ObjectRef(window);
    context.interpreter.set(newestSlot, slot);
    return slot;
}

void freeSlot(Context& context, int slot) {
    // `nplot` is not touched, so it can still name a slot that has since been freed.
    windowArray(context)->at(slot) = false;
}

Object* windowInSlot(Context& context, int slot) {
    if (slot < 1 || slot > slotCount)
        return nullptr;
    const Value& held = windowArray(context)->at(slot);
    return held.isObject() ? held.object().get() : nullptr;
}

std::vector<SeriesRequest> sharedSeries(Context& context, int count) {
    if (count > mostSeries)
        throw Error("A chart has room for 10 series.");
    const ArrayRef array = seriesArray(context);
    std::vector<SeriesRequest> series;
    // A count of 0 or less gives an empty list. One row without a field name fails the whole
    // request, whereas a missing legend just becomes empty text.
    for (int row = 1; row <= count; ++row) {
        const Value& field = array->at(row, FieldColumn);
        const Value& legend = array->at(row, LegendColumn);
        if (!field.isText())
            throw Error(QString("cplotvar(%1, 1) must hold the name of the field to chart.").arg(row));
        series.push_back({field.text(), legend.isText() ? legend.text() : QString()});
    }
    return series;
}

void shareSeries(Context& context, const std::vector<SeriesRequest>& series) {
    const ArrayRef array = seriesArray(context);
    // Series beyond `mostSeries` are dropped silently. Rows after the last one written keep their
    // old contents: two series written over five leave rows 3 to 5, so a reader needs the right
    // count.
    for (int row = 1; row <= std::min<int>(static_cast<int>(series.size()), mostSeries); ++row) {
        array->at(row, FieldColumn) = series[row - 1].field;
        array->at(row, LegendColumn) = series[row - 1].legend;
    }
}

} // namespace nb::charts
