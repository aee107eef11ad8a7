#include "calc/tape/window/printing.h"

#include "calc/tape/tape_store.h"

namespace nb::calc {

void previewTapeText(Context&, const TapeStore&) {}
void previewStyledTape(Context&, const TapeStore&) {}

} // namespace nb::calc
