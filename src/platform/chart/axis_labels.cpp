/*
 * Measures, spaces and thins the texts along the left or bottom edge of a plot. The constructor
 * fixes how each text wraps; `margins` then tells how far the labels reach beyond the plot, and
 * `addTo` places them on the final axis line. Both use the same offset from axis to label centre,
 * which includes the gap, so `keepClearOf` has to be called before them to have an effect.
 */
#include "platform/chart/axis_labels.h"

#include <algorithm>
#include <cmath>

namespace nb::chart {
namespace {

constexpr double gapToAxis = 5;
constexpr double greatestShare = 0.28;
constexpr double leastLyingWidth = 120;

/// Below this slope against its axis a label is centred on its place; above, it points at it.
constexpr double leastSlant = 0.15;

} // namespace

AxisLabels::AxisLabels(const QStringList& texts, const TextStyle& style, Qt::Edge edge, QSizeF room)
    : edge_(edge), gap_(gapToAxis) {
    QSizeF labelRoom = room * greatestShare;
    const bool lying = edge == Qt::BottomEdge && style.rotation % 180 == 0;
    // Level texts below the plot get at least 120 of width, but no more than half the room: 5
    // texts in 600 have slots of 100, so each may use 120. `addTo` skips labels where such widths
    // would collide.
    if (lying) {
        const double slot = room.width() / static_cast<double>(texts.size() + 1);
        labelRoom.setWidth(std::min(std::max(slot, leastLyingWidth), room.width() / 2));
    }
    for (const QString& text : texts)
        labels_.emplace_back(text, style, labelRoom, lying ? 2 : 1);
}

QMarginsF AxisLabels::margins(double inset) const {
    // What a label reaches beyond the two corners, and away from the axis.
    double before = 0;
    double after = 0;
    double away = 0;
    const bool below = edge_ == Qt::BottomEdge;
    // The shortest axis that gives each label `inset` on both sides: 3 labels with an inset of 20
    // need 120 and stand at 20, 60 and 100. A first label 70 wide then reaches 15 beyond the
    // corner.
    const double length = 2 * inset * static_cast<double>(labels_.size());
    double place = inset;
    for (const Label& label : labels_) {
        const QRectF reach = label.boundsAt(offsetOf(label));
        before = std::max(before, -(below ? reach.left() : reach.top()) - place);
        after = std::max(after, (below ? reach.right() : reach.bottom()) - (length - place));
        away = std::max(away, below ? reach.bottom() : -reach.left());
        place += 2 * inset;
    }
    return below ? QMarginsF(before, 0, after, away) : QMarginsF(away, before, 0, after);
}

void AxisLabels::keepClearOf(double distance) {
    gap_ = std::max(gap_, distance);
}

void AxisLabels::addTo(Scene& scene, QLineF span) const {
    const int count = static_cast<int>(labels_.size());
    // At least 1, so that a single label divides by no zero and stands at the start of the span.
    const double gaps = std::max(count - 1, 1);
    const double needed = leastDistance() * gaps / std::max(span.length(), 1.0);
    // Rounded up, as a fraction too little would let labels touch: 11 labels that need 60 each on
    // a span of 400 give 1.5, so every second one is drawn.
    const int stride = std::max(static_cast<int>(std::ceil(needed)), 1);
    for (int index = 0; index < count; index += stride)
        scene.add(labels_[index], span.pointAt(index / gaps) + offsetOf(labels_[index]));
}

/// From a label's place on the axis to its centre.
QPointF AxisLabels::offsetOf(const Label& label) const {
    // Half the text's length along its writing. Shifting a slanted label by it puts the end
    // nearest the axis, not the middle, at the label's place.
    const QPointF half = label.direction() * label.size().width() / 2;
    const bool slanted = isSlanted(label);
    if (edge_ == Qt::BottomEdge)
        return {slanted ? (half.y() > 0 ? half.x() : -half.x()) : 0, gap_ + label.extent().height() / 2};
    return {-gap_ - label.extent().width() / 2, slanted ? (half.x() > 0 ? -half.y() : half.y()) : 0};
}

bool AxisLabels::isSlanted(const Label& label) const {
    return std::abs(edge_ == Qt::BottomEdge ? label.direction().y() : label.direction().x()) > leastSlant;
}

/// Neighbours are clear of each other when they are either side by side or end to end.
double AxisLabels::leastDistance() const {
    const bool below = edge_ == Qt::BottomEdge;
    double distance = 0;
    for (const Label& label : labels_) {
        double needed = below ? label.extent().width() : label.extent().height();
        if (isSlanted(label)) {
            const double slope = std::abs(below ? label.direction().y() : label.direction().x());
            needed = std::min(needed, label.size().height() / slope);
        }
        distance = std::max(distance, needed);
    }
    return distance;
}

} // namespace nb::chart
