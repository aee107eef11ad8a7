#include "platform/output/printing/printing.h"

#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/output/printing/preview_window.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>

namespace nb::output {
namespace {

/// A font in points takes its size from the device, so a picture looks as it does in the preview only
/// at a screen's resolution. Nothing is lost by that: pages are drawn as outlines.
constexpr int screenResolution = 96;

QPageLayout usualPaper(const PrintJob& job) {
    const bool isMetric = QLocale::system().measurementSystem() == QLocale::MetricSystem;
    return {QPageSize(isMetric ? QPageSize::A4 : QPageSize::Letter),
            job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF()};
}

Pages layOut(const PrintJob& job, const QPageLayout& paper) {
    return job.layOut(paper.fullRect(QPageLayout::Point).size() * dotsPerPoint);
}

std::vector<int> chosenPages(const QPageRanges& ranges, int count) {
    std::vector<int> chosen;
    for (int page = 1; page <= count; ++page) {
        if (ranges.isEmpty() || ranges.contains(page))
            chosen.push_back(page);
    }
    if (chosen.empty())
        throw Error(QString("Nothing was printed: the last page is page %1.").arg(count));
    return chosen;
}

void printOn(QPagedPaintDevice& device, const PrintJob& job, const QString& destination) {
    const Pages pages = layOut(job, device.pageLayout());
    const std::vector<int> chosen = chosenPages(device.pageRanges(), pages.count);
    const Error failure(QString("Cannot print to %1.").arg(destination), destination);

    QPainter painter;
    if (!painter.begin(&device))
        throw failure;
    for (const int page : chosen) {
        if (page != chosen.front() && !device.newPage())
            throw failure;
        pages.paintInto(painter, QRectF(0, 0, device.width(), device.height()), page);
    }
    if (!painter.end())
        throw failure;
}

void printUnattended(Context& context, const PrintJob& job) {
    const QString path = pathInside(context.desktop.folders.reports(), job.name + ".pdf");
    QPdfWriter writer(path);
    writer.setTitle(job.name);
    writer.setResolution(screenResolution);
    writer.setPageLayout(usualPaper(job));
    printOn(writer, job, path);
}

void printThroughDialog(Context& context, const PrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job.name);
    printer.setFullPage(true);
    printer.setPageOrientation(usualPaper(job).orientation());
    const bool hasNoPrinter = printer.outputFormat() == QPrinter::PdfFormat;
    if (hasNoPrinter) {
        const QString folder = context.desktop.folders.reports();
        // A folder that cannot be made is no failure yet: the user may choose another.
        QDir().mkpath(folder);
        printer.setOutputFileName(folder + "/" + job.name + ".pdf");
        printer.setPageSize(usualPaper(job).pageSize());
    }

    QPrintDialog dialog(&printer);
    dialog.setWindowTitle("Tabrinth Print");
    if (!context.prompts.runModally(dialog))
        return;
    printer.setResolution(screenResolution);
    const QString file = printer.outputFileName();
    printOn(printer, job, file.isEmpty() ? printer.printerName() : file);
}

} // namespace

void previewAndPrint(Context& context, const PrintJob& job) {
    Window& preview = context.windows.create<PreviewWindow>(layOut(job, usualPaper(job)), job.text);
    if (preview.runModal().flag())
        print(context, job);
}

void print(Context& context, const PrintJob& job) {
    if (context.prompts.standIn())
        printUnattended(context, job);
    else
        printThroughDialog(context, job);
}

} // namespace nb::output
