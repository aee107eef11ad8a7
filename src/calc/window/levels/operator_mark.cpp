/*
 * Draws the operator that waits after one level and turns a click on it into a menu of
 * replacements. The symbol passed to setCaption is kept in symbol_, which decides the painting,
 * the cursor, the tooltip and whether the menu opens. A choice goes to the calculator with the
 * mark's level. Nothing here changes the symbol at that moment, so the mark shows the new operator
 * once setCaption is called with it.
 */
#include "calc/window/levels/operator_mark.h"

#include "calc/engine/calculator.h"
#include "lib/text/phrases.h"
#include "platform/ui/menus/context_menu.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"

#include <QPainter>

namespace nb::calc {
namespace {

constexpr QColor emptyColor{165, 165, 165};
constexpr QSize markSize{26, 24};
constexpr double emptyDotRadius = 1.5;

constexpr std::pair<const char*, Operator> replacements[] = {
    {"plus", Operator::Add},
    {"minus", Operator::Subtract},
    {"multiply", Operator::Multiply},
    {"divide", Operator::Divide},
    {"modulus (%)", Operator::Modulus},
    {"quotient (:)", Operator::Quotient},
    {"raise-to-power (^)", Operator::Power},
    {"nth root (~)", Operator::Root},
};

} // namespace

OperatorMark::OperatorMark(Container& parent, Calculator& calculator, int level)
    : Canvas(parent, QString("Label%1").arg(level), markSize), calculator_(calculator), level_(level) {
    setFixedSize(markSize.width(), markSize.height());
    setTag(QString::number(level));
    setBackColor(emptyColor);
    showChangeOperatorTip(*this);
    onClick([this] { offerOperators(); });
    onRightClick([this] { offerOperators(); });
}

void OperatorMark::setCaption(const QString& symbol) {
    // The exchange stores the new symbol and compares the old one, so an unchanged caption causes
    // no repaint. It comes first because caption() reads symbol_.
    if (std::exchange(symbol_, symbol) == symbol)
        return;
    Canvas::setCaption(symbol);
    setBackColor(symbol.isEmpty() ? emptyColor : colors::yellow);
    setCursor(symbol.isEmpty() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    refresh();
}

void OperatorMark::paintBackground(QPainter& painter, const QRect& area) const {
    // Without an operator the mark is a dot, 3 across, in the middle of its area.
    if (symbol_.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(backColor());
        painter.drawEllipse(QRectF(area).center(), emptyDotRadius, emptyDotRadius);
        return;
    }
    theme::drawPlate(painter, area, theme::calmed({colors::display, backColor()}).fore, {});
    QFont font = theme::fixedFont(theme::largePoints);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(colors::display);
    painter.drawText(area, Qt::AlignCenter, symbol_);
}

void OperatorMark::offerOperators() {
    if (symbol_.isEmpty())
        return;
    Menu menu;
    for (const auto& [prompt, op] : replacements) {
        // Each action holds its own copy of the operator, since it runs after the loop has ended.
        const auto change = [this, op = op] { calculator_.changeOperator(level_, op); };
        // The operator that already waits can't be picked again; it is found by its symbol.
        menu.push_back(bar(prompt, change).disabledWhen([this, op = op] { return symbolOf(op) == symbol_; }));
    }
    showContextMenu(context(), menu);
}

void showChangeOperatorTip(Control& mark) {
    // The function holds the control by reference, so the tooltip must not outlive it.
    mark.setToolTip([&mark]() -> QString {
        if (mark.caption().isEmpty())
            return {};
        return "Click or Right-Click to change operator " + lib::quoted(mark.caption()) +
               "\nCalculations will occur from bottom to top and disregard oop rules if operator is changed.";
    });
}

} // namespace nb::calc
