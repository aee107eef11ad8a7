#pragma once

#include <QFont>
#include <QIcon>

class QColor;
class QPainter;
class QRect;
class QWidget;

/// The one look of the program.
namespace nb::theme {

constexpr int margin = 12;
constexpr int spacing = 8;
constexpr int lineSpacing = 6;
constexpr int keySpacing = 4;
constexpr int cardPadding = 8;
constexpr int cornerRadius = 5;
constexpr int cardRadius = 8;
/// The height of keys, boxes and lists.
constexpr int controlHeight = 26;
/// The height of compact keys.
constexpr int compactHeight = 22;

constexpr double smallPoints = 8.25;
constexpr double textPoints = 9.75;
constexpr double largePoints = 12.75;
/// Large figures, as on a display, in `figureFont`.
constexpr double displayPoints = 18;

/// Gives the application its style, palette and font. Calling it again does nothing.
void apply();
/// The font of all controls.
QFont font(double points = textPoints);
/// For numbers: all its digits have one width.
QFont figureFont(double points = textPoints);
/// The width of a box with room for so many digits of its font.
int widthForDigits(const QWidget& box, int digits);
/// The width of so many digits in a box's font, without the room around them.
int digitsWidth(const QWidget& box, int digits);
/// For texts that are laid out in columns of characters.
QFont fixedFont(double points = textPoints);
/// The icon of an image file, read once: keys that show the same icon share it, and its drawings.
QIcon icon(const QString& resource);

/// Draws the rounded plate that keys, boxes and cards are made of. `border` may be invalid.
void drawPlate(QPainter& painter, const QRect& area, const QColor& fill, const QColor& border,
               double radius = cornerRadius);
/// Draws a small arrowhead in the middle of `area`.
void drawChevron(QPainter& painter, const QRect& area, Qt::ArrowType direction, const QColor& color);

} // namespace nb::theme
