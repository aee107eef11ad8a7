/*
 * Fills the dialog's controls, keeps them consistent while the user works, and stores the choices
 * on confirming. The constructor fills the lists before `bindOptions` selects in them;
 * `bindOptions` binds most controls to the one record of `monthLabelTable`, connects the handlers
 * and ends with `applyRules`. Handlers that change other controls finish in `applyRules` too,
 * which derives from the current choices what is enabled and shown. The months, the start year and
 * the colours are not bound, so `confirm` writes them into the same record.
 */
#include "memory/labels/month_range_dialog.h"

#include "memory/labels/month_tables.h"
#include "platform/desktop/desktop.h"
#include "platform/script/conversion.h"
#include "platform/tables/store.h"
#include "platform/ui/context.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"

namespace nb::memory {

namespace {

constexpr int firstYear = 2015;
constexpr int lastYear = 2034;
constexpr int mostCellsToSkip = 15;
constexpr int monthsInYear = 12;
constexpr int boxDigits = 3;

QStringList numbersFrom(int first, int last) {
    QStringList numbers;
    for (int number = first; number <= last; ++number)
        numbers << QString::number(number);
    return numbers;
}

} // namespace

MonthRangeDialog::MonthRangeDialog(Context& context) : Window(context, "StartEndMonthSelect") {
    setCaption("Start-End Month & Labels Select");
    setFrame(Frame::CloseOnly);
    setModal();
    setAlwaysOnTop(true);
    // Set at the start so that closing the window by its frame counts as cancelling; only
    // `confirm` finishes with false.
    setResult(true);

    QStringList months;
    // The list has to keep the order of the records, because `confirm` stores list positions as
    // month numbers.
    for (Record month : context.store[monthTable])
        months << QString(month[monthTable.name]).trimmed();
    start_.setItems(months);
    end_.setItems(months);
    year_.setItems(numbersFrom(firstYear, lastYear));
    cellsToSkip_.setItems(numbersFrom(1, mostCellsToSkip));
    manyYears_.setToolTip("Check to add multiple years beginning in \"Start Month\".  End month will be "
                          "selected automatically.");

    layout().attachTo(*this);
    bindOptions();
    setDefaultKey(confirm_);
    setCancelKey(cancel_);
    onOpen([this] { center(); });
}

LayoutItem MonthRangeDialog::layout() {
    const auto colourRow = [](ColourChoice& choice) { return Row{choice.caption, choice.box}; };
    return Column{
        Row{Column{startCaption_, start_}, between_, Column{endCaption_, end_}},
        Row{withYears_, year_, Stretch{}},
        Group{"Years", Column{Row{manyYears_, Stretch{}, endRule_}, Row{yearsCaption_, years_, Stretch{}},
                              Row{quarters_, Stretch{}, colourRow(quarterColour_)}, quarterPlace_,
                              Row{yearTotals_, Stretch{}, colourRow(yearColour_)}}},
        Row{finalTotal_, Stretch{}, colourRow(finalColour_)},
        colourHint_,
        Group{"Cells", Column{Row{skipCells_, cellsToSkip_, Stretch{}}, clearFirst_, monthTotals_}},
        Row{Stretch{}, confirm_, cancel_},
    };
}

void MonthRangeDialog::bindOptions() {
    Store& store = context().store;
    Table& table = store[monthLabelTable];
    const MonthLabelSchema& f = monthLabelTable;
    const Record stored = table[1];
    withYears_.bind(stored, f.withYears);
    manyYears_.bind(stored, f.manyYears);
    years_.bind(stored, f.years);
    quarters_.bind(stored, f.quarters);
    quarterPlace_.bind(stored, f.quarterPlace);
    yearTotals_.bind(stored, f.yearTotals);
    finalTotal_.bind(stored, f.finalTotal);
    skipCells_.bind(stored, f.skipCells);
    clearFirst_.bind(stored, f.clearFirst);
    monthTotals_.bind(stored, f.monthTotals);
    // The list starts at 1, so position and number of cells agree, and the stored number can
    // select its item directly.
    cellsToSkip_.valueIsIndex();
    cellsToSkip_.bind(stored, f.cellsToSkip);

    // The range starts as January to December of the current year each time; the last stored range
    // is not read back.
    start_.setIndex(1);
    end_.setIndex(monthsInYear);
    // Positions count from 1: in 2024 the list from 2015 gives position 10. A year that the list
    // does not contain falls back to its first item.
    year_.setIndex(std::max(year_.indexOf(QString::number(context().desktop.clock.today().year())), 1));
    connectColour(quarterColour_, "Click to Select Quarters Memory Label Color");
    connectColour(yearColour_, "Click to Yearly Total Label Memory Label Color");
    connectColour(finalColour_, "Click to Select Final Total Label Memory Label Color");
    showColour(quarterColour_, stored[f.quarterColour]);
    showColour(yearColour_, stored[f.yearColour]);
    showColour(finalColour_, stored[f.finalColour]);

    // The handlers are connected only after the stored values are in, so loading cannot run
    // `followManyYears` or `followSkipping`, which may untick boxes.
    for (Input* control : std::initializer_list<Input*>{&withYears_, &quarters_, &yearTotals_, &finalTotal_,
                                                        &end_, &quarterPlace_, &cellsToSkip_})
        control->onChange([this] { applyRules(); });
    start_.onChange([this] {
        if (manyYears_.isChecked())
            endBeforeStart();
        applyRules();
    });
    manyYears_.onChange([this] { followManyYears(); });
    years_.onChange([this] { endBeforeStart(); });
    skipCells_.onChange([this] { followSkipping(); });
    confirm_.onClick([this] { confirm(); });
    cancel_.onClick([this] { finish(true); });
    applyRules();
}

void MonthRangeDialog::connectColour(ColourChoice& choice, const QString& tip) {
    choice.box.setWidthInDigits(boxDigits);
    choice.box.paintExactColors();
    choice.caption.paintExactColors();
    choice.box.setCursor(Qt::PointingHandCursor);
    choice.box.setToolTip(tip);
    // `choice` is captured by reference, so it must live as long as the dialog, as the three
    // colour members do. A prompt that gives no colour leaves the old one in place.
    choice.box.onClick([this, &choice] {
        if (const std::optional<QColor> colour = context().prompts.pickColour(colorFromNumber(choice.colour)))
            showColour(choice, colorNumber(*colour));
    });
}

void MonthRangeDialog::showColour(ColourChoice& choice, int colour) {
    choice.colour = colour;
    choice.box.setBackColor(colorFromNumber(colour));
    choice.caption.setForeColor(colorFromNumber(colour));
}

/// Several years are always whole years, so the end month follows the start.
void MonthRangeDialog::followManyYears() {
    // The labelling reads these two flags without asking for `manyYears`, so ticks left on
    // disabled boxes could still place quarter and year labels.
    if (!manyYears_.isChecked()) {
        quarters_.setValue(false);
        yearTotals_.setValue(false);
    }
    endBeforeStart();
}

void MonthRangeDialog::followSkipping() {
    // `labelMonthRange` empties the memory whenever `clearFirst` is set, even with no cells to
    // skip, so a tick must not survive on the hidden box.
    if (!skipCells_.isChecked()) {
        clearFirst_.setValue(false);
        monthTotals_.setValue(false);
    }
    applyRules();
}

void MonthRangeDialog::endBeforeStart() {
    // Gives the month before the start, within 1 to 12: April gives 14 % 12 + 1 = 3, January gives
    // 11 % 12 + 1 = 12. Start and end then span twelve months.
    end_.setIndex((start_.index() + monthsInYear - 2) % monthsInYear + 1);
    applyRules();
}

// Changes no choice, only what is enabled or visible, so it can run after any event and more than
// once.
void MonthRangeDialog::applyRules() {
    const bool many = manyYears_.isChecked();
    const bool quarters = many && quarters_.isChecked();
    const bool yearTotals = many && yearTotals_.isChecked();
    const bool skipping = skipCells_.isChecked();
    end_.setEnabled(!many);
    year_.setEnabled(withYears_.isChecked());
    endRule_.setVisible(many);
    years_.setEnabled(many);
    quarters_.setEnabled(many);
    quarterPlace_.setEnabled(quarters);
    yearTotals_.setEnabled(many);
    for (auto [choice, shown] : {std::pair{&quarterColour_, quarters}, std::pair{&yearColour_, yearTotals},
                                 std::pair{&finalColour_, finalTotal_.isChecked()}}) {
        choice->caption.setVisible(shown);
        choice->box.setVisible(shown);
    }
    colourHint_.setVisible(quarters || yearTotals || finalTotal_.isChecked());
    cellsToSkip_.setEnabled(skipping);
    clearFirst_.setVisible(skipping);
    monthTotals_.setVisible(skipping);
    // Equal months are refused because `labelPass` would run from the month to the same month a
    // year later, thirteen labels in all.
    confirm_.setEnabled(start_.index() != end_.index());
}

void MonthRangeDialog::confirm() {
    const MonthLabelSchema& f = monthLabelTable;
    // For the months the list position is the value to store, but the year is read from the text:
    // position 10 is stored as 2024.
    context().store[monthLabelTable][1].set({{f.startMonth, start_.index()},
                                             {f.endMonth, end_.index()},
                                             {f.manyYears, manyYears_.isChecked()},
                                             {f.startYear, year_.text().toInt()},
                                             {f.quarterColour, quarterColour_.colour},
                                             {f.yearColour, yearColour_.colour},
                                             {f.finalColour, finalColour_.colour}});
    finish(false);
}

} // namespace nb::memory
