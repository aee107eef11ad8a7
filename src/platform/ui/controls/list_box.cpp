/*
 * Shows the entries of a list in a table and turns selections by mouse or key into picks. The
 * selection handler passes the row to pick(), which comes back through choose() to showIndex();
 * isChangingByCode() holds during that, so marks made by code are not taken for picks. A click on
 * the entry already chosen changes no selection, so the mouse-up handler fires that Click itself,
 * and two flags keep one click from counting twice.
 */
#include "platform/ui/controls/lists.h"
#include "platform/ui/internal/list_model.h"
#include "platform/ui/internal/whole_number_delegate.h"
#include "platform/ui/theme/theme.h"

#include <QHeaderView>
#include <QTableView>

namespace nb {
namespace {

int heightOf(int lines) {
    return lines * theme::compactHeight + 2;
}

/// A table rather than a list view, since that one lays out all of its rows before it shows any.
class ListView : public QTableView {
public:
    ListView() {
        setShowGrid(false);
        setWordWrap(false);
        setTabKeyNavigation(false);
        setSelectionBehavior(SelectRows);
        setSelectionMode(SingleSelection);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        horizontalHeader()->hide();
        horizontalHeader()->setStretchLastSection(true);
        verticalHeader()->hide();
        verticalHeader()->setDefaultSectionSize(theme::compactHeight);
        setItemDelegate(new WholeNumberDelegate(this));
    }

    // A minimum set by setColumns() or setHeightInLines() replaces the natural size, each
    // direction on its own.
    QSize sizeHint() const override {
        constexpr int naturalDigits = 24;
        constexpr int naturalLines = 7;
        return {minimumWidth() > 0 ? minimumWidth() : theme::widthForDigits(*this, naturalDigits),
                minimumHeight() > 0 ? minimumHeight() : heightOf(naturalLines)};
    }
    bool isPressed() const { return pressed_; }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Set before the base class handles the press, since that call changes the selection and
        // the selection handler reads the flag.
        pressed_ = true;
        QTableView::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QTableView::mouseReleaseEvent(event);
        pressed_ = false;
    }

private:
    bool pressed_ = false;
};

} // namespace

ListBox::ListBox(Container& parent, const QString& name, const QStringList& items)
    : List(parent, name, new ListView) {
    // The model comes first, because setModel() gives the view the selection model that is
    // connected below.
    view()->setModel(&model());
    setItems(items);
    QObject::connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, view(),
                     [this](const QItemSelection& selected) {
                         if (isChangingByCode() || selected.isEmpty())
                             return;
                         pickedByThisClick_ = static_cast<ListView*>(view())->isPressed();
                         guarded([this, row = selected.first().top()] { pick(row + 1); });
                     });
    onMouseUp([this](const MousePress& press) {
        // Off any entry, row() is -1 and the sum 0, which the test of index() rules out.
        const bool onChosenEntry = index() > 0 && view()->indexAt(press.position).row() + 1 == index();
        // The exchange stands first so that every release clears the flag, whichever button it
        // was.
        if (!std::exchange(pickedByThisClick_, false) && onChosenEntry && press.button == MouseButton::Left)
            fire({EventKind::Click});
    });
    onKey([this](const KeyStroke& stroke) {
        const bool opensEntry =
            stroke.code == keycode::enter && index() > 0 && handles(EventKind::DoubleClick);
        if (opensEntry)
            fire({EventKind::DoubleClick});
        return opensEntry;
    });
}

QTableView* ListBox::view() const {
    return static_cast<QTableView*>(widget());
}

void ListBox::setColumns(const std::vector<int>& digits) {
    // Runs inside changeEntries() so that the chosen entry is marked again afterwards.
    changeEntries([&] { model().setColumnCount(static_cast<int>(digits.size())); });
    int total = 0;
    for (int column = 0; const int count : digits) {
        const int width = theme::widthForDigits(*view(), count);
        view()->setColumnWidth(column++, width);
        total += width;
    }
    view()->setMinimumWidth(total + theme::margin);
}

void ListBox::setHeightInLines(int lines) {
    view()->setMinimumHeight(heightOf(lines));
}

void ListBox::showIndex(int index) {
    // Entry 3 stands in row 2; 0, for none, asks for row -1.
    const QModelIndex entry = model().index(index - 1, 0);
    view()->selectionModel()->setCurrentIndex(entry, QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
    view()->scrollTo(entry);
}

} // namespace nb
