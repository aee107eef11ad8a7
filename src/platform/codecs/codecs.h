#pragma once

#include "platform/codecs/sheet_cells.h"
#include "platform/core/module_file.h"

#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace nb {

/// A sheet to be written as a workbook with a line chart beside its cells.
struct ChartedSheet {
    SheetCells cells;
    /// In characters, one for each column.
    std::vector<int> widths;
    /// The columns that become lines; a first column of labels names their points.
    std::vector<int> lineColumns;
    QString chartTitle;
};

/// The number formats of cells that hold a date.
inline constexpr auto dateCellFormat = "mm/dd/yyyy";
inline constexpr auto dateTimeCellFormat = "mm/dd/yyyy hh:mm:ss";

/// Writers and readers of file formats that need outside libraries. They live in a module of their own,
/// loaded at the first such file, so that the program starts without those libraries. The module knows
/// only Qt, and the program's own types stay on the program's side.
class Codecs {
public:
    static constexpr ModuleFile module{"numbrava-codecs", "createCodecs", "writes GIF images and workbooks"};

    virtual ~Codecs() = default;

    /// The GIF file that shows an opaque image in its 256 most used colours, or nothing when it cannot
    /// be encoded.
    virtual QByteArray encodeGif(const QImage& image) const = 0;

    /// Writes an ".xlsx" file, and returns why it could not, or nothing.
    virtual QString writeChartedXlsx(const QString& path, const ChartedSheet& sheet) const = 0;
};

} // namespace nb
