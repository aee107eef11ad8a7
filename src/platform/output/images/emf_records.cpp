/*
 * Builds an enhanced metafile in memory. The drawing methods turn their arguments into the
 * parameters of a record and hand them to `add`, which puts type and size in front and appends the
 * result to one growing body. `file` comes last: its header needs the final size of the body and
 * the final counts of records and handles.
 */
#include "platform/output/images/emf_records.h"

#include <QtEndian>

#include <algorithm>

namespace nb::output::emf {
namespace {

constexpr int headerSize = 88;
constexpr int signature = 0x464d4520; // " EMF"
constexpr int version = 0x10000;
constexpr int paletteOffset = 16;
constexpr int endSize = 20;

// The screen that the picture is taken to be made for has 96 pixels to the inch.
constexpr QSize screenPixels{1920, 1440};
constexpr QSize screenMillimeters{508, 381};

QByteArray boundsOf(QRect rect) {
    // QRect's right and bottom are the last pixels inside, as the format wants its bounds: a size
    // of 100 by 50 gives 0, 0, 99, 49.
    return words({rect.left(), rect.top(), rect.right(), rect.bottom()});
}

QByteArray boundsOf(QSize size) {
    return boundsOf(QRect(QPoint(), size));
}

QRect boundsOf(const std::vector<QPolygon>& shapes) {
    QRect bounds;
    for (const QPolygon& shape : shapes)
        bounds |= shape.boundingRect();
    return bounds;
}

QByteArray shorts(const QPolygon& points) {
    QByteArray bytes;
    for (const QPoint& point : points) {
        for (const int coordinate : {point.x(), point.y()}) {
            // A plain cast would wrap: 40000 would become -25536 and throw the point to the other
            // side.
            const qint16 stored = qToLittleEndian(static_cast<qint16>(std::clamp(coordinate, -32768, 32767)));
            bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
        }
    }
    return bytes.leftJustified((bytes.size() + 3) / 4 * 4, '\0');
}

} // namespace

QByteArray words(std::initializer_list<int> values) {
    QByteArray bytes;
    for (const qint32 value : values) {
        const qint32 stored = qToLittleEndian(value);
        bytes.append(reinterpret_cast<const char*>(&stored), sizeof stored);
    }
    return bytes;
}

int colorRef(const QColor& color) {
    // Alpha is dropped. Red 0x11, green 0x22 and blue 0x33 give 0x332211.
    return color.red() | color.green() << 8 | color.blue() << 16;
}

void Records::add(RecordType type, const QByteArray& parameters) {
    // The stored size includes the type and size words, hence the 8. Readers step from record to
    // record by it, so `parameters` must fill whole 32-bit words.
    body_ += words({type, static_cast<int>(parameters.size()) + 8}) + parameters;
    ++count_;
}

void Records::polygons(const std::vector<QPolygon>& shapes) {
    if (shapes.size() == 1) {
        add(Polygon16Record,
            boundsOf(boundsOf(shapes)) + words({static_cast<int>(shapes[0].size())}) + shorts(shapes[0]));
        return;
    }
    // A triangle and a square are stored as 2 shapes, 7 points, the counts 3 and 4, then all
    // points in a row. Shapes in one record are filled together, so an inner one can cut a hole.
    QByteArray counts;
    QPolygon points;
    for (const QPolygon& shape : shapes) {
        counts += words({static_cast<int>(shape.size())});
        points += shape;
    }
    add(PolyPolygon16Record, boundsOf(boundsOf(shapes)) +
                                 words({static_cast<int>(shapes.size()), static_cast<int>(points.size())}) +
                                 counts + shorts(points));
}

void Records::polyline(const QPolygon& line) {
    add(Polyline16Record,
        boundsOf(line.boundingRect()) + words({static_cast<int>(line.size())}) + shorts(line));
}

// Needs one advance for each UTF-16 unit of the text; the number is not checked here.
void Records::text(QPoint reference, const QString& text, const std::vector<int>& advances) {
    constexpr int compatibleMode = 1;
    constexpr int fixedPart = 76; // Everything before the characters, the record's type and size included.
    const int length = static_cast<int>(text.size());
    QByteArray characters(reinterpret_cast<const char*>(text.utf16()), length * 2);
    characters = characters.leftJustified((characters.size() + 3) / 4 * 4, '\0');

    QByteArray record = boundsOf(QRect(reference, QSize(1, 1))) + words({compatibleMode});
    const float scale = 1;
    record.append(reinterpret_cast<const char*>(&scale), sizeof scale);
    record.append(reinterpret_cast<const char*>(&scale), sizeof scale);
    // Offsets count from the start of the record: "abc" takes 6 bytes, padded to 8, so its
    // advances begin at 76 + 8 = 84.
    record += words({reference.x(), reference.y(), length, fixedPart, 0, 0, 0, -1, -1,
                     fixedPart + static_cast<int>(characters.size())});
    record += characters;
    for (const int advance : advances)
        record += words({advance});
    add(TextOutWide, record);
}

QByteArray Records::file(QSize pixels) const {
    const QByteArray end = words({EndOfFile, endSize, 0, paletteOffset, endSize});
    const int size = headerSize + static_cast<int>(body_.size() + end.size());
    // In hundredths of a millimetre: 96 pixels become 2540, which is one inch.
    const QSize frame = pixels * (100.0 * screenMillimeters.width() / screenPixels.width());
    QByteArray header = words({Header, headerSize}) + boundsOf(pixels) + boundsOf(frame);
    // The 2 stands for the header and the end record, which do not pass through `add`.
    header += words({signature, version, size, count_ + 2});
    header += words({handles_ + 1, 0, 0, 0}); // The reserved handle and ours; no description or palette.
    header += words({screenPixels.width(), screenPixels.height()});
    header += words({screenMillimeters.width(), screenMillimeters.height()});
    return header + body_ + end;
}

} // namespace nb::output::emf
