/*
 * Shows a range of the calculator's levels, one Line for each, on a painted plate. The constructor
 * makes the lines, puts them in a grid and has them refreshed at each change that the calculator
 * reports. Line::show() copies the level's text, colours, bracket and waiting operator from the
 * calculator's state into the controls, and then fits the font to the box. The lines keep no
 * values of their own, so a refresh needs no knowledge of what changed.
 */
#include "calc/window/levels/level_display.h"

#include "calc/engine/calculator.h"
#include "calc/window/levels/operator_mark.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/text_box.h"
#include "platform/ui/layouts.h"
#include "platform/ui/theme/colors.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window.h"

#include <QFontMetrics>
#include <QPainter>

namespace nb::calc {
namespace {

constexpr double figurePoints = theme::displayPoints;
constexpr double smallestFigurePoints = 7;
constexpr int lineHeight = 36;
constexpr int narrowestText = 290;
constexpr int markWidth = 12;
constexpr QColor activeLineColor{39, 47, 62};
constexpr QColor levelNumberColor{126, 137, 156};

class Plate : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        theme::drawPlate(painter, rect(), colors::display, {}, theme::cardRadius);
    }
};

/// The markers are Label5 to Label9 on the main window, and Label1 to Label4 on the other.
QString bracketMarkName(int level) {
    // Level 1 gives "Label5", and the first level beyond the main window gives "Label1", as the
    // count starts anew there. On the main window the names below "Label5" are those that
    // showOperator() uses for the operators.
    const int number = level > Levels::onMainWindow ? level - Levels::onMainWindow : level + 4;
    return QString("Label%1").arg(number);
}

} // namespace

class LevelDisplay::Line {
public:
    Line(Container& window, Calculator& calculator, int level)
        : calculator_(calculator),
          level_(level),
          number_(window, QString("LevelNumber%1").arg(level), QString::number(level)),
          bracket_(window, bracketMarkName(level)),
          text_(window, QString("Text%1").arg(level)) {
        // Level 1 has no level before it and so no operator. The mark on any other line belongs to
        // the level below, hence level - 1.
        if (level > 1)
            operator_.emplace(window, calculator, level - 1);
        number_.setQuiet();
        number_.setFixedWidth(markWidth);
        number_.setAlignment(Qt::AlignHCenter);
        // The display's own figures, which cost no font more than the numbers beside them.
        bracket_.widget()->setFont(theme::figureFont(figurePoints));
        bracket_.setFixedWidth(markWidth);
        bracket_.setToning([](const theme::Tones& set) {
            return theme::calmed({colors::display, set.fore});
        });
        bracket_.setForeColor(colors::yellow);

        text_.setTag("c");
        text_.setDisplayLook(colors::yellow, figurePoints);
        text_.widget()->setAccessibleName(QString("Level %1").arg(level));
        // With this policy Qt leaves the context menu to the parent widget, so the box does not
        // open an editing menu of its own.
        text_.widget()->setContextMenuPolicy(Qt::NoContextMenu);
        text_.widget()->setFixedHeight(lineHeight);
        text_.widget()->setMinimumWidth(narrowestText);
        // Ignored makes the layout disregard the box's preferred width, which leaves the minimum
        // above as its lower limit.
        text_.widget()->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        // Fits the figures again when the width changes; a change of text alone causes no resize,
        // so show() calls fitFigures() itself.
        text_.onResize([this] { fitFigures(); });
    }

    void addTo(Grid& grid) {
        // The empty item on level 1 fills the operator's column, so that bracket and text line up
        // with the other rows.
        grid.addRow({number_, operator_ ? LayoutItem(*operator_) : LayoutItem(), bracket_, Grow{text_}});
    }

    void show() {
        const CalculatorState& state = calculator_.state();
        const DisplayLine& line = state.levels.at(level_).display;
        const bool isActive = calculator_.level() == level_;
        text_.setText(line.text);
        text_.setColors(isActive ? activeLineColor : colors::display,
                        line.isError ? colors::red : colors::yellow);
        // Must follow setText(), because it measures the text that the box holds.
        fitFigures();
        number_.setForeColor(isActive ? colors::white : levelNumberColor);
        // Several open brackets at one level still show as a single "(".
        bracket_.setCaption(state.operators.openBracketsAt(level_) > 0 ? "(" : "");
        if (operator_) {
            const std::optional<Operator> waiting = state.operators.after(level_ - 1);
            operator_->setCaption(waiting ? symbolOf(*waiting) : QString());
        }
    }

private:
    /// A long number is set smaller, because one that is cut off would be read as another.
    void fitFigures() {
        QWidget& box = *text_.widget();
        // Until the layout has given the box its width, the resize that does will fit the figures.
        if (box.testAttribute(Qt::WA_PendingResizeEvent))
            return;
        // Leaves a margin free at each side of the figures.
        const int room = box.width() - 2 * theme::margin;
        // Measures at the full size, not with the box's present font, so an earlier reduction has
        // no effect and a shorter number gets its full size back.
        const int needed = figures_.horizontalAdvance(text_.text());
        // If 350 pixels are needed and 280 are free, the size becomes 280 / 350 = 0.8 of the full
        // one, rounded down to a whole point. The next line stops at smallestFigurePoints, so an
        // extremely long text can still be wider than the box.
        const double points = needed > room ? std::floor(figurePoints * room / needed) : figurePoints;
        box.setFont(theme::figureFont(std::max(points, smallestFigurePoints)));
    }

    Calculator& calculator_;
    int level_;
    Label number_;
    Label bracket_;
    TextBox text_;
    std::optional<OperatorMark> operator_;
    const QFontMetrics figures_{theme::figureFont(figurePoints)};
};

LevelDisplay::LevelDisplay(Container& window, Calculator& calculator, Range range)
    : Container(window, "LevelDisplay", new Plate) {
    const int lowest = range == Range::Main ? 1 : Levels::onMainWindow + 1;
    const int highest = range == Range::Main ? Levels::onMainWindow : Levels::highest;
    Grid grid;
    // Counts down because rows are added from the top, which leaves the lowest level at the
    // bottom. The controls are made on the window, not on this container, so the window finds them
    // by names such as "Text1".
    for (int level = highest; level >= lowest; --level)
        lines_.emplace_back(std::make_unique<Line>(window, calculator, level))->addTo(grid);
    grid.attachTo(*this, theme::cardPadding);

    const auto show = [this] {
        for (const auto& line : lines_)
            line->show();
    };
    // The handler uses this object while the window keeps the connection, so the display must live
    // as long as that connection does.
    window.window().keep(calculator.changed.connect(show));
    // Fills the lines at once, without waiting for the calculator's next change.
    show();
}

// Defined here, where Line is complete, because destroying the unique_ptrs needs its full
// definition.
LevelDisplay::~LevelDisplay() = default;

} // namespace nb::calc
