/*
 * Times the drawing of a whole chart of sine waves against stroking the same waves as plain
 * polylines. One loop fills both the chart's data and the polylines, and two lambdas then paint
 * them onto one shared image, so that the ratio shows what the chart costs beyond its lines.
 */
#include "platform/chart/drawing.h"
#include "platform/chart/paints.h"
#include "ratio.h"

#include <QPainter>

#include <cmath>

using namespace nb::bench;
using namespace nb::chart;

RATIO_BENCHMARK(Lines) {
    constexpr int rows = 1000;
    constexpr QSize size{1400, 800};
    const Look look{.title{"Ten waves"}};

    Data data;
    std::vector<QPolygonF> lines;
    for (int series = 0; series < seriesColorCount; ++series) {
        data.series.push_back({QString("Wave %1").arg(series), {}});
        lines.emplace_back();
        for (int row = 0; row < rows; ++row) {
            // Each series swings faster than the last: at row 999 the first takes sin(9.99) and a
            // tenth sin(99.9), nearly sixteen full waves.
            const double value = std::sin(row * (series + 1) / 100.0);
            data.series.back().values.push_back(value);
            // The size of the chart's own plot, so that both sides cover as many pixels.
            lines.back().append(QPointF(50 + row * 1.24, 420 - value * 360));
        }
    }

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    const auto drawChart = [&] {
        QPainter painter(&image);
        Drawing(data, look, size).paint(painter);
    };
    const auto drawBare = [&] {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        for (int series = 0; series < seriesColorCount; ++series) {
            painter.setPen(linePen(shapeColor(look, series, seriesColorCount), 2.25));
            painter.drawPolyline(lines[series]);
        }
    };
    reportRatio("a chart of ten 1,000-point lines against the bare lines", 2, Timed{drawChart},
                Timed{drawBare});
}
