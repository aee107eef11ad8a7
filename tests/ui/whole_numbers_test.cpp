/*
 * Checks that a number which doesn't fit its control is never shown cut off, since a cut number
 * reads as a different one. Labels, keys, number boxes and grid cells are made too narrow on
 * purpose; the whole value must then be found in the tooltip, and a grid cell must show only #
 * signs. The second test follows a grid column with a picture, from its width through typing in
 * the cell editor to the value stored in the table.
 */
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/internal/whole_numbers.h"
#include "ui/kit_fixture.h"

#include <QLineEdit>
#include <QTableView>
#include <QToolTip>

namespace nb {
namespace {

// An empty text doesn't count as a marker, or a blank cell would pass for one.
bool isMarker(const QString& text) {
    return !text.isEmpty() && text.count(u'#') == text.size();
}

using WholeNumbersTest = KitTest;

struct StepSchema : Schema {
    using Schema::Schema;
    NumberField x{*this, "nx"};
};
const StepSchema steps{"Steps"};

// Every control of the kit that can be narrower than its number follows the one rule.
TEST_F(WholeNumbersTest, ControlsTooNarrowForTheirNumberShowTheMarkerAndTheWholeNumberInTheirTooltip) {
    const QString wide = "-123456789012.25";
    auto& label = window.add<Label>("Label1", "123456789");
    label.setAlignment(Qt::AlignCenter);
    // Five digits of room for a nine-digit number; the width is taken from the control's own font,
    // so the test holds whichever font is in use.
    label.widget()->setFixedWidth(label.widget()->fontMetrics().horizontalAdvance("12345"));
    auto& elided = window.add<Label>("Label2", wide);
    elided.setElided();
    auto& key = window.add<Key>("Command1", wide);
    key.setElided(4);
    auto& box = window.add<NumberBox>("Text1");
    box.widget()->setFixedWidth(box.widget()->fontMetrics().horizontalAdvance("12345"));
    box.setNumber(-123456789012.25);
    auto& roomy = window.add<NumberBox>("Text2");
    roomy.setNumber(12.5);
    Table& table = store[steps];
    table.append({{steps.x, 1.5}});
    table.append({{steps.x, -123456789012.25}});
    auto& grid =
        window.add<TableGrid>("Grid1", std::vector<GridColumn>{{.header = "x", .field = "nx", .width = 60}});
    grid.show(table);
    showWith(
        Column{Row{label, Stretch{}}, Row{elided, Stretch{}}, Row{key, Stretch{}}, Row{box, roomy}, grid});
    window.widget()->setFixedWidth(window.widget()->minimumSizeHint().width());
    // A box in the user's hands scrolls through its number as he edits it.
    roomy.setFocus();
    QApplication::processEvents();

    // The label has a number of its own, while the other three hold the same value, so the box's
    // full text serves as the expected start for them.
    for (Control* control : std::initializer_list<Control*>{&label, &elided, &key, &box})
        EXPECT_TRUE(control->toolTip().startsWith(control->name() == "Label1" ? "123456789" : box.text()))
            << control->name().toStdString() << ": " << control->toolTip().toStdString();
    EXPECT_EQ(roomy.toolTip(), QString());
    // Four digits fit in the room for five, so the tooltip must go away again and not keep the old
    // number.
    label.setCaption("1234");
    EXPECT_EQ(label.toolTip(), QString());

    EXPECT_EQ(grid.shownText(1, 1), "1.5");
    EXPECT_TRUE(isMarker(grid.shownText(2, 1))) << grid.shownText(2, 1).toStdString();
    auto* view = grid.widget()->findChild<QTableView*>();
    // The view's model counts from 0 and the grid from 1, so index (1, 0) is the cell that the
    // grid calls (2, 1).
    const QPoint over = view->visualRect(view->model()->index(1, 0)).center();
    QHelpEvent hover(QEvent::ToolTip, over, view->viewport()->mapToGlobal(over));
    QApplication::sendEvent(view->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), grid.cellText(2, 1));
}

TEST_F(WholeNumbersTest, AGridColumnOfAPictureIsWideEnoughForItAndTakesNoMoreThanItHolds) {
    Table& table = store[steps];
    table.append({{steps.x, 99999.5}});
    auto& grid = window.add<TableGrid>(
        "Grid1",
        std::vector<GridColumn>{{.header = "x", .field = "nx", .picture = "999.99", .editable = true}});
    grid.show(table);
    showWith(Column{grid});
    EXPECT_GE(grid.shownWidth(1), grid.widthFor("999.99"));
    // A number that code stored beyond the picture is written in full, and shows that it does not fit.
    EXPECT_EQ(grid.cellText(1, 1), "99999.50");
    EXPECT_TRUE(isMarker(grid.shownText(1, 1))) << grid.shownText(1, 1).toStdString();

    auto* view = grid.widget()->findChild<QTableView*>();
    view->edit(view->model()->index(0, 0));
    auto* editor = view->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->clear();
    QTest::keyClicks(editor, "12345.678");
    // The picture 999.99 leaves three digits before the point and two after it: 4, 5 and the final
    // 8 are refused as they are typed, and the rest gives 123.67.
    EXPECT_EQ(editor->text(), "123.67");
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(table.value(1, 0), Value(123.67));
    EXPECT_EQ(grid.shownText(1, 1), "123.67");

    // This value doesn't come through the editor that drops surplus digits, so it is refused as a
    // whole with a message, and the stored number stays.
    grid.enter("1000");
    EXPECT_EQ(noted(), "! The cell takes numbers up to 999.99.");
    EXPECT_EQ(table.value(1, 0), Value(123.67));
}

} // namespace
} // namespace nb
