/*
 * Runs the tape's window: two views of one TapeStore share the space, and the tag of the toggle
 * key records which is chosen. The constructor arranges the controls, connects them, adds the
 * script members and loads the settings before it turns styling on and follows the tape. From then
 * on a change in a roll's table makes the matching view follow. Closing resets the styling and
 * saves the window's size and font.
 */
#include "calc/tape/window/tape_window.h"

#include "calc/names.h"
#include "calc/tape/tape_files.h"
#include "calc/tape/tape_store.h"
#include "calc/tape/window/printing.h"
#include "dialogs/dialogs.h"
#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/menus/context_menu.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

#include <array>

namespace nb::calc {
namespace {

// Serves as the height too when none is saved and no calculator window is found.
constexpr int baseWidth = 450;
constexpr QSize leastSize{411, 323};
constexpr int scrollPixels = 200;
constexpr QColor chosenOrderColor{0, 240, 0};

constexpr int usualPoints = 9;
// The entries of sizes_ go up by one point from here, and listedWidths needs a width for each. A
// sixth size without one would make at(5) throw in applyListedSize().
constexpr int firstListedPoints = 6;
/// The window's width for each entry of the size list.
constexpr std::array listedWidths{422, 429, 436, 443, 470};

// These tags are the values of toggle_'s tag, which textIsChosen() reads.
constexpr const char* styledTag = "0";
constexpr const char* textTag = "1";

const Setting<int> heightSetting{"ptheight"};
const Setting<int> widthSetting{"ptwidth"};
const Setting<QString> fontSetting{"ptfont"};
const Setting<int> pointsSetting{"ptfontsize", usualPoints, 1, 200};

void setPicture(Key& key, const QString& picture, const QString& spokenName) {
    key.setIcon(":/tape/" + picture + ".svg");
    key.widget()->setAccessibleName(spokenName);
}

} // namespace

void TapeWindow::install(Context& context, TapeStore& tape) {
    context.store.declare(heightSetting, widthSetting, fontSetting, pointsSetting);
    // std::ref hands on the store itself. The windows keep a reference to it, so it must outlive
    // them.
    context.windows.add<TapeWindow>({moduleName, "oPt"}, std::ref(tape));
    addTapeLayout(context, tape);
}

TapeWindow::TapeWindow(Context& context, TapeStore& tape, const Arguments& arguments)
    : Window(context, "Papertape"), tape_(tape) {
    arrange();
    connectKeys();
    addScriptMembers();
    loadSettings();

    // Assigning the whole struct also puts the other styling fields back to their defaults.
    tape_.styling = {.isOn = true};
    // Both rolls start out growing at the bottom, whatever order an earlier window left in the
    // store.
    tape_.setTextEnd(TapeEnd::Bottom);
    tape_.setStyledEnd(TapeEnd::Bottom);
    showOrder();
    keep(tape_.textRoll().table().changed.connect([this] { text_.follow(); }));
    keep(tape_.styledRoll().table().changed.connect([this] { styled_.follow(); }));
    // The connections report later changes only, so the lines already on the tape are taken in
    // here.
    text_.follow();

    // Only a first argument equal to false hides the window; with no arguments it opens visible.
    const bool opensHidden = !arguments.empty() && arguments.front() == Value(false);
    addValue("lVisible", !opensHidden);
    if (opensHidden)
        startHidden();
    // The toggle key stays hidden from arrange() until the window is first shown.
    onShown([this] {
        neverShown_ = false;
        toggle_.setVisible(true);
    });
    onClose([this] {
        tape_.styling = {};
        saveSettings();
    });
}

void TapeWindow::arrange() {
    Column{
        Row{toggle_, Stretch{}, "Sequence", order_, Space{}, pageDown_, pageUp_},
        Grow{text_},
        Grow{styled_},
        Row{pickFont_, sizes_, Grow{fontName_}},
        Row{clear_, mark_, save_, print_, Stretch{}, exit_},
    }
        .attachTo(*this);
    setName("PAPERTAPE");
    setIcon(":/tape/tape.svg");
    setFrame(Frame::Full);
    setAlwaysOnTop(true);
    setMinimumSize(leastSize.width(), leastSize.height());
    // Typing must go on reaching the calculator when its tape appears.
    widget()->setAttribute(Qt::WA_ShowWithoutActivating);

    setPicture(print_, "print", "Print");
    setPicture(pageDown_, "page-down", "Page down");
    setPicture(pageUp_, "page-up", "Page up");
    save_.setAccessKey('S');
    exit_.setAccessKey('X');
    order_.setKeyLook();
    order_.option(1).setToolTip("Latest Calc activity goes on the botton of the history list");
    order_.option(2).setToolTip("Latest Calc activity goes on the top of the history list");
    fontName_.setQuiet();
    fontName_.setElided();
    // The tag and showView() have to agree at the start: "0" goes with the styled view in sight.
    toggle_.setTag(styledTag);
    toggle_.setVisible(false);
    showView(false);
}

void TapeWindow::connectKeys() {
    const Clock& clock = context().desktop.clock;
    clear_.onClick([this, &clock] { tape_.clear(clock.now()); });
    mark_.onClick([this, &clock] { tape_.mark(clock.now()); });
    save_.onClick([this] { save(); });
    print_.onClick([this] { print(); });
    exit_.onClick([this] { close(); });
    pageDown_.onClick([this] { turnPage(1); });
    pageUp_.onClick([this] { turnPage(-1); });
    toggle_.onClick([this] { toggleView(); });
    order_.onChange([this] {
        // Options count from 1, so TapeEnd::Top has to equal the number of the "↑" option, 2. Any
        // other choice means the bottom.
        tape_.turnTo(order_.chosen() == static_cast<int>(TapeEnd::Top) ? TapeEnd::Top : TapeEnd::Bottom);
        showOrder();
    });
    sizes_.onChange([this] { applyListedSize(); });
    pickFont_.onClick([this] { pickFont(false); });
    text_.onRightClick([this] { showTextMenu(); });
}

void TapeWindow::addScriptMembers() {
    addMethod("settextcolor", [this] { pickTextColor(); });
    addMethod("setbackcolor", [this] { pickBackColor(); });
    addMethod("setfont", [this] { pickFont(true); });
    addVariable("cPendingLabel", tape_.styling.pendingLabel);
    addVariable("lSuppressWebBrowser", tape_.styling.isSuppressed);
    addVariable("lWasHidden", neverShown_);
    // Setting this turns the styled roll alone, while the order_ option goes through turnTo().
    addProperty(
        "lSequenceReversed", [this] { return tape_.styledRoll().growingEnd() == TapeEnd::Top; },
        [this](bool reversed) { tape_.setStyledEnd(reversed ? TapeEnd::Top : TapeEnd::Bottom); });
    addProperty("lhasfocus", [this] { return isActive(); });
    addProperty("nbasewidth", [] { return baseWidth; });
    addValue("lPTInitialized", true);
    addValue("lrearrange", true);
    addValue("Calcreleased", false);
}

void TapeWindow::loadSettings() {
    Store& store = context().store;
    const Window* calculator = context().windows.find(mainWindowName);
    // Without a saved height the window is as tall as the calculator, or 450 if that is not open.
    const int usualHeight = calculator ? calculator->height() : baseWidth;
    resize(store.get(widthSetting) > 0 ? store.get(widthSetting) : baseWidth,
           store.get(heightSetting) > 0 ? store.get(heightSetting) : usualHeight);

    const QString family = store.get(fontSetting).trimmed();
    // With no saved font, the box keeps its own family at 9 points and the width set above is not
    // replaced by a listed one here.
    if (family.isEmpty())
        return showFont(text_.widget()->font().family(), usualPoints);
    showFont(family, store.get(pointsSetting));
    // This comes after the saved width and goes over it: a saved size of 9 gives a width of 443
    // even if 600 was saved.
    applyListedSize();
}

void TapeWindow::saveSettings() {
    Store& store = context().store;
    const QFont font = text_.widget()->font();
    store.set(heightSetting, height());
    store.set(widthSetting, width());
    store.set(fontSetting, font.family());
    store.set(pointsSetting, font.pointSize());
}

void TapeWindow::present() {
    const WindowRegistry& windows = context().windows;
    if (const Window* calculator = windows.find(mainWindowName))
        placeBeside(*calculator, Side::Left);
    showView(false);
    // Brings the window back if it was minimized, which a minimized calculator also causes through
    // shareState() in companions.cpp.
    setState(WindowState::Normal);
    show();
    // Goes back to the newest line, wherever the user had scrolled to before.
    styled_.follow();
    styled_.widget()->setFocus();
}

bool TapeWindow::textIsChosen() const {
    return toggle_.tag() == textTag;
}

void TapeWindow::showView(bool text) {
    text_.setVisible(text);
    styled_.setVisible(!text);
}

void TapeWindow::toggleView() {
    // The tag has to change first, because the next line reads it. From "0" it becomes "1",
    // textIsChosen() turns true and the text view appears.
    toggle_.setTag(textIsChosen() ? styledTag : textTag);
    showView(textIsChosen());
    text_.follow();
}

void TapeWindow::showOrder() {
    for (int position = 1; position <= order_.count(); ++position) {
        const bool isChosen = position == order_.chosen();
        // The order in force is green and cannot be picked again; the other is white and can.
        order_.option(position).setEnabled(!isChosen);
        order_.option(position).setBackColor(isChosen ? chosenOrderColor : colors::white);
    }
}

void TapeWindow::turnPage(int direction) {
    // Both views move, the hidden one included, but by different distances: the text by its own
    // page, the styled tape by 200 pixels.
    text_.turnPage(direction);
    styled_.scrollBy(direction * scrollPixels);
}

void TapeWindow::save() {
    const Desktop& desktop = context().desktop;
    // Declared outside the try block so that the success message is shown after it. An Error from
    // showing that message is then not reported as a failed save.
    QString path;
    try {
        path = saveTapeFiles(tape_, desktop.folders.paperTapes(), desktop.clock.now());
    } catch (const Error&) {
        return dialogs::warn(context(), "Problem Encountered", "There was a problem saving the papertape!");
    }
    dialogs::showMessage(context(), "Papertape successfully saved to " + path);
}

void TapeWindow::print() {
    if (textIsChosen())
        previewTapeText(context(), tape_);
    else
        previewStyledTape(context(), tape_);
}

void TapeWindow::applyListedSize() {
    // Index 0 stands for no listed size, and then font and width stay as they are. For "8" the
    // index is 3, so entry is 2, which gives 6 + 2 = 8 points and a width of 436.
    if (sizes_.index() == 0)
        return;
    const int entry = sizes_.index() - 1;
    text_.setFontSize(firstListedPoints + entry);
    resize(listedWidths.at(entry), height());
}

void TapeWindow::showFont(const QString& family, int points) {
    text_.setFontName(family);
    text_.setFontSize(points);
    fontName_.setCaption(family);
    sizes_.setIndex(sizes_.indexOf(QString::number(points)));
}

// Without withSize only the picked family is used and the present point size stays, as for the
// Select Font key. The menu and the script method take both. If nothing is picked, the font does
// not change.
void TapeWindow::pickFont(bool withSize) {
    const QFont present = text_.widget()->font();
    if (const auto picked = context().prompts.pickFont(present))
        showFont(picked->family(), (withSize ? *picked : present).pointSize());
}

void TapeWindow::pickTextColor() {
    if (const auto picked = context().prompts.pickColour(text_.foreColor()))
        text_.setForeColor(*picked);
}

void TapeWindow::pickBackColor() {
    if (const auto picked = context().prompts.pickColour(text_.backColor()))
        text_.setBackColor(*picked);
}

void TapeWindow::showTextMenu() {
    showContextMenu(context(), {
                                   bar("Text Color", [this] { pickTextColor(); }).access('T'),
                                   bar("Background Color", [this] { pickBackColor(); }).access('B'),
                                   separator(),
                                   bar("Font Selection", [this] { pickFont(true); }).access('F'),
                               });
}

} // namespace nb::calc
