#pragma once

#include <QImage>
#include <QString>

namespace nb::output {

/// Writes an image as the kind of file that the path's extension names: jpg, jpeg, png, gif or emf.
/// Only PNG keeps transparency; the others show the image on white. Any other extension is an Error.
void saveImage(const QImage& image, const QString& path);

} // namespace nb::output
