/*
 * Shows the print dialog for a QPrinter and, once the user accepts, hands that printer to the
 * caller's drawing function. The printer lives only as long as choose() runs, so the drawing
 * function must not keep it.
 */
#include "platform/printer/printer.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>

namespace nb {
namespace {

class DialogPrinter : public Printer {
public:
    void choose(const PrinterChoice& choice, const std::function<bool(QDialog&)>& runModally,
                const std::function<void(QPagedPaintDevice&, const QString&)>& print) override {
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(choice.documentName);
        printer.setFullPage(true);
        printer.setPageOrientation(choice.orientation);
        // Qt falls back to PDF output when it finds no printer.
        const bool hasNoPrinter = printer.outputFormat() == QPrinter::PdfFormat;
        if (hasNoPrinter) {
            // A folder that cannot be made is no failure yet: the user may choose another.
            QDir().mkpath(QFileInfo(choice.pdfPath).path());
            printer.setOutputFileName(choice.pdfPath);
            printer.setPageSize(choice.pdfPaper);
        }

        QPrintDialog dialog(&printer);
        dialog.setWindowTitle("Numbrava Print");
        if (!runModally(dialog))
            return;
        // Set after the dialog, so that a choice made there does not replace it.
        printer.setResolution(choice.resolution);
        const QString file = printer.outputFileName();
        print(printer, file.isEmpty() ? printer.printerName() : file);
    }
};

} // namespace

// C linkage keeps the name unmangled, so that it matches the one in Printer::module. The caller
// owns the result.
extern "C" Q_DECL_EXPORT Printer* createPrinter() {
    return new DialogPrinter;
}

} // namespace nb
