/*
 * Takes a report from table records to printed page: compose joins a layout with records, typeset
 * breaks the result into pages, and toPlainText, toHtml and toPages turn it into output. The tests
 * share one table in a temporary store and one layout over it, and change both before they
 * compose, since contentOf lists the records at the moment it is called. Two kinds of limit are
 * checked besides the contents: Escape must break off long work, and the heap must stay small
 * however many records are printed.
 */
#include "platform/core/error.h"
#include "platform/output/reports/content.h"
#include "platform/output/reports/html.h"
#include "platform/output/reports/typesetter.h"
#include "platform/tables/store.h"
#include "support/pdf_text.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>

namespace nb::output {
namespace {

// US Letter is 8.5 by 11 inches, so at 72 points an inch it is 612 by 792 points, scaled here to
// the typesetter's dots.
constexpr QSizeF letter{612 * dotsPerPoint, 792 * dotsPerPoint};

class Report : public testing::Test {
protected:
    // The fixed moment makes the printed date predictable: pages show it as "03/01/2024 10:00:00
    // AM". The list of records ends with this method, while the content it returns is walked
    // later.
    Content contentOf(const Layout& layout) {
        std::vector<Record> records;
        for (const Record record : table)
            records.push_back(record);
        return compose(layout, records, QDateTime({2024, 3, 1}, {10, 0}));
    }

    // Walking the rows into a vector lets a test pick one by its index.
    std::vector<ReportRow> rowsOf(const Layout& layout) {
        std::vector<ReportRow> rows;
        contentOf(layout).rows.forEach([&rows](const ReportRow& row) { rows.push_back(row); });
        return rows;
    }

    // Keeps the order in which the page holds its texts. The page break test compares against that
    // order.
    static QStringList textsOf(const SetPage& page) {
        QStringList texts;
        for (const SetPage::Text& text : page.texts)
            texts += text.text;
        return texts;
    }

    // Members are destroyed from last to first, so the store goes before the folder that holds its
    // files is removed.
    QTemporaryDir folder;
    Store store{folder.path()};
    Table& table =
        store.create("Costs", {{"item"}, {"amount", FieldKind::Number}, {"note", FieldKind::Memo}});
    // The picture gives two decimals and a thousands comma, so 1200.5 prints as "1,200.50".
    // Total::Sum is what asks for the subtotals and the total.
    Layout costs{.name = "Costs",
                 .title = "Costs",
                 .columns = {{"Item", "item"}, {"Amount", "amount", "9,999.99", Total::Sum}},
                 .note = "note"};
};

// The sums are 1200.5 + 4 = 1204.50 for Ink, -0.25 for Pen and 1204.25 for both. The line break
// that ends the note "Blue" must not print as a blank line, and a record without a note adds no
// line.
TEST_F(Report, TotalsEachGroupAndTheWhole) {
    table.appendValues({"Ink", 1200.5, "Blue\r\n"});
    table.appendValues({"Ink", 4});
    table.appendValues({"Pen", -0.25});
    costs.group = "item";
    costs.facts = {{"Buyer", "Ann"}};
    EXPECT_EQ(toPlainText(contentOf(costs)).toStdString(),
              "Costs\nBuyer | Ann\nItem | Amount\n"
              "Ink\nInk | 1,200.50\nBlue\nInk | 4.00\nSubtotal | 1,204.50\n"
              "Pen\nPen | -0.25\nSubtotal | -0.25\n"
              "Total | 1,204.25");
}

// Even with no rows there must be a page 0, since that is where the message stands.
TEST_F(Report, SaysSoWhenThereAreNoRecords) {
    EXPECT_TRUE(
        textsOf(typeset(contentOf(costs), letter).page(0)).contains("There are no records to report."));
}

// With two decimals -0.001 shows as zero, so the colour has to follow the printed text and not the
// stored value.
TEST_F(Report, ReddensOnlyWhatShowsAsNegative) {
    table.appendValues({"Loss", -2});
    table.appendValues({"Rounds to zero", -0.001});
    EXPECT_FALSE(rowsOf(costs)[0].cells[1].isRed);
    costs.redNegatives = true;
    EXPECT_TRUE(rowsOf(costs)[0].cells[1].isRed);
    EXPECT_FALSE(rowsOf(costs)[1].cells[1].isRed);
}

TEST_F(Report, RepeatsTheHeadsAndLosesNoLineBetweenPages) {
    QStringList expected;
    for (int n = 0; n < 100; ++n) {
        // The "#" marks what must be printed exactly once. Heads, amounts, dates and page numbers
        // have none, so filtering by it later leaves just these lines.
        expected += QString("#%1").arg(n);
        table.appendValues({expected.last(), n});
    }
    QStringList longNote;
    for (int n = 0; n < 200; ++n)
        longNote += QString("#note %1").arg(n);
    // The note belongs to the last record, so its 200 lines must follow all 100 rows, which gives
    // the order expected + longNote.
    table.last().setValue("note", longNote.join('\n'));

    const SetReport report = typeset(contentOf(costs), letter);
    // At least five pages are needed for the loop below to see several page breaks.
    ASSERT_GT(report.pageCount(), 4);
    QStringList printed;
    for (int n = 0; n < report.pageCount(); ++n) {
        const QStringList texts = textsOf(report.page(n));
        EXPECT_TRUE(texts.contains("Amount"));
        EXPECT_TRUE(texts.contains("03/01/2024 10:00:00 AM"));
        // page(n) counts from 0, while the printed number counts from 1.
        EXPECT_TRUE(texts.contains(QString("Page %1 of %2").arg(n + 1).arg(report.pageCount())));
        printed += texts.filter("#");
    }
    EXPECT_EQ(printed, expected + longNote);
}

TEST_F(Report, KeepsLongTextsAndManyColumnsInsideTheMargins) {
    // The 200 letters W have no space to break at, and the amount has far more digits than its
    // picture.
    table.appendValues({QString("word ").repeated(80) + QString(200, 'W'), 123456789012.0});
    for (const int extraColumns : {0, 20}) {
        // The first pass leaves the two columns as they are. The second adds 20 copies of the
        // amount column, 22 in all.
        costs.columns.resize(2 + extraColumns, costs.columns[1]);
        const SetReport report = typeset(contentOf(costs), letter);
        // The report's own page may be larger than the paper, so the margin is scaled with it: a
        // page set twice as wide as letter has its right margin at twice the distance.
        const double right = printableArea(letter).right() * report.size.width() / letter.width();
        for (const SetPage::Text& text : report.page(0).texts) {
            EXPECT_LE(QFontMetricsF(text.font).horizontalAdvance(text.text), text.area.width() + 1);
            EXPECT_LE(text.area.right(), right + 1);
        }
    }
}

/// The text that a reader copies out of the printed file, as the pages lay it out.
QString extractedText(const Pages& pages, const QString& path) {
    {
        // The inner block ends the painter and then the writer, so the file is complete before its
        // text is read.
        QPdfWriter writer(path);
        writer.setResolution(96);
        QPainter painter(&writer);
        for (int page = 1; page <= pages.count; ++page) {
            // The writer starts with its first page open, so a new one is asked for only from page
            // 2 on.
            if (page > 1)
                writer.newPage();
            pages.paintInto(painter, QRectF(0, 0, writer.width(), writer.height()), page);
        }
    }
    return test::pdfText(path);
}

TEST_F(Report, TimesDatesAndAmountsCopyOutOfThePrintedFileAsTheyRead) {
    table.appendValues({"Ink", 1200.5});
    table.appendValues({"Pen", -0.25});
    // The expected total is 1200.5 - 0.25 = 1,200.25.
    const QString text =
        extractedText(toPages(typeset(contentOf(costs), letter)), folder.filePath("costs.pdf"));
    for (const char* printed : {"03/01/2024 10:00:00 AM", "1,200.50", "-0.25", "1,200.25", "Page 1 of 1"})
        EXPECT_TRUE(text.contains(printed)) << printed << " is not in:\n" << text.toStdString();
}

// A table of a million records takes seconds to report: Escape stops both reading it and setting it.
TEST_F(Report, EscapeStopsALongReport) {
    // Several times what the program waits before it looks after the user.
    constexpr int count = 600'000;
    QWidget desk;
    const auto pressEscape = [&desk] {
        // A posted event waits in the queue until the running work lets events through, so the key
        // is pressed before the call that it must stop. Qt owns and deletes the event once it is
        // posted.
        QCoreApplication::postEvent(&desk, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    };
    pressEscape();
    // One appended record is repeated 600,000 times, which makes the reading long without filling
    // a table.
    EXPECT_THROW(compose(costs, std::vector<Record>(count, table.append()), QDateTime()), Error);

    Content content = compose(costs, {}, QDateTime());
    // Ready-made rows put the long work in typeset alone. It needs a key press of its own, since a
    // posted event is delivered once.
    content.rows = ReportRows(std::vector<ReportRow>(count, ReportRow{RowKind::Values, {{"Ink"}, {"1.00"}}}));
    pressEscape();
    EXPECT_THROW(typeset(content, letter), Error);
    // The busy cursor must be gone even though both calls ended by throwing.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

/// The bytes that the program's heap holds now.
std::size_t heapInUse() {
    // Counts blocks handed out and not yet freed, so memory that was used and released in between
    // does not show. mallinfo2 belongs to glibc.
    return mallinfo2().uordblks;
}

// A report makes its rows as they are walked and keeps only where each page begins, so a table of any
// size is printed in little memory: some 15 bytes a record (its place in the list of records, and the
// start of its page), and one page.
TEST_F(Report, ALargeTableIsPrintedInLittleMemory) {
    const int records = qEnvironmentVariableIsSet("NUMBRAVA_REPORT_RECORDS")
                            ? qEnvironmentVariableIntValue("NUMBRAVA_REPORT_RECORDS")
                            : 200'000;
    table.resize(records);
    for (int number = 1; number <= records; ++number)
        table[number].setValues({QString("Ink %1").arg(number), number + 0.25, Value()});
    store.commit();
    // Taken after the commit, so that the cost of filling the table is not charged to the report.
    const std::size_t before = heapInUse();

    std::size_t most = 0;
    {
        const SetReport report = typeset(contentOf(costs), letter);
        most = heapInUse();
        // With 200,000 records this asks for more than 3,333 pages, which shows that the report
        // was not cut short.
        ASSERT_GT(report.pageCount(), records / 60);
        const QStringList last = textsOf(report.page(report.pageCount() - 1));
        EXPECT_TRUE(last.contains(QString("Ink %1").arg(records))) << last.join(" ").toStdString();
        for (int page = 0; page < report.pageCount(); page += 97) {
            // The page stays alive while the heap is measured, so its own size is counted. Looking
            // at one page in 97 keeps the test quick.
            const SetPage set = report.page(page);
            most = std::max(most, heapInUse());
        }
    }
    // The sizes are unsigned. Taking the smaller one away gives 0 when the heap has shrunk, where
    // a plain difference would wrap to a huge number.
    const double perRecord = double(most - std::min(most, before)) / records;
    std::printf("report memory: %.1f bytes a record over %d records\n", perRecord, records);
    EXPECT_LT(perRecord, 64);
}

TEST_F(Report, WritesNoMarkupOfTheDataIntoHtml) {
    // "%1" is what QString::arg replaces, so the data must come through with it untouched as well
    // as with its markup escaped.
    table.appendValues({"<script>%1", 1, "a & b"});
    costs.title = "<b>";
    const QString html = toHtml(contentOf(costs));
    EXPECT_TRUE(html.contains("&lt;script&gt;%1") && html.contains("a &amp; b"));
    EXPECT_FALSE(html.contains("<script>") || html.contains("<b>"));
}

} // namespace
} // namespace nb::output
