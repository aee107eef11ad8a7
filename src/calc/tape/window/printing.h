#pragma once

namespace nb {
struct Context;
}

namespace nb::calc {

class TapeStore;

/// Registers the report layout of the tape text.
void addTapeLayout(Context& context, const TapeStore& tape);

/// Opens the print preview of the tape text.
void previewTapeText(Context& context, const TapeStore& tape);

/// Opens the print preview of the styled tape, in its colours.
void previewStyledTape(Context& context, const TapeStore& tape);

} // namespace nb::calc
