#pragma once

namespace nb::memory {

class Memory;

/// The two colours of a label.
enum class LabelPart { Text, Background };

/// Gives one cell's label a colour number, after a backup.
void setLabelColour(Memory& memory, int cell, LabelPart part, int colour);
/// Gives every label the colour, after a backup.
void setAllLabelColours(Memory& memory, LabelPart part, int colour);
/// Black on light grey for every label, without a backup.
void resetLabelColours(Memory& memory);

/// The colour that a reset gives.
int resetColour(LabelPart part);

} // namespace nb::memory
