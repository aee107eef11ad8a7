#pragma once

#include "platform/output/printing/pages.h"
#include "platform/output/reports/content.h"
#include "platform/ui/theme/colors.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QStringList>

#include <map>

/// The look of reports, on paper and in HTML. Lengths are in dots.
namespace nb::output::style {

inline constexpr QColor ink = colors::text;
inline constexpr QColor quietInk = colors::quietText;
inline constexpr QColor redInk{200, 30, 30};
inline constexpr QColor accent{30, 64, 140};
inline constexpr QColor headFill{228, 235, 247};
inline constexpr QColor shade{246, 248, 251};
inline constexpr QColor highlight{255, 244, 199};
inline constexpr QColor rule = colors::outline;

inline constexpr double cellPadding = 6 * dotsPerPoint;
inline constexpr double sectionGap = 14 * dotsPerPoint;
inline constexpr double thinLine = 0.5 * dotsPerPoint;
inline constexpr double thickLine = 1.25 * dotsPerPoint;

/// A font at its size on paper, with its measures.
struct Type {
    Type(const QFont& family, double points, QFont::Weight weight = QFont::Normal);

    double widthOf(const QString& text) const { return metrics.horizontalAdvance(text); }
    /// The lines of a text in that width, broken between words where that can be done.
    QStringList wrap(const QString& text, double width) const;

    QFont font;
    QFontMetricsF metrics;
    double lineHeight;
};

/// How one kind of row is set.
struct RowStyle {
    Type words;
    Type figures;
    QColor color;
    /// The room above and below its text.
    double above;
    double below;
    /// Whether it must not be the last thing on a page.
    bool keepsWithNext = false;
};

/// The types and row styles of one report.
class Sheet {
public:
    explicit Sheet(const Content& content);

    const RowStyle& of(RowKind kind) const { return rows_.at(kind); }

    const Type title;
    const Type subtitle;
    const Type caption;
    const Type fact;

private:
    std::map<RowKind, RowStyle> rows_;
};

} // namespace nb::output::style
