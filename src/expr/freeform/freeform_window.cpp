/*
 * Runs the free-form calculator window: the text of the entry is evaluated by the interpreter, and
 * its result becomes a numbered line of the history text, a record of the results table and the
 * last result that can be sent to memory or the calculator. compute drives this path, with
 * addSaved keeping the expression and storeResult the outcome. lineNumber_ ties a history line to
 * its record, so both are written under one number and cleared together. Opening restores the
 * settings, position and numbering from the store, and closing writes the settings back.
 */
#include "expr/freeform/freeform_window.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "dialogs/dialogs.h"
#include "expr/catalogues/catalogue_keys.h"
#include "expr/freeform/freeform_routines.h"
#include "expr/freeform/freeform_tables.h"
#include "lib/display_format.h"
#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "platform/core/error.h"
#include "platform/output/reports/reports.h"
#include "platform/script/conversion.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"

#include <cmath>

namespace nb::expr {
namespace {

constexpr auto resultsWindow = "oFFHisSel";
constexpr auto stringVariableWindow = "oStrDisp";
const QColor windowOpen{0, 255, 0};
const QColor resultsOpen{89, 89, 255};
const QColor editing{240, 0, 0};
constexpr int pageDown = 3;

// An argument that is not a flag counts as false, so the window then opens visibly.
bool flagArgument(const Arguments& arguments) {
    const Value& given = conversion::valueAt(arguments, 0);
    return given.isFlag() && given.flag();
}

} // namespace

FreeFormWindow::FreeFormWindow(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "Free Form Calculator"), stored_(suite.context.store[storedExpressionTable]) {
    setName("FREECALC");
    setFrame(Frame::NoMaximize);
    layOut();
    connectKeys();
    connectRecallKeys();
    addScriptMembers();
    // Read here and copied into the handler, because `arguments` is a reference that need not
    // outlive the constructor.
    const bool hidden = flagArgument(arguments);
    if (hidden)
        startHidden();
    onOpen([this, hidden] { open(hidden); });
    onClose([this] { shut(); });
}

void FreeFormWindow::layOut() {
    entry_.setToolTip("Right-click to clear");
    history_.setReadOnly();
    history_.setFixedFont();
    history_.setHeightInLines(12);
    history_.bind(store()[calcHistoryTable], calcHistoryTable.text);
    print_.setIcon(":/icons/print.svg");
    previous_.setIcon(":/icons/previous-record.svg");
    next_.setIcon(":/icons/next-record.svg");
    // This key is not placed in the column below and stays hidden and disabled.
    recall_.setVisible(false);
    recall_.setEnabled(false);
    Row{sequenceLabel_, toBottom_, toTop_}.attachTo(direction_, 0);
    // The background of these three changes while the window is in use: results_ when its window
    // opens, edit_ during editing and previous_ in enableArrows.
    for (Key* key : {&results_, &edit_, &previous_})
        key->paintExactColors();
    makeCatalogueKeys(context(), catalogue_, closeCatalogue_);
    Column{
        heading_,
        Row{Grow{entry_}, compute_, computeAndClear_},
        Row{recallHeading_, previous_, next_, shownPosition_, positionLabel_, Stretch{}, keep_, dispose_},
        Row{computeAll_, forgetHistory_, forgetOnExit_, Stretch{}, toMemory_, toCalculator_},
        Grow{history_},
        Row{clear_, confirm_, edit_, print_, Stretch{}, direction_},
        Row{stringVariables_, catalogue_, closeCatalogue_, Stretch{}, results_},
    }
        .attachTo(*this);
    setMinimumSize(470, 314);
}

void FreeFormWindow::connectKeys() {
    entry_.onAnyChange([this] { enableEntryKeys(); });
    // Enter computes at once and sets enterComputed_. The next click of compute_ then only takes
    // the flag back, so the same entry is not computed a second time.
    entry_.onEnter([this] {
        compute(false, false);
        enterComputed_ = true;
    });
    entry_.onRightClick([this] { entry_.setText({}); });
    compute_.onClick([this] {
        if (std::exchange(enterComputed_, false))
            return;
        compute(false, false);
        refreshResultsWindow(false);
    });
    computeAndClear_.onClick([this] {
        compute(false, true);
        enableArrows();
    });
    // The finder in lines_ was built from the former text, so it is dropped and lineValue builds
    // another when next asked.
    history_.onAnyChange([this] {
        lines_.reset();
        enableClear();
    });
    // The box shows the stored history anew when it is announced.
    keep(store()[calcHistoryTable].changed.connect([this] { lines_.reset(); }));
    clear_.onClick([this] { clearHistory(); });
    edit_.onClick([this] { toggleEdit(); });
    edit_.setToolTip([this] {
        return edit_.caption().contains("End") ? "End Compute History Edit" : "Edit Compute History";
    });
    print_.onClick(
        [this] { output::printReport(context(), "CalcHistory", {.table = &store()[calcHistoryTable]}); });
    toBottom_.onClick([this] { setSequence(Sequence::AtBottom); });
    toTop_.onClick([this] { setSequence(Sequence::AtTop); });
    stringVariables_.onClick([this] { expr::openStringVariables(context()); });
    toMemory_.onClick([this] {
        if (context().windows.isOpen(calc::mainWindowName))
            memory().add(lastResult_);
    });
    // The label carries the expression as it stands in the entry now: " 2+3 " gives "FFCalc(2+3)
    // =".
    toCalculator_.onClick([this] {
        if (context().windows.isOpen(calc::mainWindowName))
            toCalculator({lastResult_, "FFCalc(" + entry_.text().trimmed() + ") ="});
    });
    toMemory_.setToolTip([this] {
        return context().windows.isOpen(calc::mainWindowName)
                   ? "Transfer " + quotedLastResult() + " to next open memory cell"
                   : QString("Transfer last result to memory");
    });
    toCalculator_.setToolTip([this] {
        return context().windows.isOpen(calc::mainWindowName)
                   ? "Transfer " + quotedLastResult() + " to Active Calc Level"
                   : QString("Transfer last result to calc active calc level");
    });
    results_.onClick([this] { toggleResultsWindow(); });
    results_.setToolTip([this] {
        return QString(context().windows.isOpen(resultsWindow) ? "Close" : "Open") + " FFCalc History Select";
    });
}

void FreeFormWindow::addScriptMembers() {
    addMethod("getlinevalue(n)", [this](int number) { return lineValue(number); });
    addMethod("DoCompute(lnosave, lclear)", [this](bool noSave, bool clear) { compute(noSave, clear); });
    addMethod("UpdateHistory(cResult)", [this](const QString& result) { addHistoryLine(result); });
    addMethod("CheckClear()", [this] { enableClear(); });
    addMethod("AddSaved(cText)", [this](const QString& text) { addSaved(text); });
    addMethod("UpdateRecLoc()", [this] { showPosition(); });
    addMethod("GetRecall()", [this] { afterRecall(); });
    addMethod("CheckArrowsEnabled()", [this] { enableArrows(); });
    // Gives the position as text, the part before the slash: "3/7" yields "3".
    addMethod("cCurrentRec()", [this] { return positionLabel_.caption().section('/', 0, 0); });
    addMethod("cGetLastRec(lNumber)", [this](bool asNumber) {
        return asNumber ? Value(stored_.count()) : Value(QString::number(stored_.count()));
    });
    addVariable("nlineno", lineNumber_);
    addVariable("nComputeResult", lastResult_);
    addVariable("lNoCompute", enterComputed_);
    addVariable("lrearrange", rearrange_);
}

void FreeFormWindow::open(bool hidden) {
    if (Window* main = context().windows.find(calc::mainWindowName)) {
        if (!hidden)
            standLeftOfMainWindow();
        if (Control* launcher = main->findControl("Command81")) {
            // The colour is saved before it is painted over, so that shut can put it back.
            savedLauncherColor_ = launcher->backColor();
            launcher->setBackColor(windowOpen);
        }
    }
    // Only 1 means the bottom; 0, 2 or another stored number puts new lines at the top.
    const int sequence = store().get(historySequence);
    setSequence(sequence == 1 ? Sequence::AtBottom : Sequence::AtTop);
    // Set only after the stored sequence was applied. The history was already saved in that order,
    // and with rearrange_ on, setSequence would reverse it whenever the sequence differs from
    // sequence_.
    rearrange_ = true;
    confirm_.setChecked(store().get(confirmClear));
    forgetOnExit_.setChecked(store().get(forgetOnExit));
    position_ = stored_.count() > 0 ? 1 : 0;
    enableListKeys();
    positionLabel_.setCaption(QString("%1/%2").arg(position_).arg(stored_.count()));
    shownPosition_.setCaption(positionLabel_.caption());
    lineNumber_ = wrappedLineCount(history());
    if (context().windows.isOpen(mathCatalogueName)) {
        catalogue_.setBackColor(windowOpen);
        closeCatalogue_.setVisible(true);
    }
    // The entry is emptied before the keys and arrows are set, since their state and colour are
    // taken from its text.
    entry_.setText({});
    enableEntryKeys();
    entry_.setFocus();
    enableArrows();
    enableClear();
}

void FreeFormWindow::shut() {
    if (forgetOnExit_.isChecked())
        stored_.clear();
    store().set(confirmClear, confirm_.isChecked());
    store().set(forgetOnExit, forgetOnExit_.isChecked());
    // open compares this number with 1, so the enumerator AtBottom has to keep that value for the
    // choice to survive closing.
    store().set(historySequence, static_cast<int>(sequence_));
    context().windows.close(resultsWindow);
    if (Window* main = context().windows.find(calc::mainWindowName)) {
        // The colour is valid only if open found this key and saved it; a default QColor is
        // invalid, and the key is then left as it is.
        if (Control* launcher = main->findControl("Command81"); launcher && savedLauncherColor_.isValid())
            launcher->setBackColor(savedLauncherColor_);
        if (Control* closeKey = main->findControl("Command82"))
            closeKey->setVisible(false);
    }
    // The string variable window stays open as long as "oEqProc" is open too.
    if (!context().windows.isOpen("oEqProc"))
        context().windows.close(stringVariableWindow);
}

// Reads the stored record, whereas the methods that change the history start from the text in the
// box.
QString FreeFormWindow::history() const {
    return store()[calcHistoryTable].first()[calcHistoryTable.text];
}

void FreeFormWindow::setHistory(const QString& text) {
    history_.setValue(text);
    enableClear();
}

Value FreeFormWindow::lineValue(int number) const {
    // A script may read every line in turn: the history is looked through once until it changes.
    if (!lines_)
        lines_.emplace(history_.text());
    return lines_->lineValue(number);
}

// Expects a number or a text, which storeResult ensures. A text is trimmed and quoted, unless the
// expression mentions cremovequotes: then it is given unchanged.
QString FreeFormWindow::resultText(const Value& result) const {
    if (result.isText())
        return entry_.text().contains("cremovequotes") ? result.text() : lib::quoted(result.text().trimmed());
    const auto format = calculator().format();
    const double number = result.number();
    // Whole numbers drop their decimals: 7 equals its floor and shows none, while 2.5 differs from
    // its floor 2 and gets the calculator's number of decimals.
    const int decimals = std::floor(number) == number ? 0 : format.decimals();
    return lib::formatNumber(number, {.commas = format.commas, .decimals = decimals});
}

void FreeFormWindow::addHistoryLine(const QString& result) {
    // Counted up first, so the first line after a clear is 1 and storeResult finds the number of
    // the line just written in lineNumber_.
    ++lineNumber_;
    setHistory(withLine(history_.text(), historyLine(lineNumber_, entry_.text(), result), sequence_));
}

// Evaluates the entry and records the result. On an error it reports and returns, so no line or
// record is written and the entry keeps its text for correction, even if clear was asked for.
void FreeFormWindow::compute(bool noSave, bool clear) {
    Value result;
    try {
        result = context().interpreter.evaluate(entry_.text());
        // A flag is turned into 1 or 0, because storeResult takes only numbers and texts.
        if (result.isFlag())
            result = Value(result.flag() ? 1.0 : 0.0);
        // Comes after the evaluation, so an expression that fails to evaluate is not added to the
        // stored ones.
        if (!noSave) {
            addSaved(entry_.text());
            showPosition();
            enableArrows();
        }
    } catch (const Error& error) {
        return reportFailure(error.message());
    }
    storeResult(result);
    refreshResultsWindow(true);
    // Has to come last: both the history line and the saved expression are taken from the entry's
    // text.
    if (clear)
        entry_.setText({});
}

void FreeFormWindow::storeResult(const Value& result) {
    // A result of another kind leaves no line and no record, and lastResult_ keeps its former
    // value.
    if (!result.isNumber() && !result.isText())
        return;
    // Must precede the append, as it moves lineNumber_ on to the number that the record is to
    // carry.
    addHistoryLine(resultText(result));
    Table& results = store()[freeFormResultTable];
    if (result.isNumber()) {
        lastResult_ = result.number();
        results.append(
            {{freeFormResultTable.line, double(lineNumber_)}, {freeFormResultTable.number, lastResult_}});
    } else {
        // A text has no number to transfer, so 1 stands as the last result. The record holds the
        // text itself, without the trimming and quotes of the history line.
        lastResult_ = 1;
        results.append(
            {{freeFormResultTable.line, double(lineNumber_)}, {freeFormResultTable.text, result.text()}});
    }
}

void FreeFormWindow::reportFailure(const QString& message) {
    dialogs::warnCounting(context(), "Execution Error", functionErrorText(message), 6);
}

void FreeFormWindow::enableEntryKeys() {
    const bool any = !entry_.text().isEmpty();
    for (Key* key : {&compute_, &computeAndClear_, &keep_, &dispose_})
        key->setEnabled(any);
}

void FreeFormWindow::enableClear() {
    clear_.setEnabled(!history_.text().isEmpty());
}

void FreeFormWindow::setSequence(Sequence sequence) {
    if (rearrange_ && sequence != sequence_)
        setHistory(reversedHistory(history_.text()));
    // Assigned after the comparison above, which needs the former value to tell whether the order
    // really changes.
    sequence_ = sequence;
    toBottom_.setEnabled(sequence != Sequence::AtBottom);
    toTop_.setEnabled(sequence != Sequence::AtTop);
    if (rearrange_)
        entry_.setFocus();
}

void FreeFormWindow::clearHistory() {
    if (confirm_.isChecked() && !dialogs::ask(context(), "Confirm Clear Result History?", 15))
        return;
    setHistory({});
    // The numbering restarts together with the emptied results table; otherwise new lines would
    // share numbers with old records. The stored expressions are not touched.
    lineNumber_ = 0;
    store()[freeFormResultTable].clear();
    refreshResultsWindow(false);
}

// The box's read-only state is itself the mode, so no separate flag is kept. The tool tip of edit_
// looks for "End" in the caption, so the two captions must stay distinguishable by that word.
void FreeFormWindow::toggleEdit() {
    if (history_.isReadOnly()) {
        savedEditColor_ = edit_.backColor();
        history_.setReadOnly(false);
        edit_.setCaption("End Edit");
        edit_.setColors(editing, Qt::white);
        history_.setFocus();
    } else {
        history_.setReadOnly(true);
        edit_.setCaption("Edit");
        edit_.setColors(savedEditColor_, Qt::black);
    }
}

void FreeFormWindow::toggleResultsWindow() {
    if (context().windows.isOpen(resultsWindow))
        return context().windows.close(resultsWindow);
    results_.setColors(resultsOpen, Qt::white);
    results_.setCaption("Close Compute History");
    // The window is opened by this name but looked up and closed by the one in resultsWindow, so
    // both must refer to the same window.
    context().windows.open("ffcalchistoryselect");
}

// Does nothing while the results window is closed, so callers need not check. Scrolling is asked
// for only after a new result, not after clearing.
void FreeFormWindow::refreshResultsWindow(bool scroll) {
    Window* selector = context().windows.find(resultsWindow);
    if (!selector)
        return;
    Control& grid = selector->control("Grid1");
    grid.refresh();
    if (scroll)
        grid.callMember("DoScroll", std::vector<Value>{Value(pageDown)});
}

// Formats the number as the calculator is currently set to show it, for use in the tool tips of
// the transfer keys.
QString FreeFormWindow::quotedLastResult() const {
    return lib::quoted(calculator().format().decimalText(lastResult_));
}

} // namespace nb::expr
