/*
 * Shows the calculator's display format in a list and two check boxes, and carries changes back to
 * it. The handlers for a change or click call the calculator's setters, while adoptValues() writes
 * the engine's fields directly. show() follows the calculator and raises isShowing_ meanwhile, so
 * that its own updates are not adopted as new input.
 */
#include "calc/window/keys/format_controls.h"

#include "calc/engine/calculator.h"
#include "calc/engine/engine.h"
#include "calc/window/main_window.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"

#include <QScopedValueRollback>

namespace nb::calc {
namespace {

// The entries must keep the order of the format positions, because show() and the handlers
// exchange list index and position without converting. The entry for firstFormatPosition reads
// "0", the next one "1", and "Ex" comes after the last count of decimals.
QStringList formatEntries() {
    QStringList entries;
    for (int position = firstFormatPosition; position < scientificFormatPosition; ++position)
        entries << QString::number(position - firstFormatPosition);
    return entries << "Ex";
}

} // namespace

FormatControls::FormatControls(MainWindow& window)
    : calculator_(window.calculator()),
      decimalCaption_(window, "Label24", "Decimal"),
      caption_(window, "Label10", "Format:"),
      decimals_(window, "Combo1", formatEntries()),
      arrows_(window, "Spinner2"),
      timeHint_(window, "Label21", "hh.mm"),
      commas_(window, "Check11", "Commas"),
      overwrite_(window, "DecOverwrite", "Decimal Overwrite") {
    arrows_.stepsThrough(decimals_);
    timeHint_.setForeColor(colors::accent);
    timeHint_.keepSpaceWhenHidden();
    overwrite_.setToolTip("Check to enable decimal overwrite of any calc level value with a decimal point "
                          "(removing previous decimal)");
    window.followCalculator([this] { show(); });

    // Serves the list and the script method alike: a change in the list is taped, while the method
    // leaves out the tape when its flag is true.
    const auto applyPosition = [this](bool silent) {
        calculator_.setFormatPosition(decimals_.index(), silent ? Taping::Silent : Taping::Taped);
    };
    decimals_.onChange([applyPosition] { applyPosition(false); });
    decimals_.addMethod("InteractiveChange(noTape)", applyPosition);
    commas_.onClick([this] { calculator_.setCommas(commas_.isChecked()); });
    overwrite_.onClick([this] { calculator_.setDecimalOverwrite(overwrite_.isChecked()); });
    for (Input* input : std::initializer_list<Input*>{&decimals_, &commas_, &overwrite_})
        input->onAnyChange([this] { adoptValues(); });
}

void FormatControls::show() {
    // While the flag is up, adoptValues() returns at once. Without it, setting the first control
    // could write the old states of the others back into the engine. The rollback restores the
    // flag on every way out.
    const QScopedValueRollback showing(isShowing_, true);
    const DisplayFormat& format = calculator_.format();
    decimals_.setIndex(format.position);
    decimals_.setEnabled(format.mode == NumberMode::Decimal);
    arrows_.setEnabled(format.mode == NumberMode::Decimal);
    timeHint_.setVisible(format.mode == NumberMode::Time);
    commas_.setChecked(format.commas);
    overwrite_.setChecked(calculator_.state().decimalOverwrite);
}

/// A value that a script sets holds for what is formatted next; only a handler rewrites the levels.
void FormatControls::adoptValues() {
    if (isShowing_)
        return;
    calculator_.edit([this](Engine& engine) {
        // Raises an index below the first position, so that the engine is not given a position
        // before it.
        engine.format.position = std::max(decimals_.index(), firstFormatPosition);
        // Remembers the position for decimal mode only while that mode is on; in another mode the
        // remembered one stays as it was.
        if (engine.format.mode == NumberMode::Decimal)
            engine.decimalModePosition = engine.format.position;
        engine.format.commas = commas_.isChecked();
        engine.decimalOverwrite = overwrite_.isChecked();
    });
}

LayoutItem FormatControls::layout() {
    return Row{Row{decimalCaption_, caption_}.spacing(theme::keySpacing),
               Row{decimals_, arrows_}.spacing(theme::keySpacing),
               timeHint_,
               Stretch{},
               commas_,
               overwrite_};
}

} // namespace nb::calc
