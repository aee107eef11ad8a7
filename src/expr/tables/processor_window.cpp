/*
 * Turns a typed formula and a few number boxes into a result table, shows that table in a separate
 * viewer window, and keeps named formulas in a book. The method list drives the layout: choosing a
 * method relabels the boxes and clears them, so code that fills them must do so after
 * layOutMethod(). makeTable() gathers the boxes into a request, lets fillResultTable() do the work
 * and ends in showTable(), which opens or refreshes the viewer. The saved list and the book share
 * one numbering, so a position in the list serves as the record number, and a change of the book
 * has to be followed by refilling the list.
 */
#include "expr/tables/processor_window.h"

#include "calc/engine/calculator.h"
#include "dialogs/dialogs.h"
#include "expr/tables/formula_name_dialog.h"
#include "expr/tables/result_tables.h"
#include "expr/tables/table_maker.h"
#include "lib/text/phrases.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/long_work.h"
#include "platform/ui/window_registry.h"

#include <QClipboard>
#include <QGuiApplication>

namespace nb::expr {
namespace {

using lib::quoted;

// Open windows are found and closed under these names, while opening one takes another name, such
// as xytable, xyztable or selectmathfn.
constexpr auto xyViewer = "oxytable";
constexpr auto xyzViewer = "oxyztable";
constexpr auto catalogueWindow = "oMFForm";
const QColor shownColor{0, 255, 0};
const QColor hiddenColor{0, 128, 192};
const QColor savedColor{0, 120, 0};
constexpr int deleteQuestionDrop = -20;
constexpr int usualDecimalsPosition = 3;

/// How the window looks for each method; the common look is the first method's.
struct MethodLook {
    QString limitCaption;
    bool comparison = false;
    bool increment = true;
    // No value hides the hint label, whereas an empty text leaves it visible but blank.
    std::optional<QString> hint = {};
};

// The entries stand in the order of Method, whose values are used from 1, so method 1 reads
// looks[0] and method 7 reads looks[6]. A new method needs its entry at the matching place and a
// wider clamp in method().
const MethodLook& lookOf(Method method) {
    static const QString whileY = QString(15, ' ') + "Continue loop while y";
    static const std::vector<MethodLook> looks{
        {"Number of times to increment x:"},
        {"Increment x until x equals:"},
        {whileY, true, true, ""},
        {"Continue loop while ABS(delta y)", true, true, ""},
        {whileY, true, false, "x  =   y "},
        {"Number of times to increment x:", false, true, " y   :   z "},
        {"Number of times to increment n:"},
    };
    return looks[static_cast<int>(method) - 1];
}

} // namespace

ProcessorWindow::ProcessorWindow(const tools::Suite& suite, const Arguments& arguments)
    : ToolWindow(suite, "f(x) Processor for Creating Tables"), book_(store()[formulaTable]) {
    setName("MAKETABLE");
    setFrame(Frame::NoMaximize);
    // A first argument of true starts the window hidden; a missing argument or one of another type
    // has no effect.
    if (!arguments.empty() && arguments[0].isFlag() && arguments[0].flag())
        startHidden();
    // The rows must come in the order of Method, because method() turns a list position straight
    // into the enumeration value.
    for (Record method : store()[methodTable])
        methods_.addItem(method[methodTable.choice]);
    layOut();
    connectKeys();
    addScriptMembers();
    open();
}

void ProcessorWindow::layOut() {
    Column{
        Row{"Function methodology:", Grow{methods_}},
        Row{formulaLabel_, Grow{formula_}, clear_},
        Row{Stretch{}, pairHint_},
        Form{{beginLabel_, begin_},
             {incrementLabel_, increment_},
             {limitLabel_, Row{comparison_, limit_}},
             {xLabel_, x_}},
        Row{make_, Stretch{}, dot1_, dot2_},
        Row{show_, export_},
        Group{"Saved Functions",
              Column{
                  Row{Grow{description_}, describe_, save_},
                  Row{saved_, Grow{list_}},
                  shownFormula_,
                  Row{autoRecall_, Stretch{}, recall_, rename_, delete_},
              }},
        Row{decimals_.row(), Stretch{}, autoPlot_, alternate_},
        Row{catalogue_, closeCatalogue_, Stretch{}, runSpreadsheet_, exit_},
    }
        .attachTo(*this);
    fitToContent();
    make_.setPrimary();
    exit_.setAccessKey('x');
    shownFormula_.setElided();
    description_.setElided();
    for (NumberBox* box : {&begin_, &increment_, &limit_, &x_}) {
        box->resetsOnRightClick(0);
        box->setToolTip("Right-Click to clear");
    }
    for (Shape* dot : {&dot1_, &dot2_})
        dot->setVisible(false);
    closeCatalogue_.setVisible(false);
    // The background of these three keys carries state: whether a viewer or the catalogue was
    // opened, and that a save has just succeeded.
    show_.paintExactColors();
    catalogue_.paintExactColors();
    save_.paintExactColors();
}

void ProcessorWindow::connectKeys() {
    methods_.onAnyChange([this] { layOutMethod(); });
    formula_.onAnyChange([this] { enableFormulaKeys(); });
    formula_.onRightClick([this] { formula_.enter(QGuiApplication::clipboard()->text()); });
    make_.onClick([this] { makeTable(); });
    clear_.onClick([this] { clearFormula(); });
    export_.onClick([this] { exportTable(); });
    save_.onClick([this] { save(); });
    list_.onAnyChange([this] { choose(); });
    recall_.onClick([this] { recall(); });
    autoRecall_.onClick([this] { recall_.setEnabled(!autoRecall_.isChecked()); });
    delete_.onClick([this] { deleteFormula(); });
    rename_.onClick([this] { renameFormula(); });
    describe_.onClick([this] { nameFormula(); });
    show_.onClick([this] { showTable(); });
    decimals_.onChange([this] { applyDecimals(); });
    autoPlot_.onAnyChange([this] {
        alternate_.setEnabled(autoPlot_.isChecked());
        alternate_.setVisible(autoPlot_.isChecked());
    });
    runSpreadsheet_.onClick([this] {
        try {
            context().desktop.opener.openFile(context().desktop.folders.spreadsheets());
        } catch (const Error&) {
            dialogs::warn(context(), "Problem finding Excel",
                          "Excel not in expected location.  Open manually");
        }
    });
    // An open catalogue is brought forward rather than opened a second time.
    catalogue_.onClick([this] {
        if (Window* open = context().windows.find(catalogueWindow))
            return open->bringToFront();
        context().windows.open("selectmathfn");
        catalogue_.setBackColor(shownColor);
        closeCatalogue_.setVisible(true);
    });
    closeCatalogue_.onClick([this] { context().windows.close(catalogueWindow); });
    exit_.onClick([this] { close(); });
    // The dots trade red and black at each tick. Reading the first is enough, because both are set
    // together and to opposite colours.
    blink_.onTick([this] {
        const bool firstRed = dot1_.backColor() == colors::red;
        dot1_.setBackColor(firstRed ? Qt::black : colors::red);
        dot2_.setBackColor(firstRed ? colors::red : Qt::black);
    });
    // Works once per save: save() shows "Saved" and starts the timer, and the first tick puts the
    // caption and colours back and stops it.
    restoreSave_.onTick([this] {
        save_.setCaption("Save f(x)");
        save_.setColors(hiddenColor, Qt::white);
        restoreSave_.stop();
    });
    // The text is built by a function, so it can name the description as it stands then, or
    // "Current" when there is none.
    save_.setToolTip([this] {
        const QString name = description_.caption();
        return "Save " + quoted(name.isEmpty() ? "Current" : name) + " Function";
    });
    recall_.setToolTip([this] { return "Recall " + quoted(shownFormula_.caption()) + " Function"; });
    delete_.setToolTip([this] { return "Delete " + quoted(selectedName()) + " from saved functions"; });
    rename_.setToolTip([this] { return "Update Description for: " + selectedName(); });
    describe_.setToolTip([this] {
        return QString(description_.caption().isEmpty() ? "Enter" : "Edit") +
               " Description for: " + formula_.text();
    });
    list_.setToolTip([this] { return selectedName(); });
    autoPlot_.setToolTip("Check to automatically plot data after creating table");
    alternate_.setToolTip("Check to select alternate charts when auto-plotting");
    onClose([this] {
        // open() tests the name only for being empty; it is the position that brings the entry
        // back.
        store().set(lastFormulaName, list_.text().trimmed());
        store().set(lastFormulaPosition, list_.index());
        context().windows.close(xyViewer);
        context().windows.close(xyzViewer);
        // The catalogue stays open as long as the window oEqProc is open.
        if (!context().windows.isOpen("oEqProc"))
            context().windows.close(catalogueWindow);
    });
}

void ProcessorWindow::addScriptMembers() {
    addMethod("showmathtable()", [this] { showTable(); });
    addMethod("setdecimalformat(cFormat)", [this](const QString& format) {
        // A list position is the number of decimals plus one, so "4" gives position 5. The letter
        // E in either case gives 14, the scientific form, and text that is no number converts to 0
        // and gives position 1.
        decimals_.setPosition(format.trimmed().compare("E", Qt::CaseInsensitive) == 0 ? 14
                                                                                      : format.toInt() + 1);
        applyDecimals();
    });
    addMethod("showworking(lShow)", [this](bool show) { showWorking(show); });
    addMethod("displayjustsavedformula()", [this] { showJustSaved(); });
    addMethod("cube(n)", [](double n) { return n * n * n; });
    addMethod("getmaxmathtable(lX)", [this](bool ofX) {
        Table& table = store()[mathTable];
        return rowOfLargest(table.column(ofX ? mathTable.x : mathTable.y));
    });
    addMethod("getminmathtable(lX)", [this](bool ofX) {
        Table& table = store()[mathTable];
        return rowOfSmallest(table.column(ofX ? mathTable.x : mathTable.y));
    });
}

// The order matters. layOutMethod() empties the formula and the boxes, so it runs before choose(),
// which fills them again from the saved entry when automatic recall is ticked.
void ProcessorWindow::open() {
    Window& main = mainWindow();
    tools::standLeftOf(*this, main);
    catalogue_.setBackColor(context().windows.isOpen(catalogueWindow) ? shownColor : hiddenColor);
    closeCatalogue_.setVisible(context().windows.isOpen(catalogueWindow));
    show_.setBackColor(hiddenColor);

    // Tidying comes before the list is filled, since list positions are used as record numbers
    // afterwards.
    book_.tidy();
    refillList();
    methods_.setIndex(1);
    layOutMethod();
    comparison_.setIndex(1);
    const int last = store().get(lastFormulaPosition);
    // The kept position counts only if a name was kept with it and the list still reaches that
    // far. With position 9 kept and 6 entries left, the first entry is selected.
    list_.setIndex(!store().get(lastFormulaName).isEmpty() && last >= 1 && last <= list_.count() ? last : 1);
    choose();
    decimals_.setPosition(calculator().format().decimals() + 1);
    applyDecimals();
    autoPlot_.bind(autoPlot);
    alternate_.bind(alternatePlot);
    alternate_.setEnabled(autoPlot_.isChecked());
    alternate_.setVisible(autoPlot_.isChecked());
    enableFormulaKeys();
}

// The clamp keeps the result a valid Method: a list position below 1 reads as the first method,
// and one above 7 as the seventh.
Method ProcessorWindow::method() const {
    return static_cast<Method>(std::clamp(methods_.index(), 1, 7));
}

// Boxes hidden for the chosen method are read as well. They hold the 0 from layOutMethod() or
// whatever recall() put there.
TableRequest ProcessorWindow::request() const {
    return {
        .method = method(),
        .begin = begin_.number(),
        .increment = increment_.number(),
        .limit = limit_.number(),
        .x = x_.number(),
        .comparison = static_cast<Comparison>(std::clamp(comparison_.index(), 1, 7)),
    };
}

// Besides relabelling, this clears the number boxes, the formula and the description. A caller
// that wants values in them has to set them afterwards, as recall() does.
void ProcessorWindow::layOutMethod() {
    const Method chosen = method();
    const MethodLook& look = lookOf(chosen);
    const bool pair = chosen == Method::Pair;
    const bool sum = chosen == Method::Sum;
    formulaLabel_.setCaption(pair ? "ƒ(x):ƒ'(x):" : sum ? "Sum ƒ(x,n):" : "y = ƒ(x):");
    limitLabel_.setCaption(look.limitCaption);
    comparison_.setVisible(look.comparison);
    incrementLabel_.setVisible(look.increment);
    increment_.setVisible(look.increment);
    pairHint_.setVisible(look.hint.has_value());
    pairHint_.setCaption(look.hint.value_or(QString()));
    beginLabel_.setCaption(sum ? "Beginning n value:" : "Beginning x value:");
    incrementLabel_.setCaption(sum ? "Increment n by:" : "Increment x by:");
    xLabel_.setVisible(sum);
    x_.setVisible(sum);
    make_.setCaption(pair ? "Create x,y,z table from parameters" : "Create x,y table from parameters");
    show_.setCaption(pair ? "Show Current z,y,z table" : "Show Current x,y table");
    export_.setCaption(pair ? "Copy x,y,z table to Excel file to graph"
                            : "Copy x,y table to Excel file to graph");
    begin_.setMask("9999999.9999");
    increment_.setMask(sum ? "99999999.999999" : "");
    limit_.setMask(sum ? "999999999" : "");
    x_.setMask("99999999.999999");
    // Choosing a method overrides the user's tick: alternate charts are on for a pair of formulas
    // and off for the other methods.
    alternate_.setChecked(pair);
    for (NumberBox* box : {&begin_, &increment_, &limit_, &x_})
        box->setNumber(0);
    formula_.setText({});
    description_.setCaption({});
    enableFormulaKeys();
    // For a sum the masks set above must stand; applyDecimals() would replace them with the common
    // one. For the other methods it supplies the masks.
    if (!sum)
        applyDecimals();
}

// Without a formula there is nothing to save, make or describe. The description goes too, so that
// an old name does not stay attached to the next formula typed.
void ProcessorWindow::enableFormulaKeys() {
    const bool typed = !formula_.text().isEmpty();
    if (!typed)
        description_.setCaption({});
    for (Key* key : {&save_, &make_, &describe_})
        key->setEnabled(typed);
}

void ProcessorWindow::applyDecimals() {
    const QString mask = decimals_.mask(10);
    // For these two methods the limit is a number of steps, so its box gets an empty mask instead
    // of one with decimals.
    const bool counted = method() == Method::Count || method() == Method::Sum;
    for (NumberBox* box : {&begin_, &increment_, &limit_, &x_})
        box->setMask(box == &limit_ && counted ? QString() : mask);
}

void ProcessorWindow::showWorking(bool show) {
    dot1_.setBackColor(colors::red);
    dot2_.setBackColor(Qt::black);
    dot1_.setVisible(show);
    dot2_.setVisible(show);
    show ? blink_.start() : blink_.stop();
}

// Both viewers are closed before the table is filled again, so showTable() opens a fresh one
// afterwards. A formula that fails leaves no viewer open.
void ProcessorWindow::makeTable() {
    context().windows.close(xyViewer);
    context().windows.close(xyzViewer);
    showWorking(true);
    try {
        // The work object lives inside the try block, so it is gone before the warning or the
        // viewer appears. The callback lets the filling ask whether it has been stopped.
        LongWork work;
        fillResultTable(context().interpreter, store(), request(), formula_.text().trimmed(),
                        description_.caption(), [&work] { return work.isStopped(); });
    } catch (const Error& error) {
        // The dots are hidden first, so that they do not go on blinking behind the warning.
        showWorking(false);
        dialogs::warn(context(), "Problem with function", error.message());
        return;
    }
    showWorking(false);
    showTable();
}

// Shows the latest table without computing it. The viewer is opened with its arguments in the
// order in which ResultViewer::open() reads them: left edge, top, caption, position in the
// decimals list, commas, file name and window state.
void ProcessorWindow::showTable() {
    const QString name = description_.caption().trimmed();
    const QString formula = formula_.text().trimmed();
    const std::vector<Value> common{static_cast<double>(bounds().right() + 1), static_cast<double>(top())};
    auto arguments = [&](const QString& caption) {
        std::vector<Value> all = common;
        all.insert(all.end(), {caption, static_cast<double>(decimals_.position()), true,
                               description_.caption(), static_cast<double>(static_cast<int>(state()))});
        return all;
    };
    Window* viewer = nullptr;
    if (method() == Method::Pair) {
        context().windows.close(xyViewer);
        context().windows.close(xyzViewer);
        show_.setBackColor(shownColor);
        // A pair is typed with a colon between its formulas, and the replacement turns that colon
        // into the label of the second. Name A with sin(x):cos(x) becomes "A: Y = sin(x): Z =
        // cos(x)".
        viewer = context().windows.open("xyztable",
                                        arguments(name + ": Y = " + QString(formula).replace(":", ": Z = ")));
    } else {
        context().windows.close(xyzViewer);
        viewer = context().windows.find(xyViewer);
        if (viewer) {
            // A viewer that is already open is kept and told to round the table and find its
            // extremes again, and is then brought back from a minimized state.
            callMethod(*viewer, "GetMinMaxValues", {});
            viewer->setState(WindowState::Normal);
        } else {
            show_.setBackColor(shownColor);
            viewer = context().windows.open(
                "xytable", arguments((name.isEmpty() ? "" : name + ": ") + "Y = " + formula));
        }
    }
    if (!viewer || !autoPlot_.isChecked())
        return;
    Control* plot = viewer->findControl("Plot");
    if (!plot)
        return;
    // Plotting goes through the viewer's own key, where a right click means the alternate charts.
    alternate_.isChecked() ? plot->rightClick() : plot->click();
}

void ProcessorWindow::findFormula(const QString& formula, const FindOptions& options) {
    const QString wanted = formula.trimmed();
    int found = 0;
    // The loop stops at the first match. Unless an exact match is wanted, part of a name will do,
    // so "sin" finds "Cosine", and an empty text finds the first entry.
    for (int entry = 1; entry <= list_.count() && !found; ++entry) {
        const QString text = list_.item(entry).trimmed();
        if (options.exact ? text.compare(wanted, Qt::CaseInsensitive) == 0
                          : text.contains(wanted, Qt::CaseInsensitive))
            found = entry;
    }
    list_.setIndex(found ? found : 1);
    choose();
    if (!found || !options.make)
        return;
    // The ticks are set after choose(), because a recall inside it runs layOutMethod(), which
    // resets the alternate tick, and before makeTable(), which reads both when it shows the table.
    autoPlot_.setValue(options.plot);
    alternate_.setValue(options.alternate);
    makeTable();
}

void ProcessorWindow::refillList() {
    list_.setItems(book_.names());
}

// Holds only while the list mirrors the book, which is why the methods that change the book refill
// the list.
int ProcessorWindow::selectedRecord() const {
    return list_.index();
}

QString ProcessorWindow::selectedName() const {
    return list_.text().trimmed();
}

int ProcessorWindow::screenTop(const Key& key) {
    return key.widget()->mapToGlobal(QPoint()).y();
}

// Takes the name from the description and asks for one only if that is blank; an empty answer
// cancels. A name already in the book needs consent, and its record number then tells the book
// which entry to replace.
void ProcessorWindow::save() {
    QString name = description_.caption();
    if (name.trimmed().isEmpty())
        name = askFormulaName(context(), {}, screenTop(save_));
    if (name.isEmpty())
        return;
    const std::optional<int> existing = book_.find(name);
    if (existing &&
        !dialogs::ask(context(), quoted(name.trimmed()) + " function already exists.  Overwrite?"))
        return;
    // Saving and committing share one handler, so a failure of either is reported and leaves the
    // description and the Save key as they were.
    try {
        book_.save({.formula = formula_.text(), .request = request(), .name = name}, existing);
        store().commit();
    } catch (const Error& error) {
        dialogs::warn(context(), "Execution Error", error.message());
        return;
    }
    description_.setCaption(name);
    save_.setCaption("Saved");
    save_.setColors(savedColor, Qt::black);
    restoreSave_.start();
    showJustSaved();
}

void ProcessorWindow::showJustSaved() {
    refillList();
    // The list is refilled first, because the position given by the book is one in the new list.
    list_.setIndex(book_.justSaved());
    choose();
}

void ProcessorWindow::choose() {
    const int record = selectedRecord();
    const bool chosen = record >= 1 && record <= book_.count();
    shownFormula_.setCaption(chosen ? book_.at(record).formula : QString());
    if (chosen && autoRecall_.isChecked())
        recall();
    recall_.setEnabled(chosen);
}

void ProcessorWindow::recall() {
    const int record = selectedRecord();
    if (record < 1 || record > book_.count())
        return;
    const SavedFormula saved = book_.at(record);
    methods_.setIndex(static_cast<int>(saved.request.method));
    // This has to come between setting the method and filling the boxes, since it clears them.
    layOutMethod();
    begin_.setNumber(saved.request.begin);
    increment_.setNumber(saved.request.increment);
    limit_.setNumber(saved.request.limit);
    x_.setNumber(saved.request.x);
    formula_.setText(saved.formula);
    comparison_.setIndex(static_cast<int>(saved.request.comparison));
    description_.setCaption(saved.name);
    // layOutMethod() has left the keys disabled for an empty formula, so their state is worked out
    // again from the recalled one.
    enableFormulaKeys();
    describe_.setEnabled(true);
}

// Changes only the description on the window; the book learns of it at the next save. An empty
// answer keeps the current text.
void ProcessorWindow::nameFormula() {
    const QString current = description_.caption().trimmed();
    const QString typed = askFormulaName(context(), current, screenTop(describe_));
    description_.setCaption(typed.isEmpty() ? current : typed);
}

// Changes the name in the book at once, unlike nameFormula(). An empty answer leaves the entry
// alone.
void ProcessorWindow::renameFormula() {
    const int record = selectedRecord();
    if (record < 1 || record > book_.count())
        return;
    const QString current = book_.at(record).name.trimmed();
    const QString typed = askFormulaName(context(), current, screenTop(rename_));
    if (typed.isEmpty())
        return;
    book_.rename(record, typed);
    showJustSaved();
}

void ProcessorWindow::deleteFormula() {
    const int record = selectedRecord();
    // The range is tested before the question, so nothing is asked when no entry is selected.
    if (record < 1 || record > book_.count() ||
        !dialogs::ask(context(), "Confirm Delete " + quoted(selectedName()) + " f(x)?", deleteQuestionDrop))
        return;
    book_.remove(record);
    refillList();
    // The entry before the deleted one is selected: deleting 5 of 8 selects 4. After deleting the
    // first, or with at most two left, the first is selected.
    list_.setIndex(book_.count() <= 2 || record == 1 ? 1 : record - 1);
    choose();
}

void ProcessorWindow::clearFormula() {
    formula_.setText({});
    description_.setCaption({});
    save_.setEnabled(false);
    describe_.setEnabled(false);
    recall_.setEnabled(book_.count() > 1);
    layOutMethod();
}

void ProcessorWindow::exportTable() {
    const int below = export_.bounds().bottom() + top();
    if (method() == Method::Pair) {
        // The table is made the store's selected one because the window for x,y,z tables is given
        // no table name.
        store().select(&store()[xyzTable]);
        context().windows.open("savetoexcelxyz", {selectedName(), true, static_cast<double>(below)});
        return;
    }
    store().select(&store()[mathTable]);
    context().windows.open(
        "savetoexcel", {"nx,ny", selectedName(), true, static_cast<double>(below), mathTable.tableName()});
}

} // namespace nb::expr
