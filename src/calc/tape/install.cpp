/*
 * Connects the paper tape and the saved calculation to the rest of the calculator: script members,
 * script routines, the tape's window and the Restore key. installTape() creates both objects
 * first, and the functions it then calls hand out lambdas that keep references to them. Calculator
 * lines pass through the Recorder, while some script calls go straight to its TapeStore. The
 * caller must keep the returned models alive as long as a script, a routine or a window can use
 * these lambdas.
 */
#include "calc/tape/install.h"

#include "calc/install.h"
#include "calc/tape/window/recording_keys.h"
#include "calc/tape/window/tape_window.h"
#include "calc/window/main_window.h"
#include "platform/core/error.h"
#include "platform/script/routines.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

namespace nb::calc {
namespace {

void addRecorderMembers(ScriptObject& members, Recorder& recorder) {
    TapeStore& tape = recorder.tape();
    members.addVariable("SaveToPapertape", recorder.isRecording);
    members.addVariable("prevwrtxne", recorder.labelsResults);
    members.addVariable("PapertapeOn", tape.styling.isOn);
    members.addProperty(
        "nppdirection", [&] { return tape.textRoll().growingEnd(); },
        [&](TapeEnd end) { tape.setTextEnd(end == TapeEnd::Top ? end : TapeEnd::Bottom); });
    // This goes through the recorder, so nothing is written while recording is off, and blanks are
    // trimmed unless noTrim is set. DoWritept below hands its text straight to the tape, without
    // that check or trimming.
    members.addMethod("WriteToPaperTape(text, noLineEnd, noTrim)",
                      [&](const QString& text, bool noLineEnd, bool noTrim) {
                          recorder.write(text, {.leaveOpen = noLineEnd, .keepBlanks = noTrim});
                      });
    members.addMethod("DoWritept(text, noLineEnd)",
                      [&](const QString& text, bool noLineEnd) { tape.write(text, noLineEnd); });
    members.addMethod("ChangePapertapeOp(level, previous, replacement)",
                      [&](const QString& level, const QString& previous, const QString& replacement) {
                          tape.replaceOperator(level, previous, replacement);
                      });
}

void addCalculationMembers(ScriptObject& members, Calculator& calculator, SavedCalculation& saved) {
    members.addMethod("WriteNewCalcLine()", [&] { calculator.writeNewCalculationLine(); });
    members.addMethod("SaveCalcConditions()", [&] { saved.save(); });
    members.addMethod("RestoreCalcConditions(show)",
                      [&](bool show) { saved.restore(show ? Taping::Taped : Taping::Silent); });
    // The first quote closes one that the caller's tooltip has opened.
    members.addMethod("cgetcalclevel()",
                      [&] { return QString(R"(" To Calc level "%1")").arg(calculator.level()); });
    // The quotes are part of the result: a display text of " 12.5 " gives "12.5" with its
    // quotation marks, ready to stand inside a script's text.
    members.addMethod("cgetcalclevelvalue()", [&] { return '"' + calculator.text().trimmed() + '"'; });
}

bool isTapeWindow(const Value& value) {
    // isObject() is asked first, so object() is not called on a plain value. The cast gives null
    // for an empty pointer as well as for an object of another type.
    return value.isObject() && dynamic_cast<TapeWindow*>(value.object().get()) != nullptr;
}

void addRoutines(Routines& routines, TapeStore& tape) {
    const auto category = routines.category("Paper tape");
    category.add(
        "PaperTape_Init(window)",
        [&](const Value& window) {
            // Preparing the tape without its window is an error for the script, whereas
            // PaperTape_AddLine skips the line in silence, so scripts can go on writing after the
            // window is closed.
            if (!isTapeWindow(window))
                throw Error("The paper tape's window is not open.");
            tape.styling.pendingLabel.clear();
            tape.setStyledEnd(TapeEnd::Bottom);
        },
        "Prepares the enhanced tape: no label waits, and new lines go to the bottom.");
    category.add(
        "PaperTape_AddLine(window, kind, label, value)",
        [&](const Value& window, const QString& kind, const std::optional<QString>& label,
            const std::optional<QString>& value) {
            // A label or value that is absent becomes an empty text, so a line can be added with
            // just one of them.
            if (isTapeWindow(window))
                tape.addStyledLine({lineKindNamed(kind), label.value_or(""), value.value_or("")});
        },
        R"(Adds a line of a kind such as "NUMBER", "LABELVAL" or "ERROR" to the enhanced tape.)");
    category.add(
        "winversion()", [] { return 10; },
        "Below 11 where the enhanced tape can be reversed, as it can here.");
}

void addRestoreKey(MainWindow& window, SavedCalculation& saved) {
    Key& restore = window.add<Key>("Restorecc", "Restore");
    restore.setAccessKey('o');
    restore.setBackColor(colors::plainKey);
    // Read once, when the key is made: it tells whether an earlier run left a calculation. Saving
    // later in this run does not enable the key by itself.
    restore.setEnabled(saved.exists());
    // The text is worked out from the key's state when it is asked for, so a disabled key has an
    // empty tooltip.
    restore.setToolTip([&restore] {
        return QString(restore.isEnabled()
                           ? "Restore Calc Conditions to those present when calculator was last closed"
                           : "");
    });
    restore.onClick([&saved] { saved.restore(Taping::Taped); });
    window.addAt(Slot::EditKeys, restore);
    window.onClose([&saved] { saved.save(); });
}

} // namespace

TapeModels::TapeModels(Store& store, Calculator& calculator)
    : recorder(store, calculator), savedCalculation(store, calculator) {}

std::unique_ptr<TapeModels> installTape(Context& context, Models& calculator) {
    // The models live on the heap because the lambdas below refer to the recorder and the saved
    // calculation themselves. Returning the pointer moves it but not them, so those references
    // stay valid.
    auto models = std::make_unique<TapeModels>(context.store, calculator.calculator());
    Recorder& recorder = models->recorder;
    SavedCalculation& saved = models->savedCalculation;

    addRecorderMembers(calculator.members(), recorder);
    addCalculationMembers(calculator.members(), calculator.calculator(), saved);
    addRoutines(context.routines, recorder.tape());
    TapeWindow::install(context, recorder.tape());
    calculator.extendMainWindow([&](MainWindow& window) {
        // In this order, so that an entry which the closing finishes still reaches the tape.
        addRestoreKey(window, saved);
        window.addPart<RecordingKeys>(recorder);
    });
    return models;
}

} // namespace nb::calc
