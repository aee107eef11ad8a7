/*
 * Shows the text of another edit box in a window of its own that stays on top, with type that
 * grows with the window. Text comes from the source box at construction and on request, and
 * changes made here go back to it. The source is held by reference, so it must outlive the window.
 */
#include "math/matrix/magnify_window.h"

#include "platform/ui/layouts.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>

namespace nb::math {

MagnifyWindow::MagnifyWindow(Context& context, EditBox& source, const QString& caption, int rows, int columns,
                             bool editable)
    : Window(context, caption), source_(source) {
    setName("MAGNIFYMATRIX");
    setAlwaysOnTop(true);
    addValue("nscalefactor", 1.0);
    text_.setReadOnly(!editable);
    Column{Grow{text_}}.attachTo(*this);
    // The window measures and grows in the type of its box.
    setFontSize(text_.widget()->font().pointSizeF());
    int width = 20 + 70 * columns;
    const QFontMetrics metrics(text_.widget()->font());
    int widest = 0;
    for (const QString& line : source.text().split(QRegularExpression("\r\n|\r|\n")))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    if (widest > width - 90)
        width = widest + 160;
    resize(width, 10 + 18 * rows);
    takeText();
    // Connected after the first fill, so that fill is not sent back to the source.
    text_.onChange([this] { source_.setText(text_.text()); });
    addProperty("oEbox", [this]() -> EditBox& { return source_; });
    addProperty("nbegwidth", [this] { return openingSize_.width(); });
    addProperty("nbegheight", [this] { return openingSize_.height(); });
    addProperty("nbegarea", [this] { return openingSize_.width() * openingSize_.height(); });
    onResize([this] { scaleFont(); });
    onOpen([this] { openingSize_ = bounds().size(); });
}

void MagnifyWindow::takeText() {
    text_.setText(source_.text());
}

void MagnifyWindow::scaleFont() {
    constexpr double smallest = 8;
    constexpr double growth = 14;
    // The opening size is empty until the window opens, and the divisions below need both sides
    // above zero.
    if (openingSize_.isEmpty())
        return;
    const QSize now = bounds().size();
    const bool larger = now.width() * now.height() > openingSize_.width() * openingSize_.height();
    const double ratio =
        (double(now.height()) / openingSize_.height() + double(now.width()) / openingSize_.width()) / 2;
    // At 1.5 times both opening sides the size is 8 + floor(14 * 0.5) = 15. A larger area implies
    // a ratio above 1, so the result never falls below 8.
    const double points = larger ? smallest + std::floor(growth * (ratio - 1)) : smallest;
    text_.setFontSize(points);
    setFontSize(points);
    setMember("nscalefactor",
              double(now.width() * now.height()) / (openingSize_.width() * openingSize_.height()));
}

} // namespace nb::math
