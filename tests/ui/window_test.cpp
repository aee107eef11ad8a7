/*
 * Follows windows through their life: opening by name, publishing that name to scripts, modal
 * results, refused and nested closing, keys, layout, timers and placement on the screen. Most
 * tests act on the fixture's own window or on SampleWindow, which WindowTest registers once as a
 * single window and once as one that may be open many times. Actions arrive by mouse, by script or
 * by direct call, and deferred work such as deletion needs processEvents before it can be checked.
 * The last test stands apart and examines menu keys without any window.
 */
#include "platform/ui/menus/menu_bar.h"
#include "ui/kit_fixture.h"

#include <QTimer>

namespace nb {
namespace {

const Setting<int> savedLeft{"nleft"};
const Setting<int> savedTop{"ntop"};

// Its first argument decides whether it is modal, and its key ends it with the number in the box
// as the result.
class SampleWindow : public Window {
public:
    SampleWindow(Context& context, Arguments arguments) : Window(context, "Sample") {
        setModal(conversion::valueAt(arguments, 0).flag());
        Row{amount, exit}.attachTo(*this);
        exit.onClick([this] {
            finish(amount.number());
            // Events are run inside the handler on purpose, and the box is used afterwards: a
            // window deleted as soon as it finishes would make the next line touch a destroyed
            // control.
            QApplication::processEvents();
            amount.setNumber(0);
        });
    }

    NumberBox amount{*this, "Text1"};
    Key exit{*this, "Command1", "Exit"};
};

class WindowTest : public KitTest {
protected:
    // The first name is the one to open the window by, the second the one scripts see.
    WindowTest() {
        windows.add<SampleWindow>({"sample", "oSample"});
        windows.add<SampleWindow>({"many", "oMany", Instances::Many});
    }
};

TEST_F(WindowTest, ASingleWindowOpensOnceAndItsNameLastsWhileItIsOpen) {
    // Names are matched without regard to case, so "SAMPLE" and "sample" give the same window.
    // Opening it a second time also brings it back from minimized, which the state 0 shows.
    Window* first = windows.open("SAMPLE");
    first->setState(WindowState::Minimized);
    EXPECT_EQ(windows.open("sample"), first);
    EXPECT_EQ(ask("oSample.WindowState"), Value(0));

    // The script keeps its own references to the window and its box. After the release, reading
    // through them must raise an error and not reach a destroyed object.
    interpreter.run("kept = oSample \n box = kept.Text1 \n oSample.Release()");
    EXPECT_FALSE(interpreter.has("oSample"));
    EXPECT_THROW(ask("kept.Caption"), Error);
    EXPECT_THROW(ask("box.Value"), Error);
    EXPECT_THROW(windows.open("nothing"), Error);
}

TEST_F(WindowTest, ThePublishedNameOfManyWindowsHoldsTheNewest) {
    Window* older = windows.open("many");
    Window* newer = windows.open("many");
    // The published name moves to the newest window and falls back to the older one when that
    // closes.
    EXPECT_EQ(interpreter.findObject("oMany"), newer);
    newer->close();
    EXPECT_EQ(interpreter.findObject("oMany"), older);
    EXPECT_EQ(windows.top(), older);
}

TEST_F(WindowTest, AWindowClosedByItsOwnHandlerOutlivesTheHandler) {
    auto* sample = windows.open<SampleWindow>("sample");
    // A QPointer turns null when its widget is destroyed, so it shows that the widget outlives the
    // click and goes only in the event round after it.
    const QPointer<QWidget> widget = sample->widget();
    click(sample->exit);
    EXPECT_TRUE(widget);
    QApplication::processEvents();
    EXPECT_FALSE(widget);
}

TEST_F(WindowTest, AModalWindowGivesItsResultEvenWhenItsOpenerClosesUnderIt) {
    Key& opener = window.add<Key>("Open");
    // DOFORM returns only when the modal window ends. By then the opener's window is closed, yet
    // this handler still sets the caption and the second handler still reads it, so the key has to
    // live until both are done.
    opener.onClick([&] { opener.setCaption(QString::number(ask("DOFORM('sample', .T.)").number())); });
    opener.onClick([&] { log.append(opener.caption()); });
    showWith(opener);
    // Queued before the click, because the click doesn't return until the modal window has
    // finished; the timer fires while that window waits.
    QTimer::singleShot(0, [this] {
        // The write made just before the click must not stay pending while the modal window waits
        // for the user.
        EXPECT_FALSE(store.hasPendingChanges());
        window.close();
        QApplication::processEvents();
        interpreter.run("oSample.Text1.Value = 42 \n oSample.Command1.Click()");
    });
    store.set(savedLeft, 1);
    click(opener);
    EXPECT_EQ(noted(), "42");
}

TEST_F(WindowTest, AnErrorReachesTheScriptOrElseTheUserAndEarlierWritesStay) {
    Key& key = window.add<Key>("Fail");
    key.onClick([this] {
        store.set(savedLeft, 7);
        throw Error("Failed");
    });
    showWith(key);
    // Called from a script, the error goes back to the caller and the log stays empty; the mouse
    // click below has no such caller, so there it goes to the guard.
    EXPECT_THROW(ask("oWin.Fail.Click()"), Error);
    EXPECT_EQ(noted(), "");
    click(key);
    EXPECT_EQ(noted(), "! Failed");
    EXPECT_FALSE(store.hasPendingChanges());
    // The value was set before the throw, and an error doesn't undo it.
    EXPECT_EQ(store.get(savedLeft), 7);
}

TEST_F(WindowTest, ClosingCanBeRefusedAndRunsEveryHandlerOnce) {
    bool mayClose = false;
    // The answer is asked for on each attempt: the first close is refused, and the second goes
    // through once the flag has changed.
    window.onCloseRequest([&] { return mayClose; });
    // Three ways to upset closing: a handler that throws must not stop those after it, and one
    // that closes the window again must not start the round anew. The log therefore holds "!
    // First" and a single "last".
    window.onClose([] { throw Error("First"); });
    window.onClose([this] { window.close(); });
    window.onClose(note("last"));
    showWith("Text");
    window.widget()->close();
    EXPECT_TRUE(window.isOpen());
    mayClose = true;
    window.widget()->close();
    EXPECT_EQ(noted(), "! First, last");
}

TEST_F(WindowTest, AWindowThatFailsToOpenLeavesNoName) {
    window.onOpen([] { throw Error("No"); });
    // The fixture has already published the name, so a failed opening has to take it back.
    EXPECT_THROW(window.show(), Error);
    EXPECT_FALSE(interpreter.has("oWin"));
    EXPECT_EQ(windows.top(), nullptr);
}

TEST_F(WindowTest, TheWindowSeesEachKeyOnceBeforeItsControls) {
    auto& box = window.add<TextBox>("Text1");
    auto& ok = window.add<Key>("Ok");
    ok.onClick(note("ok"));
    window.setDefaultKey(ok);
    window.onKey([this](const KeyStroke& key) {
        log.append(QString("%1/%2").arg(key.code).arg(static_cast<int>(key.held)));
        // Returning true keeps the key from the control, so typing "ax" leaves only "a" in the
        // box.
        return key.code == 'x';
    });
    showWith(Group{"Card", Row{box, ok}});
    QTest::keyClicks(box.widget(), "ax");
    EXPECT_EQ(box.text(), "a");
    QTest::keyClick(box.widget(), Qt::Key_L, Qt::ControlModifier);
    QTest::keyClick(box.widget(), Qt::Key_Up, Qt::ControlModifier);
    QTest::keyClick(box.widget(), 'E', Qt::ShiftModifier);
    QTest::keyClick(box.widget(), Qt::Key_Return);
    // Each entry is the key's code and the held keys, where 1 is Shift and 2 is Control. Ctrl+L
    // arrives as 12 and Return as 13; the default key's "ok" comes after 13, since the window sees
    // the stroke first.
    EXPECT_EQ(noted(), "97/0, 120/0, 12/2, 141/2, 69/1, 13/0, ok");
}

TEST_F(WindowTest, TheTabOrderFollowsTheLayoutNotTheDeclarations) {
    // Declared in the reverse of the layout's order, so an order taken from the declarations would
    // fail at the first check.
    auto& last = window.add<Key>("Last");
    auto& middle = window.add<Spinner>("Middle");
    auto& first = window.add<TextBox>("First");
    showWith(Column{first, Group{"Card", middle}, last});
    for (Control* expected : std::initializer_list<Control*>{&first, &middle, &last}) {
        EXPECT_TRUE(expected->hasFocus()) << expected->name().toStdString();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(WindowTest, FormsAboveEachOtherLineUpTheirFieldsButFormsSideBySideDoNot) {
    auto& near = window.add<TextBox>("Near");
    auto& far = window.add<TextBox>("Far");
    auto& beside = window.add<TextBox>("Beside");
    showWith(Column{
        Group{"Terms", Form{{"A:", near}}},
        Group{"Result", Form{{"A much longer caption:", far}}},
        Row{Form{{"B:", beside}}, Stretch{}},
    });
    // Measured from the window's edge, because the boxes have different parents and their own
    // positions can't be compared.
    const auto left = [](const Control& box) {
        return box.widget()->mapTo(box.widget()->window(), QPoint()).x();
    };
    // The longer caption pushes both stacked fields to the same place, although each form sits in
    // its own group. The form inside the row keeps the narrow caption column that "B:" needs.
    EXPECT_EQ(left(near), left(far));
    EXPECT_LT(left(beside), left(far));
}

TEST_F(WindowTest, AStatedWidthWidensOnlyForContentThatWouldBeCut) {
    auto& caption = window.add<Key>("Wide", "A key whose caption needs a good deal of room");
    // The large font makes the caption need far more than the stated 120, so the window must
    // widen, but only to its minimum.
    caption.widget()->setFont(QFont(caption.widget()->font().family(), 20));
    window.setStatedWidth(120);
    showWith(Row{caption});
    EXPECT_GE(caption.widget()->width(),
              caption.widget()->fontMetrics().horizontalAdvance(caption.caption()));
    EXPECT_EQ(window.widget()->width(), window.widget()->minimumSizeHint().width());

    Window* roomy = windows.open("sample");
    roomy->setStatedWidth(600);
    roomy->show();
    // The content here needs less than 600, so the stated width stands as it is.
    EXPECT_EQ(roomy->widget()->width(), 600);
}

TEST_F(WindowTest, TimersFollowTheClockAndStopWithTheWindow) {
    window.add<WindowTimer>("Timer1").onTick(note("tick"));
    auto& once = window.add<WindowTimer>("Timer2", 150, WindowTimer::Ticks::Once);
    once.onTick(note("once"));
    once.start();
    window.after(1000, note("late"));
    showWith("Text");
    // In 350 ms the repeating timer fires at 100, 200 and 300 and the single one at 150, which
    // gives tick, once, tick, tick. The call set for 1000 ms is still waiting when the window
    // closes, and has to be dropped with it.
    interpreter.run("oWin.Timer1.Interval = 100 \n oWin.Timer1.Enabled = .T. \n WAIT(0.35)");
    EXPECT_EQ(noted(), "tick, once, tick, tick");
    window.close();
    EXPECT_FALSE(desktop.clock.hasActiveTimers());
}

TEST_F(WindowTest, PlacesAreKeptOnTheScreenFollowedAndRemembered) {
    window.moveTo(-500, 40);
    window.rememberBounds(savedLeft, savedTop);
    showWith("Text");
    // Only the coordinate that lies off the screen is corrected: -500 becomes 0 and 40 stays.
    EXPECT_EQ(window.bounds().topLeft(), QPoint(0, 40));

    Window* docked = windows.open("sample");
    docked->dockBeside(window, Side::Left);
    // The window stands at 0, so the docked one goes to its right although the left was asked for.
    EXPECT_GT(docked->left(), window.width()) << "no room on the left";
    interpreter.run("oWin.Left = 400 \n oWin.Top = 90 \n DOEVENTS()");
    // At 400 there is room on the left, so the docked window changes sides, and it takes over the
    // new top as well.
    EXPECT_LT(docked->bounds().right(), 400);
    EXPECT_EQ(docked->top(), 90);

    window.close();
    EXPECT_EQ(store.get(savedLeft), 400);
}

TEST_F(WindowTest, TheFrameStaysOnTheScreenAsWellAsTheInside) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.moveTo(100'000, 100'000);
    showWith("Text");
    // Without a drawn frame the frame and the inside would be the same rectangle, and the checks
    // below would prove nothing about the frame.
    ASSERT_NE(window.widget()->frameSize(), window.widget()->size()) << "the desktop draws no frame";
    EXPECT_TRUE(screen.contains(window.widget()->frameGeometry()));

    Window* moved = windows.open("many");
    moved->moveTo(screen.right(), screen.bottom());
    EXPECT_TRUE(screen.contains(moved->widget()->frameGeometry()));
    moved->resize(moved->bounds().width() + 200, 0);
    EXPECT_TRUE(screen.contains(moved->widget()->frameGeometry()));

    // A window that fits its content grows with a longer caption, and not past the screen's edge.
    Window& growing = windows.create<Window>("Growing");
    Label& caption = growing.add<Label>("Label1", "Short");
    Column{caption}.attachTo(growing);
    growing.fitToContent();
    growing.moveTo(screen.right(), 40);
    growing.show();
    QApplication::processEvents();
    // The short caption has to fit first, so that the last check speaks only of the growth.
    ASSERT_TRUE(screen.contains(growing.widget()->frameGeometry()));
    caption.setCaption("A caption that is a good deal longer than the one before it");
    QApplication::processEvents();
    EXPECT_TRUE(screen.contains(growing.widget()->frameGeometry()))
        << growing.widget()->frameGeometry().right();
}

TEST_F(WindowTest, ACentredWindowIsCentredWithItsFrame) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    showWith("Text");
    Window* centred = windows.open("many");
    QWidget& frame = *centred->widget();
    // The frame may arrive some time after the window is shown, so the test waits until the two
    // rectangles differ.
    ASSERT_TRUE(QTest::qWaitFor([&] { return frame.frameGeometry() != frame.geometry(); }))
        << "the desktop draws no frame";
    QApplication::processEvents();
    const QRect framed = frame.frameGeometry();
    // One pixel is allowed because a centre in whole pixels is rounded when the width or height is
    // even.
    EXPECT_LE(std::abs(framed.center().x() - screen.center().x()), 1) << framed.left();
    EXPECT_LE(std::abs(framed.center().y() - screen.center().y()), 1) << framed.top();
    EXPECT_EQ(ask("oMany.AutoCenter"), Value(true));
}

TEST_F(WindowTest, AWindowOpensWithinItsScreenWhateverSizeItsCodeAsks) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    window.resize(screen.width() * 3, screen.height() * 2);
    showWith("Text");
    EXPECT_TRUE(screen.contains(window.widget()->frameGeometry()))
        << window.width() << " x " << window.height();

    // Once open, a script may make it larger than the screen.
    interpreter.run("oWin.Width = " + QString::number(screen.width() * 2));
    // The limit applies on opening only, so the doubled width is kept in full.
    EXPECT_EQ(window.width(), screen.width() * 2);
}

TEST_F(WindowTest, LauncherKeysFollowTheirWindow) {
    Key& launcher = window.add<Key>("Open");
    Key& closer = window.add<Key>("Close");
    launcher.showsOpenWindow("oSample");
    closer.closesWindow("sample");
    showWith(Row{launcher, closer});
    // The first toggle opens the window and turns the launcher green; the second minimizes it,
    // which is state 1, and doesn't close it.
    windows.toggle("sample");
    EXPECT_EQ(launcher.backColor(), QColor(0, 255, 0));
    windows.toggle("sample");
    EXPECT_EQ(ask("oSample.WindowState"), Value(1));
    click(closer);
    // Closing gives the launcher its usual colour back and hides the closer, which has nothing
    // left to close.
    EXPECT_EQ(launcher.backColor(), QColor(45, 174, 244));
    EXPECT_FALSE(closer.isVisible());
}

TEST_F(WindowTest, ScriptsAddControlsAndBindFunctionsToThem) {
    showWith("Text");
    // The control is added while the window is already open, so it must become visible without
    // another show.
    interpreter.run(R"(
        FUNCTION Pressed(button)
            oWin.Go.Caption = STR(button, 1)
        ENDFUNC
        ADDCONTROL(oWin, "CommandButton", "Go")
        oWin.Go.Left = 5
        BINDEVENT(oWin.Go, "MouseDown", "Pressed"))");
    Control& added = window.control("go");
    EXPECT_TRUE(added.widget()->isVisible());
    EXPECT_EQ(added.left(), 5);
    click(added, Qt::RightButton);
    // The handler receives the number of the mouse button, and the right one is 2.
    EXPECT_EQ(added.caption(), "2");
    // "go" is already taken by "Go": names clash without regard to case and whatever the kind of
    // control.
    EXPECT_THROW(ask("ADDCONTROL(oWin, 'Label', 'go')"), Error);
}

} // namespace
} // namespace nb

namespace nb {
namespace {

// Three keys are claimed twice. Alt+M goes to the pad "Math", so "Clear" loses it; Ctrl+T goes to
// "Truncate", which stands before "Tangent" at the same depth; Ctrl+E goes to "Exp", since "Tidy"
// lies one popup deeper. Ctrl+S and Alt+F have one holder each and are not reported.
TEST(MenuBarKeys, ABarShowsOnlyAKeyThatReachesIt) {
    const auto nothing = [] {};
    const Menu pads{
        popup("File",
              {
                  bar("Clear", nothing).key("Alt+M"),
                  bar("Truncate", nothing).key("Ctrl+T"),
                  popup("More", {bar("Tidy", nothing).key("Ctrl+E"), bar("Sort", nothing).key("Ctrl+S")}),
              })
            .key("Alt+F"),
        popup("Math", {bar("Tangent", nothing).key("Ctrl+T"), bar("Exp", nothing).key("Ctrl+E")})
            .key("Alt+M"),
    };
    // The pad is nearer the bar than "Clear", and "Exp" nearer than "Tidy"; of equals the first wins.
    EXPECT_EQ(keysShownButNotAnswered(pads),
              (QStringList{"File > Clear", "Math > Tangent", "File > More > Tidy"}));
    // The entry that answers a shared key stands last in its list.
    EXPECT_EQ(shortcutsOf(pads).at(QKeySequence("Ctrl+E")).back()->prompt, "Exp");
}

} // namespace
} // namespace nb
