#include "expr/scripts/script_window.h"

#include "calc/names.h"
#include "calc/scripting/script_runner.h"
#include "dialogs/dialogs.h"
#include "expr/catalogues/catalogue_keys.h"
#include "expr/scripts/script_table.h"
#include "lib/text/phrases.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/window_registry.h"
#include "tools/tool_window.h"

namespace nb::expr {
namespace {

const QColor naming{0, 0, 255};
const QColor named{0, 255, 0};
constexpr int smallestSavedSize = 100;
constexpr auto functionsWindow = "oSciFm";
constexpr auto equationWindow = "oEqProc";
constexpr auto stringVariableWindow = "oStrDisp";

bool sameText(const QString& left, const QString& right) {
    return withStoredLineEnds(left) == withStoredLineEnds(right);
}

} // namespace

ScriptWindow::ScriptWindow(Context& context)
    : Window(context, "Script Build & Execute"), book_(context.store) {
    setName("ScriptBuilder");
    setFrame(Frame::NoMaximize);
    layOut();
    connectKeys();
    connectFileKeys();
    connectCompanionKeys();
    setToolTips();
    addScriptMembers();
    select(context.store.get(selectedScript));
    onOpen([this] { place(); });
    onActivate([this] {
        // Only what changed elsewhere is shown again: a dialog that closed changed nothing.
        if (mode_ == Mode::Browsing && !boxChanged_ &&
            (list_.count() != book_.count() || !sameText(text_.text(), book_.text(selected_))))
            select(selected_);
    });
    onClose([this] { shut(); });
}

void ScriptWindow::layOut() {
    name_.setMaxLength(36);
    name_.setWidthInDigits(36);
    name_.setVisible(false);
    text_.setFixedFont();
    text_.setHeightInLines(12);
    text_.setWordWrap(false);
    stop_.setVisible(false);
    revert_.setEnabled(false);
    searchKey_.setIcon(":/icons/search.svg");
    print_.setIcon(":/icons/print.svg");
    closeCatalogue_.setVisible(false);
    resetSearch();
    makeCatalogueKeys(context(), catalogue_, closeCatalogue_);
    for (Key* key : {&add_, &rename_, &copy_, &searchKey_})
        key->paintExactColors();
    Column{
        Row{Grow{list_}, searchKey_, sort_},
        Row{name_, Stretch{}},
        Grow{text_},
        Row{run_, stop_, Stretch{}, add_, rename_, cancel_, revert_},
        Row{print_, saveFile_, editFile_, readFile_, Stretch{}, copy_},
        Row{scriptCatalogue_, stringVariables_, Stretch{}, catalogue_, closeCatalogue_},
    }
        .attachTo(*this);
    setMinimumSize(470, 314);
}

void ScriptWindow::connectKeys() {
    list_.onChange([this] {
        keepEdit();
        select(list_.index());
    });
    text_.onAnyChange([this] {
        boxChanged_ = true;
        enableRevert();
    });
    text_.onLeave([this] { keepEdit(); });
    text_.onKey([this](const KeyStroke& stroke) {
        if (stroke.code == keycode::tab) {
            text_.insert("    ");
            return true;
        }
        if (stroke.code != keycode::enter)
            return false;
        text_.insert("\n");
        // As if the down-arrow key followed the break.
        const int below = text_.text().indexOf('\n', text_.cursorPosition());
        if (below >= 0)
            text_.select(below + 1);
        return true;
    });
    name_.onAnyChange([this] { checkName(); });
    run_.onClick([this] { run(); });
    revert_.onClick([this] { revert(); });
    add_.onClick([this] { mode_ == Mode::Adding ? finishNaming() : startNaming(Mode::Adding); });
    rename_.onClick([this] { mode_ == Mode::Renaming ? finishNaming() : startNaming(Mode::Renaming); });
    cancel_.onClick([this] { mode_ == Mode::Browsing ? deleteScript() : cancelNaming(); });
    stop_.onClick([this] {
        context().routines.call("StartTimer4", {false});
        stop_.setVisible(false);
    });
    searchKey_.onClick([this] { search(); });
    searchKey_.onRightClick([this] { resetSearch(); });
    sort_.onClick([this] { sortScripts("ASCENDING"); });
    sort_.onRightClick([this] { sortScripts("DESCENDING"); });
    print_.onClick([this] { print(false); });
    print_.onRightClick([this] { print(true); });
}

void ScriptWindow::connectFileKeys() {
    saveFile_.onClick([this] { saveToFile(); });
    editFile_.onClick([this] { editInEditor(); });
    readFile_.onClick([this] { copyFromFile(); });
    copy_.onClick([this] { copyToClipboard(); });
    copied_.onTick([this] {
        copied_.stop();
        copy_.setCaption("Copy Script");
        copy_.setBackColor(colors::white);
    });
}

void ScriptWindow::connectCompanionKeys() {
    // Opening a window that is open already raises it.
    scriptCatalogue_.onClick([this] { context().windows.open("showscriptfunctions"); });
    stringVariables_.onClick([this] { expr::openStringVariables(context()); });
}

QString ScriptWindow::quotedName() const {
    return lib::quoted(book_.name(selected_).trimmed());
}

QString ScriptWindow::quotedTypedName() const {
    return lib::quoted(name_.text().trimmed());
}

void ScriptWindow::setToolTips() {
    run_.setToolTip([this] { return "Run Script " + quotedName(); });
    add_.setToolTip([this] {
        return mode_ == Mode::Adding ? "Save Script " + quotedTypedName() : QString("Add New Script");
    });
    cancel_.setToolTip([this] {
        switch (mode_) {
        case Mode::Adding: return "Cancel add " + quotedTypedName();
        case Mode::Renaming: return "Cancel Edit " + quotedName();
        case Mode::Browsing: break;
        }
        return "Delete Script" + quotedName();
    });
    rename_.setToolTip([this] {
        return mode_ == Mode::Renaming ? "Save Script Name as " + quotedTypedName()
                                       : "Edit Script Name" + quotedName();
    });
    revert_.setToolTip("Revert to previous version of this script");
    searchKey_.setToolTip([this] {
        return search_.isUnderWay() ? "Click to Continue Search for " + lib::quoted(search_.text()) +
                                          "\nRight-Click to clear search string"
                                    : QString("Click to Enter Script Name Search String");
    });
    print_.setToolTip([this] {
        return lib::eitherTip("Click to print script " + quotedName(), "Right-click to print all scripts");
    });
    editFile_.setToolTip([this] { return "Edit script " + quotedName() + " as " + quotedFileName(); });
    readFile_.setToolTip([this] { return "Copy file " + quotedFileName() + " to script " + quotedName(); });
    saveFile_.setToolTip([this] { return "Save script " + quotedName() + " to file " + quotedFileName(); });
    copy_.setToolTip("Copy Script to Windows Clipboard");
    sort_.setToolTip(
        lib::eitherTip("Click to Sort in Ascending Order", "Right-click to Sort in Descending Order"));
}

void ScriptWindow::addScriptMembers() {
    addVariable("lEditScript", isEditingName_);
    addProperty("nscriptsfound", [this] { return search_.passed(); });
    addProperty("cSrchStr", [this] { return search_.text(); });
    addProperty("nSaveRec", [this] { return search_.fallback(); });
    addMethod("GetScriptEditFilename()", [this] { return quotedFileName(); });
    addMethod("SortScripts(cDirection)", [this](const QString& direction) { sortScripts(direction); });
}

void ScriptWindow::place() {
    Store& store = context().store;
    Window* main = context().windows.find(calc::mainWindowName);
    if (!main)
        return center();
    tools::standLeftOf(*this, *main);
    const int savedTop = store.get(scriptWindowTop);
    const int savedLeft = store.get(scriptWindowLeft);
    moveTo(savedLeft > 0 ? savedLeft : this->left(), savedTop > 0 ? savedTop : top());
    const int savedWidth = store.get(scriptWindowWidth);
    const int savedHeight = store.get(scriptWindowHeight);
    resize(savedWidth > smallestSavedSize ? savedWidth : width(),
           savedHeight > smallestSavedSize ? savedHeight : height());
}

void ScriptWindow::shut() {
    keepEdit();
    Store& store = context().store;
    store.set(selectedScript, selected_);
    const QRect at = bounds();
    store.set(scriptWindowTop, at.top());
    store.set(scriptWindowLeft, at.left());
    store.set(scriptWindowWidth, at.width());
    store.set(scriptWindowHeight, at.height());
    if (!context().windows.isOpen(equationWindow)) {
        if (Window* strings = context().windows.find(stringVariableWindow))
            strings->close();
        if (Table* variables = store.find("VariableList2"))
            variables->close();
    }
}

void ScriptWindow::select(int position) {
    const int count = book_.count();
    selected_ = count == 0 ? 0 : (position >= 1 && position <= count ? position : 1);
    list_.setItems(book_.names());
    list_.setIndex(selected_);
    const QString text = book_.text(selected_);
    if (selected_ > 0)
        book_.table()[selected_].set(scriptTable.revertCopy, text);
    text_.setText(text);
    boxChanged_ = false;
    revert_.setEnabled(false);
    enableDelete();
}

void ScriptWindow::keepEdit() {
    // Only a change in the box is written, so that what a script stored meanwhile stays.
    if (mode_ == Mode::Browsing && boxChanged_ && !sameText(text_.text(), book_.text(selected_)))
        book_.setText(selected_, withStoredLineEnds(text_.text()));
    boxChanged_ = false;
}

void ScriptWindow::enableRevert() {
    const QString kept =
        book_.table().has(selected_) ? book_.table()[selected_][scriptTable.revertCopy] : QString();
    revert_.setEnabled(mode_ == Mode::Browsing && selected_ > 0 && !sameText(text_.text(), kept));
}

void ScriptWindow::enableDelete() {
    cancel_.setEnabled(mode_ != Mode::Browsing || book_.count() > 1);
}

void ScriptWindow::run() {
    keepEdit();
    const QString script = text_.text();
    if (!script.trimmed().isEmpty())
        calc::runScript(context(), script);
}

void ScriptWindow::revert() {
    if (selected_ == 0)
        return;
    const QString kept = book_.table()[selected_][scriptTable.revertCopy];
    book_.setText(selected_, kept);
    text_.setText(kept);
    boxChanged_ = false;
    revert_.setEnabled(false);
}

void ScriptWindow::startNaming(Mode mode) {
    keepEdit();
    mode_ = mode;
    const bool adding = mode == Mode::Adding;
    Key& completing = adding ? add_ : rename_;
    (adding ? rename_ : add_).setEnabled(false);
    completing.setCaption(adding ? "Save" : "Save Changes");
    completing.setBackColor(naming);
    cancel_.setCaption("Cancel");
    cancel_.setEnabled(true);
    list_.setEnabled(false);
    text_.setEnabled(false);
    if (adding)
        text_.setText({});
    isEditingName_ = !adding;
    name_.setText(adding ? "Script " + QString::number(book_.count() + 1) : book_.name(selected_));
    name_.setVisible(true);
    checkName();
    if (!adding)
        name_.setFocus();
}

void ScriptWindow::checkName() {
    if (mode_ != Mode::Browsing)
        (mode_ == Mode::Adding ? add_ : rename_).setEnabled(book_.isFreeName(name_.text()));
}

void ScriptWindow::finishNaming() {
    if (!book_.isFreeName(name_.text()))
        return;
    const Mode finished = mode_;
    const QString name = name_.text();
    backToBrowsing();
    (finished == Mode::Adding ? add_ : rename_).setBackColor(named);
    if (finished == Mode::Adding)
        return select(book_.add(name));
    book_.rename(selected_, name);
    select(selected_);
}

void ScriptWindow::cancelNaming() {
    const Mode cancelled = mode_;
    backToBrowsing();
    (cancelled == Mode::Adding ? add_ : rename_).setBackColor(named);
    if (cancelled == Mode::Adding)
        select(selected_);
}

void ScriptWindow::backToBrowsing() {
    mode_ = Mode::Browsing;
    isEditingName_ = false;
    name_.setText({});
    name_.setVisible(false);
    add_.setCaption("New Script");
    rename_.setCaption("Edit Script Name");
    cancel_.setCaption("Delete");
    for (Control* control : std::initializer_list<Control*>{&add_, &rename_, &list_, &text_})
        control->setEnabled(true);
    enableDelete();
}

void ScriptWindow::deleteScript() {
    keepEdit();
    if (selected_ == 0 || !dialogs::ask(context(), "Confirm Delete Script " + quotedName(), 50))
        return;
    if (book_.count() <= 1)
        return;
    const int deleted = selected_;
    book_.remove(deleted);
    if (Window* functions = context().windows.find(functionsWindow))
        functions->close();
    select(deleted > 1 ? deleted - 1 : 1);
}

} // namespace nb::expr
