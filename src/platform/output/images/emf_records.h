#pragma once

#include <QByteArray>
#include <QColor>
#include <QPolygonF>
#include <QRect>
#include <QSize>
#include <QString>

#include <initializer_list>
#include <vector>

namespace nb::output::emf {

/// The kinds of record that the writers use, by their numbers in the format.
enum RecordType {
    Header = 1,
    Polygon16Record = 86,
    Polyline16Record = 87,
    PolyPolygon16Record = 91,
    WindowExtent = 9,
    ViewportExtent = 11,
    EndOfFile = 14,
    MapMode = 17,
    BackgroundMode = 18,
    PolygonFillMode = 19,
    TextAlign = 22,
    TextColor = 24,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    StretchBitmap = 81,
    CreateFont = 82,
    TextOutWide = 84,
};

/// Little-endian 32-bit words, as every field of a record is stored.
QByteArray words(std::initializer_list<int> values);

/// A colour as the format stores it: red in the lowest byte.
int colorRef(const QColor& color);

/// A metafile being written: records in order, and the object handles that they use.
class Records {
public:
    void add(RecordType type, const QByteArray& parameters);

    /// A new handle for an object that a following record creates.
    int newHandle() { return ++handles_; }

    /// Shapes in logical units, which the file maps onto its size in pixels.
    void polygons(const std::vector<QPolygon>& shapes);
    void polyline(const QPolygon& line);
    /// One line of text from a reference point on its baseline, with each character's advance.
    void text(QPoint reference, const QString& text, const std::vector<int>& advances);

    /// The whole file, for a picture of that size in pixels.
    QByteArray file(QSize pixels) const;

private:
    QByteArray body_;
    int count_ = 0;
    int handles_ = 0;
};

} // namespace nb::output::emf
