#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QPainter;

namespace nb::output {

/// Writes an image as the kind of file that the path's extension names: jpg, jpeg, png, gif or emf.
/// Only PNG keeps transparency; the others show the image on white. Any other extension is an Error.
void saveImage(const QImage& image, const QString& path);

/// Writes a drawing of that size in pixels as the kind of file that the path's extension names. An
/// emf keeps the drawing's shapes and texts; the others hold an image of `density` pixels to each pixel.
void saveDrawing(QSize pixels, double density, const std::function<void(QPainter&)>& paint,
                 const QString& path);

} // namespace nb::output
