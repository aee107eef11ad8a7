#pragma once

#include "platform/core/module_file.h"

#include <QPageLayout>
#include <QString>

#include <functional>

class QDialog;
class QPagedPaintDevice;

namespace nb {

/// What the printer dialog starts with.
struct PrinterChoice {
    QString documentName;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    /// Offered when the machine has no printer: a PDF file of that name, on this paper.
    QString pdfPath;
    QPageSize pdfPaper;
    /// The resolution that the pages are drawn in, once the user has chosen.
    int resolution = 96;
};

/// The printers of the machine and their dialog. It lives in a module of its own, loaded at the first
/// print, so that the program starts without the printing library.
class Printer {
public:
    static constexpr ModuleFile module{"numbrava-printer", "createPrinter", "prints"};

    virtual ~Printer() = default;

    /// Lets the user choose a printer or a file through `runModally`, which returns false for a cancel,
    /// and then hands the device to `print` with the name of the printer or the file.
    virtual void choose(const PrinterChoice& choice, const std::function<bool(QDialog&)>& runModally,
                        const std::function<void(QPagedPaintDevice&, const QString& destination)>& print) = 0;
};

} // namespace nb
