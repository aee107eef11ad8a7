/*
 * Edits one function slot, from the checks on its number to its storage in the slot table. The
 * constructor builds the controls, connects their events and only then loads the stored slot. From
 * there on, the handlers compare the controls with the stored record to decide whether the Save
 * and Update keys are enabled. Saving writes the controls back and clearing empties the record;
 * both then ask the functions window to redraw its keys. The record is looked up afresh by slot
 * number for each of these steps, so the table stays the one reference for what has changed.
 */
#include "expr/udf/udf_editor.h"

#include "dialogs/dialogs.h"
#include "expr/catalogues/catalogue_keys.h"
#include "expr/scripts/script_table.h"
#include "expr/udf/user_functions.h"
#include "platform/core/error.h"
#include "platform/script/conversion.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"
#include "tools/udf_table.h"

namespace nb::expr {

using tools::udfSlots;
using tools::udfTable;
namespace {

// The stated width of the window in layOut; the height may range from 192 to 300.
constexpr int fixedWidth = 571;
const QColor designedColour{192, 220, 240};
constexpr auto functionsWindow = "oSciFm";

} // namespace

UdfEditor::UdfEditor(Context& context, const Arguments& arguments)
    : Window(context, "Create User Defined Function") {
    // An argument that is not a number opens slot 1.
    const Value& given = conversion::valueAt(arguments, 0);
    // A slot that does not exist is refused, rather than taken as the nearest one and overwritten.
    const double asked = given.isNumber() ? given.number() : 1;
    // The test is written as a negated range so that NaN, for which both comparisons are false, is
    // refused too. A fraction passes and is cut off below: 2.7 opens slot 2, while 0.9 is refused.
    if (!(asked >= 1 && asked < udfSlots + 1))
        throw Error(QString("There is no function slot %1: the slots are 1 to %2.")
                        .arg(QString::number(asked))
                        .arg(udfSlots));
    slot_ = static_cast<int>(asked);
    setName("UDF" + QString::number(slot_));
    setFrame(Frame::CloseOnly);
    layOut();
    connectKeys();
    load();
    // The catalogue of operators and functions is opened from this window's keys, so it is closed
    // along with the editor.
    onClose([this] { this->context().windows.close(mathCatalogueName); });
}

void UdfEditor::layOut() {
    // The limits 30, 7, 70 and 128 equal the field widths that UdfSchema declares for these texts,
    // so a change to one needs the same change to the other.
    name_.setMaxLength(30);
    caption_.setMaxLength(7);
    formula_.setMaxLength(70);
    tip_.setMaxLength(128);
    picture_.setReadOnly();
    preview_.setStretching(Qt::IgnoreAspectRatio);
    swatch_.setToolTip("Click to change button color for this function");
    swatch_.setCursor(Qt::PointingHandCursor);
    // The list must keep the record order of the script table, because chosenScript and
    // chooseScript use a list position as a record number. Sorting or filtering the names here
    // would link the wrong script.
    const auto names = context().store[scriptTable].column(scriptTable.name);
    scripts_.setItems(QStringList(names.begin(), names.end()));
    scripts_.setIndex(0);
    Column{
        Form{
            {"Function Name:", name_},
            {"Function name on button (7 characters max):", Row{caption_, Stretch{}}},
        },
        hint_,
        Row{formulaLabel_, Grow{formula_}, catalogue_, closeCatalogue_},
        Row{"F(x) Button Color:", swatch_, Stretch{}, link_, Grow{scripts_}},
        Row{usePicture_, selectImage_, pictureLabel_, Grow{picture_}, preview_},
        Row{"Custom Button Tip Text:", Grow{tip_}, updateTip_},
        Row{save_, clear_, clearAndExit_, Stretch{}, exit_},
    }
        .attachTo(*this);
    setStatedWidth(fixedWidth);
    setHeightRange(192, 300);
    makeCatalogueKeys(context(), catalogue_, closeCatalogue_);
}

void UdfEditor::connectKeys() {
    // The tip is left out on purpose of these handlers: canSave does not look at it, and it has
    // its own Update key.
    for (TextBox* box : {&name_, &caption_, &formula_})
        box->onAnyChange([this] { enableSave(); });
    picture_.onAnyChange([this] {
        showPicture();
        enableSave();
    });
    scripts_.onChange([this] { enableSave(); });
    link_.onClick([this] { link(link_.isChecked()); });
    usePicture_.onClick([this] { usePicture(usePicture_.isChecked()); });
    swatch_.onClick([this] {
        if (const auto picked = context().prompts.pickColour(swatch_.backColor())) {
            swatch_.setBackColor(*picked);
            enableSave();
        }
    });
    selectImage_.onClick([this] {
        // A prompt that returns no file empties the path.
        picture_.setText(context()
                             .prompts.pickFileToOpen({.extensions = {"ico"}, .prompt = "Icon Filename:"})
                             .value_or(QString()));
        showPicture();
    });
    // Update is enabled only while the trimmed tip differs from the stored one, so added outer
    // blanks do not count as a change.
    tip_.onAnyChange(
        [this] { updateTip_.setEnabled(tip_.text().trimmed() != slot()[udfTable.toolTip].trimmed()); });
    updateTip_.onClick([this] {
        // This stores the tip alone and at once; the other edits still wait for Save.
        slot().set(udfTable.toolTip, tip_.text().trimmed());
        updateTip_.setEnabled(false);
        exit_.setFocus();
    });
    save_.onClick([this] { save(); });
    clear_.onClick([this] { clear(); });
    clearAndExit_.onClick([this] {
        clear();
        close();
    });
    exit_.onClick([this] { close(); });
}

// Looks the record up by number, so the result does not depend on which record of the table is
// current.
Record UdfEditor::slot() const {
    return context().store[udfTable][slot_];
}

// Fills the controls from the stored slot. An undefined slot leaves the texts as they are and
// shows just the designed colour.
void UdfEditor::load() {
    Table& table = context().store[udfTable];
    table.goTo(slot_);
    const Record record = slot();
    swatch_.setBackColor(designedColour);
    if (record[udfTable.defined]) {
        name_.setText(record[udfTable.name]);
        caption_.setText(record[udfTable.caption]);
        formula_.setText(record[udfTable.formula]);
        swatch_.setBackColor(colorFromNumber(static_cast<int>(record[udfTable.color])));
        link_.setChecked(record[udfTable.runsScript]);
        usePicture_.setChecked(record[udfTable.showsPicture]);
        picture_.setText(record[udfTable.picture]);
        tip_.setText(record[udfTable.toolTip]);
        if (record[udfTable.runsScript])
            chooseScript(record[udfTable.script]);
    }
    // The link's state is applied here directly. Calling link(false) instead would replace the
    // formula just loaded with rememberedFormula_, which is still empty, and would move the focus.
    scripts_.setEnabled(link_.isChecked());
    formula_.setVisible(!link_.isChecked());
    formulaLabel_.setVisible(!link_.isChecked());
    usePicture(usePicture_.isChecked());
    updateTip_.setEnabled(false);
    // This must stay last, since usePicture ends in enableSave and could turn the key on before
    // the user has changed anything.
    save_.setEnabled(false);
}

// Turns the list position into the script's own number: position 3 holding script 12 gives 12. A
// position without a record, such as 0 for no choice, gives 0.
int UdfEditor::chosenScript() const {
    Table& scripts = context().store[scriptTable];
    return scripts.has(scripts_.index()) ? scripts[scripts_.index()][scriptTable.number] : 0;
}

// The reverse of chosenScript. A number that is no longer in the script table selects position 0,
// which is no choice.
void UdfEditor::chooseScript(int number) {
    Table& scripts = context().store[scriptTable];
    const auto found = scripts.find(scriptTable.number, number);
    scripts_.setIndex(found ? found->number() : 0);
}

// Save is offered when the definition differs from the stored one and something is entered, or
// when the key's face differs. Picking a colour for an otherwise empty slot is therefore not
// enough.
bool UdfEditor::canSave() const {
    const Record record = slot();
    const bool linked = link_.isChecked();
    const bool picture = usePicture_.isChecked();
    const bool nothingEntered = name_.text().isEmpty() &&
                                (picture ? picture_.text().isEmpty() : caption_.text().isEmpty()) &&
                                !linked && formula_.text().isEmpty();
    // A linked slot is compared by script number and an unlinked one by formula, so text in the
    // hidden formula box does not count while a script is linked.
    const bool definitionChanged =
        name_.text().trimmed() != record[udfTable.name].trimmed() ||
        (linked ? !record[udfTable.runsScript] || chosenScript() != record[udfTable.script]
                : formula_.text().trimmed() != record[udfTable.formula].trimmed()) ||
        colorNumber(swatch_.backColor()) != static_cast<int>(record[udfTable.color]);
    const bool pictureOptionChanged = picture != record[udfTable.showsPicture];
    // Both sides are trimmed because save stores the caption with leading blanks; a stored "  abc"
    // and a typed "abc" count as equal.
    const bool faceChanged = picture ? picture_.text().trimmed() != record[udfTable.picture].trimmed()
                                     : caption_.text().trimmed() != record[udfTable.caption].trimmed();
    return (!nothingEntered && definitionChanged) || pictureOptionChanged || faceChanged;
}

void UdfEditor::enableSave() {
    save_.setEnabled(canSave());
}

void UdfEditor::link(bool linked) {
    scripts_.setEnabled(linked);
    if (linked) {
        // Position 0 is no choice and would be stored as script 0, so linking starts on the first
        // script when there is one.
        if (scripts_.index() == 0 && scripts_.count() > 0)
            scripts_.setIndex(1);
        rememberedFormula_ = formula_.text();
    } else {
        formula_.setText(rememberedFormula_);
    }
    formula_.setVisible(!linked);
    formulaLabel_.setVisible(!linked);
    if (linked)
        scripts_.setFocus();
    else
        formula_.setFocus();
    enableSave();
}

// Swaps the caption box for the picture controls, or back. The boxes are only hidden, so the text
// of each is still there after switching to and fro.
void UdfEditor::usePicture(bool use) {
    selectImage_.setVisible(use);
    selectImage_.setEnabled(use);
    picture_.setVisible(use);
    pictureLabel_.setVisible(use);
    preview_.setVisible(use);
    caption_.setVisible(!use);
    showPicture();
    enableSave();
}

// An empty path leaves the preview's source as it was.
void UdfEditor::showPicture() {
    const QString path = picture_.text().trimmed();
    if (usePicture_.isChecked() && !path.isEmpty())
        preview_.setSource(path);
}

void UdfEditor::save() {
    const Record record = slot();
    const QString formula = formula_.text();
    // The two failure flags get defaults here: usable at zero, disabled below zero. A linked
    // script or a RandMem formula keeps them, as neither is tried below. An unlinked slot stores
    // script 0.
    record.set({{udfTable.defined, true},
                {udfTable.name, name_.text()},
                {udfTable.caption, centredCaption(caption_.text())},
                {udfTable.formula, formula},
                {udfTable.failsAtZero, false},
                {udfTable.failsBelowZero, true},
                {udfTable.color, static_cast<double>(colorNumber(swatch_.backColor()))},
                {udfTable.runsScript, link_.isChecked()},
                {udfTable.script, link_.isChecked() ? double(chosenScript()) : 0.0},
                {udfTable.showsPicture, usePicture_.isChecked()},
                {udfTable.picture, picture_.text()},
                {udfTable.toolTip, tip_.text()}});
    // A formula that shuffles the memory is not tried, since trying it would shuffle it.
    if (!link_.isChecked() && !formula.contains("RandMem", Qt::CaseInsensitive)) {
        const FormulaTrial trial = tryFormula(context().interpreter, formula);
        if (!trial.problem.isEmpty())
            return dialogs::warn(context(), "Problem with function", trial.problem);
        record.set({{udfTable.failsAtZero, trial.noZero}, {udfTable.failsBelowZero, trial.noNegative}});
    }
    redrawKeys();
    close();
}

void UdfEditor::clear() {
    slot().set({{udfTable.defined, false},
                {udfTable.name, QString()},
                {udfTable.caption, QString()},
                {udfTable.formula, QString()},
                {udfTable.picture, QString()},
                {udfTable.showsPicture, false},
                {udfTable.runsScript, false},
                {udfTable.script, 0}});
    for (TextBox* box : {&name_, &caption_, &formula_})
        box->setText({});
    redrawKeys();
    // The stored record has just changed, so the comparison behind the Save key has to be made
    // again.
    enableSave();
}

// The functions window is reached by name at run time. If it is not open, or has no such member,
// nothing happens.
void UdfEditor::redrawKeys() {
    if (Window* functions = context().windows.find(functionsWindow);
        functions && functions->hasMember("GetudfButtonLabels"))
        functions->callMember("GetudfButtonLabels", {});
}

} // namespace nb::expr
