#include "platform/output/printing/printing.h"

#include "platform/core/error.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/desktop/modules.h"
#include "platform/output/printing/preview_window.h"
#include "platform/printer/printer.h"
#include "platform/ui/long_work.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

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

    // A table of a million rows takes thousands of pages: the program shows that it is busy, and
    // Escape stops it between two pages.
    LongWork work;
    QPainter painter;
    if (!painter.begin(&device))
        throw failure;
    for (const int page : chosen) {
        work.check();
        if (page != chosen.front() && !device.newPage())
            throw failure;
        pages.paintInto(painter, QRectF(0, 0, device.width(), device.height()), page);
    }
    if (!painter.end())
        throw failure;
}

void printUnattended(Context& context, const PrintJob& job) {
    const QString path = pathInside(context.desktop.folders.reports(), job.name + ".pdf");
    // Written whole or not at all, also when the printing is stopped, and page by page into the file,
    // so that the pages of a large table are not all held at once.
    writeFileBy(path, [&](QIODevice& file) {
        QPdfWriter writer(&file);
        writer.setTitle(job.name);
        writer.setResolution(screenResolution);
        writer.setPageLayout(usualPaper(job));
        printOn(writer, job, path);
    });
}

void printThroughDialog(Context& context, const PrintJob& job) {
    // Loaded at the first print: the printing library costs every start time.
    static std::unique_ptr<Printer> printer;
    if (!printer)
        printer = loadModule<Printer>();
    const QPageLayout paper = usualPaper(job);
    const PrinterChoice choice{job.name, paper.orientation(),
                               context.desktop.folders.reports() + "/" + job.name + ".pdf", paper.pageSize(),
                               screenResolution};
    printer->choose(
        choice, [&context](QDialog& dialog) { return context.prompts.runModally(dialog); },
        [&job](QPagedPaintDevice& device, const QString& destination) { printOn(device, job, destination); });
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
