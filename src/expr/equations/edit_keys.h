#pragma once

#include <QString>

namespace nb::expr {

/// Which keys of an equation tab work while its text is being edited. An edited equation can be
/// neither calculated nor saved until it is processed again.
struct EditKeys {
    bool process = false;
    bool calculate = false;
    bool save = false;
    bool clear = false;
    /// Whether the iteration options and the keys beside them go away, as after processing.
    bool hidesIteration = false;
};

/// The keys after any change of the text: typing, pasting, clearing or recalling. `processed` is
/// the text stored by processing and `previous` the one that counts as processed.
EditKeys keysAfterEdit(const QString& text, const QString& processed, const QString& previous,
                       bool calculates);

} // namespace nb::expr
