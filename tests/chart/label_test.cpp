/*
 * Prints a time, an amount and a date as labels to a PDF, then extracts its text and looks for
 * each of them unbroken.
 */
#include "platform/chart/label.h"

#include "support/pdf_text.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nb::chart {
namespace {

TEST(ChartLabel, TimesAndAmountsCopyOutOfAPrintedChartAsTheyRead) {
    const QTemporaryDir folder;
    const QString path = folder.filePath("chart.pdf");
    const QStringList texts{"10:30", "1,200.50", "03/01/2024"};
    {
        // The inner block destroys the painter and then the writer, so the PDF is complete before
        // its text is read.
        QPdfWriter writer(path);
        writer.setResolution(96);
        QPainter painter(&writer);
        double top = 40;
        for (const QString& text : texts)
            Label(text, TextStyle{}, QSizeF(300, 40)).paint(painter, QPointF(200, top += 50));
    }
    const QString printed = test::pdfText(path);
    for (const QString& text : texts)
        EXPECT_TRUE(printed.contains(text)) << text.toStdString() << " is not in:\n" << printed.toStdString();
}

} // namespace
} // namespace nb::chart
