/*
 * Shows the equations of all tabs in a list, each beside a label with its number, and brings the
 * chosen tab forward in the Equation Processor. Label clicks and list changes meet in
 * selectionChanged, which moves the highlight and renames the key; right-clicks go on to press
 * that key. The processor window is looked up each time it is needed, so the list also works while
 * it is closed.
 */
#include "expr/equations/window/equation_list_window.h"

#include "expr/equations/equation_tables.h"
#include "expr/equations/window/equation_window.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QWidget>

namespace nb::expr {
namespace {

const QColor markedBack{0, 120, 215};
const QColor markedText{255, 255, 255};

} // namespace

EquationListWindow::EquationListWindow(Context& context, const Arguments& arguments)
    : Window(context, "Equartion Proc Equations") {
    setName("EqDisplay");
    setFrame(Frame::CloseOnly);
    for (int number = 1; number <= equationTabCount; ++number) {
        auto label =
            std::make_unique<Label>(*this, QString("Label%1").arg(number), QString("Eq %1:").arg(number));
        label->setCursor(Qt::PointingHandCursor);
        // One label beside each line of the list.
        label->widget()->setFixedHeight(theme::compactHeight);
        label->onClick([this, number] {
            list_.setIndex(number);
            selectionChanged();
        });
        label->onRightClick([this, number] {
            list_.setIndex(number);
            selectionChanged();
            select_.click();
        });
        // The array has ten places, so the number of tabs must not exceed ten.
        labels_[number - 1] = std::move(label);
    }
    layOut();
    updateEquations();
    list_.onChange([this] { selectionChanged(); });
    list_.onRightClick([this] { select_.click(); });
    select_.onClick([this] { selectTab(); });
    addMethod("UpdateEquations()", [this] { updateEquations(); });
    addProperty("cprevlabel", [this] { return QString::number(highlighted_); });
    const bool numbered = !arguments.empty() && arguments[0].isNumber();
    // A number outside the tabs is brought to the nearest one, so 0 selects 1 and 12 selects 10.
    // Without a number the first line is selected.
    list_.setIndex(numbered ? std::clamp(int(arguments[0].number()), 1, equationTabCount) : 1);
    if (numbered)
        selectionChanged();
    list_.setHeightInLines(equationTabCount);
    // Ten equations and the key need more than the stated 230 pixels at any font size, so the
    // height is fixed where they fit.
    setMinimumSize(380, 230);
    setHeightRange(230, 230);
    onOpen([this] {
        if (Window* processor = this->context().windows.find(EquationWindow::published)) {
            centerOn(*processor);
            moveTo(left(), top() + 20);
        }
    });
}

void EquationListWindow::layOut() {
    Column labels;
    labels.spacing(0).add(Space{1});
    for (const auto& label : labels_)
        labels.add(*label);
    labels.add(Stretch{});
    Column{Row{labels, Grow{list_}}, Row{select_, Stretch{}, hint_}}.attachTo(*this);
}

void EquationListWindow::updateEquations() {
    // The index is read before the items are replaced, so that the selection can be put back
    // afterwards.
    const int selected = list_.index();
    QStringList equations;
    for (Record tab : context().store[equationList])
        equations << QString(tab[equationList.equation]);
    list_.setItems(equations);
    if (selected >= 1) {
        list_.setIndex(selected);
        selectionChanged();
    }
}

void EquationListWindow::selectionChanged() {
    // highlighted_ starts at 1 and is clamped on each change, so it can index the labels directly.
    // The old label must lose its colours before the number is overwritten.
    Label& previous = *labels_[highlighted_ - 1];
    previous.setBackColor({});
    previous.setForeColor(QColor(0, 0, 0));
    highlighted_ = std::clamp(list_.index(), 1, equationTabCount);
    labels_[highlighted_ - 1]->setColors(markedBack, markedText);
    select_.setCaption(QString("Select Eq %1").arg(highlighted_));
}

void EquationListWindow::selectTab() {
    // With no line selected the index is below 1, and the clamp picks tab 1.
    const int number = std::clamp(list_.index(), 1, equationTabCount);
    if (Window* processor = context().windows.find(EquationWindow::published)) {
        auto* frame = dynamic_cast<PageFrame*>(processor->findControl("Pageframe1"));
        frame->setActivePage(number);
        frame->click();
    }
    close();
}

} // namespace nb::expr
