/*
 * Drives the kit's controls as a user does, with mouse and key events, and as a script does,
 * through run and ask on paths such as oWin.Key1.Click(), and checks where the two must differ. A
 * test adds controls to the fixture's window, hangs handlers on them that append to a log, shows
 * the window with a layout, acts, and compares what happened with what was expected. The log is
 * the shared state: noted() returns its entries in order, joined by a comma and a space, and
 * empties it, so a second call in a test tells only of what came after the first. Settings and
 * tables live in the fixture's store, and time passes only as the test advances desktop.clock.
 */
#include "platform/core/date_text.h"
#include "platform/ui/captions.h"
#include "platform/ui/grid/grid_header.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/theme/theme.h"
#include "ui/kit_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QToolTip>

namespace nb {
namespace {

using ControlsTest = KitTest;

// A spinner with the limits 1 to 12 is bound to this, so the default of 3 must stay within them;
// it is what the spinner shows before anything is stored.
const Setting<int> count{"ncount", 3};
const Setting<bool> commas{"lcommas", true};

// The schema of the tables that the grid tests fill. The inherited constructors take the table's
// name, and grid columns refer to the fields by the strings given here, "nx" and "cnote".
struct StepSchema : Schema {
    using Schema::Schema;
    NumberField x{*this, "nx"};
    TextField note{*this, "cnote"};
};
const StepSchema steps{"Steps"};

/// Counts the events of one kind that reach what it watches.
class EventCounter : public QObject {
public:
    // Keeps a reference to the caller's count, which must therefore outlive the counter.
    EventCounter(QEvent::Type type, int& count) : type_(type), count_(count) {}
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        // The comparison adds 1 for an event of the wanted kind and 0 for another.
        count_ += event->type() == type_;
        // False lets the event go on to the watched object, so counting changes nothing in its
        // behaviour.
        return false;
    }

private:
    QEvent::Type type_;
    int& count_;
};

// The handler logs how many arguments it was given: the mouse gives none, while the script's
// Click(.T.) gives one, so "click 1" can only come from the script. The two presses on the
// disabled key leave no entry.
TEST_F(ControlsTest, CodePressesADisabledKeyButTheMouseDoesNot) {
    Key& key = window.add<Key>("Command1", "R&D");
    key.onClickWith([this](Arguments arguments) { log.append(QString("click %1").arg(arguments.size())); });
    key.onRightClick(note("right"));
    showWith(key);
    click(key);
    click(key, Qt::RightButton);
    key.setEnabled(false);
    click(key);
    click(key, Qt::RightButton);
    // The name is written once in lower case, since scripts find controls whatever the case.
    interpreter.run("oWin.command1.Click(.T.) \n oWin.Command1.RightClick()");
    EXPECT_EQ(noted(), "click 0, right, click 1, right");
    EXPECT_EQ(ask("oWin.Command1.Caption"), Value("R&D"));
}

// The name is settled in this order: one set on the widget itself, the text of the form's label,
// the caption, and last the control's own name. Text2 and Label1 are left out of the layout and so
// have no place.
TEST_F(ControlsTest, EveryControlBearsItsAccessibleNameOnceShownAndOneWithoutAPlaceNeverShows) {
    Key& plain = window.add<Key>("Command1");
    Key& captioned = window.add<Key>("Command2", "Save");
    Key& spoken = window.add<Key>("Command3");
    spoken.widget()->setAccessibleName("Scroll up");
    TextBox& labelled = window.add<TextBox>("Text1");
    TextBox& hidden = window.add<TextBox>("Text2");
    hidden.setVisible(false);
    Label& unplaced = window.add<Label>("Label1");
    showWith(Column{plain, captioned, spoken, Form{{"Amount:", labelled}}});

    const std::pair<Control*, QString> named[] = {
        {&plain, "Command1"},   {&captioned, "Save"}, {&spoken, "Scroll up"},
        {&labelled, "Amount:"}, {&hidden, "Text2"},   {&unplaced, "Label1"},
    };
    for (const auto& [control, name] : named)
        EXPECT_EQ(control->widget()->accessibleName(), name) << control->name().toStdString();
    // With its caption gone, the key falls back to its own name rather than keeping "Save".
    captioned.setCaption("");
    EXPECT_EQ(captioned.widget()->accessibleName(), "Command2");

    // Neither of these has a place, so asking for them to be visible must not bring them up. Text2
    // was hidden before the window was shown; Label1 was not, so it is switched off and on again
    // to cover that path too.
    hidden.setVisible(true);
    unplaced.setVisible(false);
    unplaced.setVisible(true);
    QApplication::processEvents();
    EXPECT_FALSE(hidden.widget()->isVisible());
    EXPECT_FALSE(unplaced.widget()->isVisible());
    EXPECT_TRUE(labelled.widget()->isVisible());
}

// Each entry is button/held. The buttons count as 1 for left, 2 for right and 4 for middle, and
// Shift counts as 1; Ctrl and Alt together give 6. A script's Click and RightClick arrive as a
// press with no key held, 1/0 and 2/0, and MouseDown passes on its own two numbers.
TEST_F(ControlsTest, AKeyThatActsAtMouseDownKnowsButtonAndHeldKeys) {
    Key& key = window.add<Key>("Key1");
    key.onMouseDown([this](const MousePress& press) {
        log.append(QString("%1/%2").arg(static_cast<int>(press.button)).arg(static_cast<int>(press.held)));
    });
    showWith(key);
    click(key, Qt::RightButton, Qt::ShiftModifier);
    click(key, Qt::MiddleButton, Qt::ControlModifier | Qt::AltModifier);
    interpreter.run("oWin.Key1.Click() \n oWin.Key1.RightClick() \n oWin.Key1.MouseDown(1, 1)");
    EXPECT_EQ(noted(), "2/1, 4/6, 1/0, 2/0, 1/1");
}

// The handler takes the focus away between press and release. The click must survive that, with
// and without Shift, and the focus must stay where the handler put it.
TEST_F(ControlsTest, AKeyWhoseMouseDownMovesTheFocusStillGetsItsClick) {
    Key& key = window.add<Key>("Key1");
    Key& other = window.add<Key>("Key2");
    key.onMouseDown([&other](const MousePress&) { other.setFocus(); });
    key.onClick(note("click"));
    showWith(Row{key, other});
    click(key);
    click(key, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(noted(), "click, click");
    EXPECT_TRUE(other.hasFocus());
}

// The first flash would end at 1500 and the second, begun at 1000, ends at 2500. At 2000 the first
// one's end has passed and must not cut the second short. At 2500 the caption returns to "Copy";
// had the second flash remembered the caption it found, "Copied" would stay for good.
TEST_F(ControlsTest, AFlashEndsWithTheCaptionFromBeforeTheFirstOne) {
    Key& key = window.add<Key>("Copy", "Copy");
    key.flash("Copied", 1500, colors::yellow);
    desktop.clock.advance(Milliseconds(1000));
    key.flash("Again", 1500, colors::red);
    desktop.clock.advance(Milliseconds(1000));
    EXPECT_EQ(key.caption(), "Again");
    desktop.clock.advance(Milliseconds(500));
    EXPECT_EQ(key.caption(), "Copy");
    EXPECT_EQ(key.backColor(), colors::key);
}

TEST_F(ControlsTest, ALiveTooltipShowsOnADisabledKey) {
    Key& key = window.add<Key>("Key1");
    // The tip is a function that is asked at each hover. The tag is set only after the window is
    // shown, so the "a" in the text proves that nothing was worked out earlier.
    key.setToolTip([&key] { return twoPartTip(key.tag(), "b"); });
    key.setEnabled(false);
    showWith(key);
    key.setTag("a");
    // The help event is sent straight to the widget, so the test needs no real pointer and no wait
    // for the hover delay.
    QHelpEvent hover(QEvent::ToolTip, {2, 2}, key.widget()->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(key.widget(), &hover);
    EXPECT_EQ(QToolTip::text(), "Click for a\n - Or -\nRight-click for b");
}

TEST_F(ControlsTest, AWindowWithoutTooltipsShowsNoneButScriptsStillReadThem) {
    Key& key = window.add<Key>("Key1", "Go", "Starts");
    bool shown = false;
    // The condition is kept and asked again at each reading, so flipping shown takes effect
    // without another call. It is held by reference and must live as long as tips are read.
    window.showToolTipsWhile([&shown] { return shown; });
    showWith(key);
    EXPECT_EQ(key.toolTip(), "");
    EXPECT_EQ(ask("oWin.Key1.ToolTipText"), Value("Starts"));
    shown = true;
    EXPECT_EQ(key.toolTip(), "Starts");
}

// One box is made before short years are switched on and one after, and both must show two digits.
// The date in a box before an edit matters: "48" typed over 1948 stays 1948, though the years 1950
// to 2049 alone would make it 2048, while "75" does not match 2010 and becomes 1975.
TEST_F(ControlsTest, TwoDigitYearsAreShownOnlyAndAnEditKeepsTheCentury) {
    auto& born = window.add<DateBox>("Born", QDate(1948, 3, 5));
    windows.setShortYears(true);
    auto& hired = window.add<DateBox>("Hired", QDate(2010, 6, 1));
    showWith(Column{born, hired});
    EXPECT_EQ(hired.text(), "06/01/10");
    struct Case {
        DateBox* box;
        const char* typed;
        QDate date;
    };
    // A two-digit year that matches keeps the century of the date before; any other is read as
    // the years 1950 to 2049.
    for (const Case& entry :
         {Case{&born, "03/06/48", QDate(1948, 3, 6)}, Case{&born, "03/06/1948", QDate(1948, 3, 6)},
          Case{&hired, "06/02/10", QDate(2010, 6, 2)}, Case{&hired, "06/02/75", QDate(1975, 6, 2)}}) {
        entry.box->enter(entry.typed);
        EXPECT_EQ(entry.box->date(), entry.date) << entry.typed;
    }
    EXPECT_EQ(born.text(), "03/06/48");
    EXPECT_EQ(shortDateText(QDate(2000, 1, 9)), "01/09/00");
    // The year setting belongs to the window manager, whose shownDate follows it, while
    // shortDateText gives two digits by itself.
    windows.setShortYears(false);
    EXPECT_EQ(windows.shownDate(QDate(2000, 1, 9)), "01/09/2000");
}

// The mask "99.9" leaves one decimal, so 12.34 becomes 12.3 and 7x becomes 7.0. The limits then
// apply: 99 is cut to 50.0, and an empty entry becomes the lowest value, 1.0.
TEST_F(ControlsTest, TheUsersEntryIsMaskedAndClampedButAScriptsIsNot) {
    auto& rate = window.add<Spinner>("Rate", 1, 50, "99.9");
    showWith(rate);
    for (const auto& [typed, shown] :
         {std::pair{"12.34", "12.3"}, {"7x", "7.0"}, {"99", "50.0"}, {"", "1.0"}}) {
        rate.enter(typed);
        EXPECT_EQ(rate.text(), shown) << typed;
    }
    // The handler is hung on only now, so the entries above leave no trace in the log.
    rate.onChange(note("changed"));
    interpreter.run("oWin.Rate.Value = 123.456");
    EXPECT_EQ(rate.number(), 123.456);
    // Leaving the box without typing must not mask or clamp the 123.456 that the script put there.
    // The empty log shows that neither the assignment nor the Tab counts as a change by the user.
    QTest::keyClick(rate.widget(), Qt::Key_Tab);
    EXPECT_EQ(noted(), "");
}

TEST_F(ControlsTest, ABoundSpinnerStoresTypingArrowsAndScripts) {
    auto& spinner = window.add<Spinner>("Count", 1, 12);
    auto& other = window.add<Key>("Other");
    spinner.bind(count);
    spinner.onCommit(note("commit"));
    showWith(Row{spinner, other});
    EXPECT_EQ(spinner.number(), 3);
    // The typed digits replace the 3, and the store has 11 while the box still has the focus; the
    // commit comes only when the click on the other key takes the focus away.
    QTest::keyClicks(spinner.widget(), "11");
    EXPECT_EQ(store.get(count), 11);
    click(other);
    EXPECT_EQ(noted(), "commit");
    // The arrow key takes 11 to 12, the upper limit, so the press on the spinner's own button that
    // follows can go no further.
    QTest::keyClick(spinner.widget(), Qt::Key_Up);
    QTest::mouseClick(spinner.widget()->findChild<QAbstractButton*>(), Qt::LeftButton);
    EXPECT_EQ(store.get(count), 12);
    interpreter.run("oWin.Count.Value = 5");
    EXPECT_EQ(store.get(count), 5);
    // A value written to the store directly reaches the box when the window is refreshed.
    store.set(count, 9);
    window.refresh();
    EXPECT_EQ(spinner.text(), "9");
}

TEST_F(ControlsTest, TextLimitsBindOnlyTheUser) {
    auto& code = window.add<TextBox>("Code");
    code.setMaxLength(3);
    code.setUpperCase();
    auto& date = window.add<DateBox>("Date", QDate(2024, 3, 1));
    auto& notes = window.add<EditBox>("Notes");
    notes.onChange(note("edited"));
    showWith(Column{code, date, notes});
    // Typing is cut to three characters and put in capitals, while setText below passes both
    // limits by.
    code.enter("abcd");
    EXPECT_EQ(code.value(), Value("ABC"));
    code.setText("longer");
    EXPECT_EQ(code.text(), "longer");
    date.enter("2/30/2024");
    EXPECT_EQ(date.text(), "03/01/2024");
    // Eight digits without separators are read as month, day and year.
    date.enter("12252025");
    EXPECT_EQ(date.date(), QDate(2025, 12, 25));
    // Text set by code comes back with the line ends it was given. Once the user types, the text
    // is read from the editor, whose line ends are plain, so "\r\n" turns into "\n". The "c" lands
    // in front because the cursor stands at 0 after setText.
    notes.setText("a\r\nb");
    EXPECT_EQ(notes.text(), "a\r\nb");
    QTest::keyClicks(notes.widget(), "c");
    EXPECT_EQ(notes.text(), "ca\nb");
    // The date that was refused is told, not dropped in silence.
    EXPECT_EQ(noted(),
              "! \"2/30/2024\" is no date, so the box keeps 03/01/2024. Enter a date as mm/dd/yyyy., "
              "edited");
}

// Setting a text that only extends the old one must give the same result as setting it afresh. The
// hard cases are those where the join falls inside a line end: "a\r" followed by "\nb" is one line
// end, and adding the parts separately would show an empty line between a and b. The same happens
// in front, where "a\r" is put before "\nb". The last case shares no whole old text and has to be
// replaced.
TEST_F(ControlsTest, ATextThatGrowsAtOneEndShowsAsIfGivenWhole) {
    auto& log = window.add<EditBox>("Log");
    showWith(log);
    const struct {
        QString before, after;
    } cases[] = {
        {"1] a\r", "1] a\r2] b\r"},
        {"1] a\r", "2] b\r1] a\r"},
        {"a\r", "a\r\nb"}, // the added part completes a line end
        {"a\nb", "c\ra\nb"},
        {"\nb", "a\r\nb"},
        {"abc", "xbc"},
    };
    for (const auto& [before, after] : cases) {
        log.setText(before);
        log.setText(after);
        // The editor holds plain line ends, while text() must still return the text exactly as
        // given; hence the two comparisons.
        EXPECT_EQ(static_cast<QPlainTextEdit*>(log.widget())->toPlainText(), withPlainLineEnds(after))
            << after.toStdString();
        EXPECT_EQ(log.text(), after);
        EXPECT_EQ(log.cursorPosition(), 0);
    }
}

// The setting starts as true. The script's Click runs the handler and leaves the box alone, so it
// logs "on"; the user's click toggles first and then runs the handler, so it logs "off". Assigning
// Value stores the new state without a click.
TEST_F(ControlsTest, AScriptsClickOnACheckBoxDoesNotToggleIt) {
    auto& box = window.add<CheckBox>("Check1", "Commas");
    box.bind(commas);
    box.onClick([&] { log.append(box.isChecked() ? "on" : "off"); });
    showWith(box);
    ask("oWin.Check1.Click()");
    click(box);
    EXPECT_FALSE(store.get(commas));
    interpreter.run("oWin.Check1.Value = 1");
    EXPECT_TRUE(store.get(commas));
    EXPECT_EQ(noted(), "on, off");
}

// The group is told of a change before the option is told of its click, and a second click on the
// chosen option is a click but no change. The script's Value = 0 leaves no option chosen and tells
// nobody. Its Click on an option, unlike one on a check box, does choose it, which gives the last
// "change".
TEST_F(ControlsTest, OptionsTellTheirGroup) {
    auto& group = window.add<OptionGroup>("Units", QStringList{"Rad", "Deg"});
    group.onChange(note("change"));
    group.option(2).onClick(note("deg"));
    showWith(group);
    click(group.option(2));
    click(group.option(2));
    EXPECT_EQ(ask("oWin.Units.Value"), Value(2));
    interpreter.run("oWin.Units.Value = 0 \n oWin.Units.Option1.Click()");
    EXPECT_EQ(group.chosenCaption(), "Rad");
    EXPECT_EQ(noted(), "change, deg, deg, change");
}

TEST_F(ControlsTest, OptionsThatLookLikeKeysShowWhichIsChosen) {
    auto& group = window.add<OptionGroup>("Hours", QStringList{"1", "2"});
    group.setKeyLook();
    showWith(group);
    // The look is compared as pixels. The first picture is taken while option 1 is chosen and must
    // differ from the one taken when option 2 is, then come back exactly.
    const auto picture = [&group](int position) { return group.option(position).widget()->grab().toImage(); };
    group.setChosen(1);
    const QImage chosen = picture(1);
    group.setChosen(2);
    EXPECT_NE(picture(1), chosen) << "a chosen key looks like the others";
    group.setChosen(1);
    EXPECT_EQ(picture(1), chosen);
}

// Positions count from 1, and 0 means none. ListIndex = 2 chooses "1" silently, the first UpClick
// goes on to "E", and the second finds no further entry and logs nothing. The Up key on the list
// itself goes the other way, back to "1".
TEST_F(ControlsTest, ADropDownKeepsItsPositionAndStepsWithArrows) {
    auto& list = window.add<DropDown>("Combo1", QStringList{"0", "1", "E"});
    auto& arrows = window.add<Spinner>("Spinner1");
    arrows.stepsThrough(list);
    list.onChange([&] { log.append(list.text()); });
    showWith(Row{list, arrows});
    interpreter.run("oWin.Combo1.ListIndex = 2 \n oWin.Spinner1.UpClick() \n oWin.Spinner1.UpClick()");
    QTest::keyClick(list.widget(), Qt::Key_Up);
    EXPECT_EQ(noted(), "E, 1");
    // Position 2 is kept when the items change, so "b" is now chosen; with one item left that
    // position is gone and the index falls to 0.
    list.setItems({"a", "b"});
    EXPECT_EQ(list.value(), Value("b"));
    list.setItems({"a"});
    EXPECT_EQ(list.index(), 0);
    // A text that is not among the entries is refused with an error.
    EXPECT_THROW(list.enter("z"), Error);
}

TEST_F(ControlsTest, AListBoxReadsOnlyTheEntriesInView) {
    auto& list = window.add<ListBox>("List1");
    int reads = 0;
    // The source is two functions, one for the number of entries and one for the text at an index
    // counted from 1. The second counts its calls, which shows how much of the list is read.
    list.setSource(
        {[] { return 5'000'000; }, [&reads](int index) { return ++reads, QString::number(index); }});
    list.onClick([&] { log.append(list.text()); });
    list.onDoubleClick(note("double"));
    showWith(list);
    QWidget* entries = static_cast<QTableView*>(list.widget())->viewport();
    QTest::mouseClick(entries, Qt::LeftButton, {}, {5, 30});
    QTest::mouseClick(entries, Qt::LeftButton, {}, {5, 30});
    // Return stands for a double click. The two clicks on the same entry each count as a single
    // one.
    QTest::keyClick(list.widget(), Qt::Key_Return);
    // Jumping to the last entry must read only what is then in view; walking there through the
    // entries would break the limit of 1000 reads. The jump does not count as a click either.
    list.setIndex(5'000'000);
    QApplication::processEvents();
    EXPECT_EQ(noted(), "2, 2, double");
    EXPECT_LT(reads, 1000);
}

// A requery must keep the chosen entry, the scroll position and the layout when the list grows by
// one (1'001) or shrinks by one (1'000, 999), even though the text of the last entry changes each
// time.
TEST_F(ControlsTest, ListsKeepTheirPlaceAndLayoutWhenEntriesComeOrGoAtTheEnd) {
    int entries = 1'000;
    QString last = "last";
    const ListSource source{[&entries] { return entries; },
                            [&](int index) { return index == entries ? last : QString::number(index); }};
    auto& box = window.add<ListBox>("List1");
    box.setSource(source);
    auto& drop = window.add<DropDown>("Combo1");
    drop.setSource(source);
    showWith(Row{box, drop});
    auto* view = static_cast<QTableView*>(box.widget());
    box.setIndex(500);
    drop.setIndex(700);
    view->verticalScrollBar()->setValue(497);
    // Layout requests left from showing the window are worked off here, before the counting
    // starts.
    QApplication::processEvents();
    int layouts = 0;
    const auto counter = std::make_unique<EventCounter>(QEvent::LayoutRequest, layouts);
    window.widget()->installEventFilter(counter.get());
    for (const int count : {1'001, 1'000, 999}) {
        entries = count;
        last = QString("last of %1").arg(count);
        box.requery();
        drop.requery();
        QApplication::processEvents();
        EXPECT_EQ(box.count(), count);
        EXPECT_EQ(box.index(), 500);
        EXPECT_EQ(view->verticalScrollBar()->value(), 497);
        // The index of the box counts from 1 and the rows of the model from 0, so entry 500 is row
        // 499.
        EXPECT_EQ(view->selectionModel()->currentIndex().row(), 499);
        EXPECT_EQ(drop.text(), "700");
        EXPECT_EQ(static_cast<QComboBox*>(drop.widget())->currentText(), "700");
        // The entry that changed its text is shown anew.
        EXPECT_EQ(view->model()->index(count - 1, 0).data().toString(), last);
    }
    EXPECT_EQ(layouts, 0);
    // With two entries left, neither 500 nor 700 exists any more, so nothing is chosen.
    entries = 2;
    box.requery();
    drop.requery();
    EXPECT_EQ(box.index(), 0);
    EXPECT_EQ(drop.index(), 0);
}

// The entries are multiples of 7, so the first one that begins with "49" is 7 times 7, at index 7.
// The x then matches nothing, and the choice must stay. The failed search has to give up early:
// the limit of 50'000 reads is a hundredth of the list.
TEST_F(ControlsTest, TypingIntoALongListSearchesOnlyNearItsStart) {
    auto& list = window.add<ListBox>("List1");
    int reads = 0;
    list.setSource(
        {[] { return 5'000'000; }, [&reads](int index) { return ++reads, QString::number(index * 7); }});
    showWith(list);
    QTest::keyClicks(list.widget(), "49");
    EXPECT_EQ(list.index(), 7);
    QTest::keyClick(list.widget(), Qt::Key_X);
    EXPECT_EQ(list.index(), 7);
    EXPECT_LT(reads, 50'000);
}

TEST_F(ControlsTest, PagesAreBuiltWhenShownOrLookedInto) {
    auto& frame = window.add<PageFrame>("Frame");
    for (const QString caption : {"one", "two", "three"}) {
        // The builder runs later, after the loop has ended, so it takes the caption from the page
        // it is given and not from the loop's variable. Each run leaves the caption in the log,
        // which shows when, and how often, a page is built.
        frame.addPage(caption, [this](Page& page) {
            log.append(page.caption());
            Row{page.add<Key>("Key1", page.caption())}.attachTo(page);
        });
    }
    frame.onClick(note("click"));
    showWith(frame);
    EXPECT_EQ(ask("oWin.Frame.Page3.Key1.Caption"), Value("three"));
    auto* tabs = frame.widget()->findChild<QTabBar*>();
    // The tab bar counts from 0, so this is page 2 to a script. The page is built before the click
    // is told, and page one was built when the window was shown, page three when the script looked
    // into it.
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    EXPECT_EQ(ask("oWin.Frame.ActivePage"), Value(2));
    EXPECT_EQ(noted(), "one, three, two, click");
}

TEST_F(ControlsTest, ElidedCaptionsDoNotGrowTheWindowWhateverTheirLength) {
    auto& line = window.add<Label>("Label1", "short");
    line.setElided(2);
    auto& key = window.add<Key>("Command1", "Recall");
    key.setElided();
    auto& names = window.add<OptionGroup>("Optiongroup1", QStringList{"x", "y"});
    names.setElided();
    auto& tick = window.add<CheckBox>("Check1", "Auto");
    tick.setElided();
    showWith(Column{line, Row{key, Stretch{}}, Row{names, Stretch{}}, Row{tick, Stretch{}}});
    // Measured with the short captions; every longer one below must keep this height.
    const int height = window.widget()->sizeHint().height();
    std::optional<std::pair<QSize, QSize>> longest;
    // The texts have 180, 1800 and 1200 characters, and the last has no space at which a line
    // could break.
    for (const QString& text :
         {QString("a b c ").repeated(30), QString("a b c ").repeated(300), QString("xy").repeated(600)}) {
        line.setCaption(text);
        key.setCaption("Recall \"" + text + "\"");
        names.option(2).setCaption(text);
        tick.setCaption(text);
        QApplication::processEvents();
        const std::pair hints{window.widget()->minimumSizeHint(), window.widget()->sizeHint()};
        // The first round has nothing to compare with and is set against itself; each later round
        // is compared with the one before.
        EXPECT_EQ(hints, longest.value_or(hints)) << text.size();
        EXPECT_EQ(hints.second.height(), height);
        EXPECT_EQ(ask("oWin.Label1.Caption"), Value(text));
        longest = hints;
    }
}

// The label is held against a QLabel with the same font, alignment, indent, margins, frame and
// wrapping, and both size hints must agree to the pixel. Every shape is tried in every font.
TEST_F(ControlsTest, ALabelAsksForTheRoomThatAPlainLabelWould) {
    struct Case {
        const char* text;
        Qt::Alignment alignment;
        int indent;
        int margin;
        QFrame::Shape frame;
        int minimumWidth;
        bool wraps;
    };
    const Case cases[] = {
        {"Amount", Qt::AlignLeft | Qt::AlignVCenter, -1, 0, QFrame::NoFrame, 0, false},
        {"1,234.5678", Qt::AlignRight | Qt::AlignVCenter, -1, 0, QFrame::NoFrame, 0, false},
        {"% Interest Rate", Qt::AlignRight | Qt::AlignBottom, 7, 2, QFrame::NoFrame, 0, false},
        {"Ti", Qt::AlignRight | Qt::AlignTop, -1, 0, QFrame::Box, 0, false},
        {"Centred", Qt::AlignCenter, 3, 1, QFrame::Panel, 120, false},
        {"two\nlines", Qt::AlignRight | Qt::AlignVCenter, 0, 0, QFrame::NoFrame, 40, false},
        {"", Qt::AlignLeft | Qt::AlignVCenter, -1, 0, QFrame::NoFrame, 0, false},
        {"words that wrap when the room runs out", Qt::AlignLeft | Qt::AlignTop, -1, 0, QFrame::NoFrame, 0,
         true},
    };
    const QFont fonts[] = {theme::font(theme::smallPoints), theme::figureFont(), theme::font(13.3)};
    int number = 0;
    for (const Case& shape : cases) {
        for (const QFont& font : fonts) {
            auto& label = window.add<Label>(QString("Label%1").arg(++number), shape.text);
            auto& widget = *static_cast<QLabel*>(label.widget());
            QLabel plain(window.widget());
            for (QLabel* each : {&widget, &plain}) {
                each->setFont(font);
                each->setAlignment(shape.alignment);
                each->setIndent(shape.indent);
                each->setMargin(shape.margin);
                // The sides are uneven on purpose of the comparison: a margin of 2 gives 2, 0, 4
                // and 2, so a mix-up of left and right, or a side left out, changes the hint.
                each->setContentsMargins(shape.margin, 0, 2 * shape.margin, shape.margin);
                each->setFrameShape(shape.frame);
                each->setMinimumWidth(shape.minimumWidth);
                each->setWordWrap(shape.wraps);
            }
            // Without this, QLabel would decide from the text itself whether to read it as rich
            // text.
            plain.setTextFormat(Qt::PlainText);
            plain.setText(shape.text);
            const auto hints = [](const QLabel& each) {
                return std::pair{each.sizeHint(), each.minimumSizeHint()};
            };
            EXPECT_EQ(hints(widget), hints(plain)) << shape.text << " in " << font.family().toStdString();
            // Asked again after a change, it measures afresh.
            label.setCaption(QString(shape.text) + "  9");
            plain.setText(QString(shape.text) + "  9");
            EXPECT_EQ(hints(widget), hints(plain)) << shape.text << " lengthened";
        }
    }
}

// A caption that fits leaves the tooltip as the control's own tip. One that is cut is put in front
// of that tip on a line of its own, or stands alone where there is no tip; only the key has one
// here.
TEST_F(ControlsTest, ACaptionCutShortShowsWholeInTheTooltip) {
    auto& line = window.add<Label>("Label1");
    line.setElided(2);
    auto& key = window.add<Key>("Command1", QString(), "Recall the set");
    key.setElided();
    auto& names = window.add<OptionGroup>("Optiongroup1", QStringList{"x", "y"});
    names.setElided();
    auto& tick = window.add<CheckBox>("Check1");
    tick.setElided();
    const std::vector<Control*> controls{&line, &key, &names.option(1), &tick};
    showWith(Column{"A heading wide enough for a short caption", line, Row{key, Stretch{}},
                    Row{names, Stretch{}}, Row{tick, Stretch{}}});
    // A caption that grows its control lays out the window over more than one turn of events.
    const auto settle = [] {
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
    };
    for (Control* control : controls) {
        const QString tip = control->toolTipText();
        control->setCaption("Rates");
        settle();
        EXPECT_EQ(control->toolTip(), tip) << control->name().toStdString();
        // The trailing space is trimmed so that the tooltip can be compared with the caption
        // letter for letter.
        const QString whole = QString("Rates of the northern region ").repeated(8).trimmed();
        control->setCaption(whole);
        settle();
        EXPECT_EQ(control->toolTip(), tip.isEmpty() ? whole : whole + '\n' + tip)
            << control->name().toStdString();
    }
}

// The cut concerns only what is drawn: a script still reads the whole entry as the value.
TEST_F(ControlsTest, AClosedListCutsALongEntryWithAnEllipsisAndShowsItWholeInTheTooltip) {
    const QString whole = QString("Rates of the northern region ").repeated(8).trimmed();
    auto& list = window.add<DropDown>("Combo1", QStringList{"Rates", whole});
    list.setToolTip("Region");
    showWith(Column{list});
    EXPECT_EQ(list.toolTip(), "Region");
    list.setIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(list.toolTip(), whole + "\nRegion");
    EXPECT_EQ(ask("oWin.Combo1.Value"), Value(whole));
}

TEST_F(ControlsTest, AnElidedCaptionsLongFirstLineLeavesTheNextLineItsRow) {
    auto& described = window.add<Label>("Label1");
    auto& plain = window.add<Label>("Label2", "Short\nLat: -9.428  Long: 160.055");
    for (Label* label : {&described, &plain})
        label->setElided(2);
    showWith(Column{"A heading that sets the width of both", described, plain});
    described.setCaption(QString("Aeroporto Internazionale Della Citta ").repeated(6) +
                         "\nLat: -9.428  Long: 160.055");
    QApplication::processEvents();
    // The pictures below can only match if both labels have the same size, so the test stops here
    // if they differ.
    ASSERT_EQ(described.widget()->size(), plain.widget()->size());
    // Takes a picture of the lower half, where the second of the two rows stands. The coordinates
    // there must look the same whether the line above is short or cut.
    const auto secondRow = [](const Label& label) {
        const QSize size = label.widget()->size();
        return label.widget()->grab(QRect(0, size.height() / 2, size.width(), size.height() / 2)).toImage();
    };
    EXPECT_EQ(secondRow(described), secondRow(plain));
    EXPECT_EQ(described.toolTip(), described.caption());
}

// Numbers stand right, so a header that Qt clipped showed the end of a long name.
TEST_F(ControlsTest, AGridHeaderTooLongForItsColumnShowsItsStartAndWholeInTheTooltip) {
    const QString name = "interestratepermonthoftheloan";
    const QString tip = "The rate that was iterated";
    Table& table = store[steps];
    table.append({{steps.x, 1.5}, {steps.note, QString("one")}});
    // The first three columns are too narrow for the name: one plain, one in bold and one with a
    // tip of its own. The fourth has a header that fits, so its tooltip is just its tip.
    auto& grid = window.add<TableGrid>(
        "Grid1", std::vector<GridColumn>{{.header = name, .field = "nx", .width = 90},
                                         {.header = name, .field = "cnote", .width = 90, .headerBold = true},
                                         {.header = name, .field = "nx", .width = 90, .headerToolTip = tip},
                                         {.header = "x", .field = "nx", .width = 90, .headerToolTip = tip}});
    grid.show(table);
    showWith(Column{grid});
    auto* header = dynamic_cast<GridHeader*>(grid.widget()->findChild<QTableView*>()->horizontalHeader());
    ASSERT_NE(header, nullptr);
    for (int section = 0; section < 3; ++section) {
        const QString shown = header->shownText(section);
        EXPECT_TRUE(shown.startsWith(name.left(8)) && shown.endsWith(u'…')) << shown.toStdString();
    }
    EXPECT_EQ(header->shownText(3), "x");
    EXPECT_EQ(header->toolTip(0), name);
    EXPECT_EQ(header->toolTip(2), name + '\n' + tip);
    EXPECT_EQ(header->toolTip(3), tip);
    // The grid counts columns from 1 and the header counts sections from 0, so this widens section
    // 0. Its name now fits and the tooltip that repeated it goes away.
    grid.changeColumn(1, [](GridColumn& column) { column.width = 400; });
    EXPECT_EQ(header->shownText(0), name);
    EXPECT_EQ(header->toolTip(0), QString());

    const QPoint over(header->sectionViewportPosition(2) + 10, header->height() / 2);
    // The event goes to the viewport, since that is the widget under the pointer, and its position
    // is in the viewport's coordinates.
    QHelpEvent hover(QEvent::ToolTip, over, header->viewport()->mapToGlobal(over));
    QApplication::sendEvent(header->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), name + '\n' + tip);
}

// Global because Qt takes a plain function as its message handler, which can carry no state of its
// own.
QStringList qtWarnings;

void keepWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type == QtWarningMsg)
        qtWarnings += message;
}

// An editor left with Enter is committed and closed a moment later; when the grid has moved to another
// page in between, Qt was asked to close an editor that the grid no longer had.
TEST_F(ControlsTest, AGridEditorLeftAndThenScrolledAwayIsClosedOnce) {
    Table& table = store[steps];
    for (int row = 0; row < 40; ++row)
        table.append({{steps.x, double(row)}, {steps.note, QString("row")}});
    auto& grid = window.add<TableGrid>(
        "Grid1", std::vector<GridColumn>{{.header = "Note", .field = "cnote", .editable = true}});
    table.goTo(1);
    grid.show(table);
    showWith(Column{grid});
    auto* view = grid.widget()->findChild<QTableView*>();
    view->setFocus();
    view->edit(view->model()->index(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(view->indexWidget(view->model()->index(0, 0)));
    ASSERT_NE(editor, nullptr);
    editor->setText("z");

    qtWarnings.clear();
    const QtMessageHandler usual = qInstallMessageHandler(keepWarning);
    // The order matters here: Return leaves the editor, the scroll bar moves the grid to another
    // page, and only then do the pending events run, among them the closing of the editor.
    QTest::keyClick(editor, Qt::Key_Return);
    grid.widget()->findChild<QScrollBar*>()->setValue(25);
    QApplication::processEvents();
    // The usual handler is back before the checks, so later messages are reported as normal.
    qInstallMessageHandler(usual);
    EXPECT_EQ(qtWarnings.filter("editor").join('\n').toStdString(), "");
    // The typed text must reach the record that was edited, the first, and not the one now shown
    // in its row.
    EXPECT_EQ(table.first()[steps.note], "z");
}

TEST_F(ControlsTest, ThePointerOverAControlReachesNoneBeneathIt) {
    auto& panel = window.add<Panel>("Shape1");
    auto& name = window.add<Label>("Label1", "Name");
    auto& plain = window.add<Label>("Label2", "Plain");
    Column{name, plain, Stretch{}}.attachTo(panel);
    panel.onMouseMove([this](const MousePress&) { log.append("panel moved"); });
    panel.onClick(note("panel clicked"));
    panel.onWheel([this](int) { log.append("panel turned"); });
    name.onMouseMove([this](const MousePress&) { log.append("name moved"); });
    window.resize(200, 200);
    showWith(Column{Grow{panel}});

    QTest::mouseMove(name.widget(), {4, 4});
    EXPECT_EQ(noted(), "name moved");
    // One label has a handler for moves and the other has none at all; neither may let a move, a
    // click or a turn of the wheel through to the panel.
    for (Control* over : std::initializer_list<Control*>{&name, &plain}) {
        QTest::mouseMove(over->widget(), {5, 5});
        click(*over);
        // A turn of 120 is one notch of a common wheel. Qt hands a wheel event that a widget
        // ignores on to its parent, so this would reach the panel if the label did not keep it.
        QWheelEvent turn({5, 5}, over->widget()->mapToGlobal(QPoint(5, 5)), {}, {0, 120}, Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(over->widget(), &turn);
        EXPECT_EQ(noted().find("panel"), std::string::npos) << over->name().toStdString();
    }
    // The stretch keeps the labels at the top, so a point 4 pixels from the lower left corner is
    // bare panel. It shows that the panel's handlers do work.
    const QPoint bare(4, panel.height() - 4);
    QTest::mouseMove(panel.widget(), bare);
    QTest::mouseClick(panel.widget(), Qt::LeftButton, {}, bare);
    EXPECT_EQ(noted(), "panel moved, panel clicked");
}

TEST_F(ControlsTest, ADraggedValueReachesOnlyTargetsOfItsTag) {
    auto& source = window.add<TextBox>("Source");
    auto& label = window.add<Label>("Label1", "Label");
    source.dragsValue([] { return DraggedValue{"2.50", 2.5}; });
    // This target takes only values tagged "lt", and the source gives none, so the first drop is
    // ignored; the text box in the other window asks for no tag and gets its value.
    label.acceptsDrop([this](const DraggedValue&) { log.append("label"); }, "lt");
    window.moveTo(0, 0);
    showWith(Row{source, label});
    Window& other = windows.create<Window>("Other");
    auto& target = other.add<TextBox>("Target");
    target.acceptsDrop([this](const DraggedValue& value) { log.append(value.text); });
    Row{target}.attachTo(other);
    other.moveTo(300, 300);
    other.show();

    for (Control* onto : std::initializer_list<Control*>{&label, &target}) {
        // The release is sent to the source, which took the press, so the point over the target is
        // converted through the screen into the source's coordinates and lies outside the source.
        const QPoint there = source.widget()->mapFromGlobal(onto->widget()->mapToGlobal(QPoint(4, 4)));
        QTest::mousePress(source.widget(), Qt::LeftButton);
        QTest::mouseRelease(source.widget(), Qt::LeftButton, {}, there);
    }
    EXPECT_EQ(noted(), "2.50");
}

} // namespace
} // namespace nb
