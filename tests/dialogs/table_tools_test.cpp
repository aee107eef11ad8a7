/*
 * Checks the table commands that scripts call for reports, spreadsheet exports, charts, text files
 * and browsing. The fixture builds one small table, selects it, stops the clock on a fixed day and
 * adds a report layout; tests then run script lines and look at the dialogs, files and opened
 * addresses that result. A modal window would wait for a user, so insideModalWindow is set
 * beforehand and acts while the window shows. TestProgram collects the dialog texts and gives the
 * queued answers.
 */
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/output/reports/reports.h"
#include "platform/output/workbooks/xls.h"
#include "platform/script/interpreter.h"
#include "platform/tables/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_registry.h"
#include "support/test_program.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace nb::dialogs {
namespace {

class TableTools : public testing::Test {
protected:
    TableTools() {
        // Gives nx 1 to 4 and ny 5, 2, 7, 2; the tests of scopes and minima rely on the repeated
        // 2.
        for (const double y : {5, 2, 7, 2})
            points.appendValues({points.count() + 1, y});
        context.store.select(&points);
        // This day ends up in the name of the HTML report.
        context.desktop.clock.stopAt(QDateTime({2024, 3, 1}, {10, 0}));
        output::addLayout(context, {.name = "Points", .title = "Points", .columns = {{"X", "nx"}}});
    }

    /// The lines below the title and the heads that the preview shows of a report.
    QString previewOf(const QString& report) {
        QString text;
        app.insideModalWindow = [&] { text = context.windows.top()->member("Text").text(); };
        app.run("DoThisReport('" + report + "')");
        return text.section('\n', 2).replace('\n', ' ');
    }

    QStringList filesIn(const QString& folder) const { return QDir(folder).entryList(QDir::Files); }
    // value() gives an empty text when no dialog has shown, where indexing would be out of range.
    QString lastDialog() const { return app.dialogs.value(app.dialogs.size() - 1); }

    test::TestProgram app;
    Context& context = app.context();
    const Folders& folders = context.desktop.folders;
    Table& points = context.store.create("Points", {{"nx", FieldKind::Number}, {"ny", FieldKind::Number}});
};

TEST_F(TableTools, AReportTakesTheRecordsOfItsScope) {
    // REST and next count from this record: next 2 takes records 2 and 3, and of these ny # 2
    // keeps 3. The reports run one after another, so the earlier ones must leave the current
    // record at 2.
    points.goTo(2);
    const std::pair<QString, QString> cases[] = {
        {"points", "1 2 3 4"},          {"Points for ny = 2", "2 4"},
        {"Points ny > 2", "1 3"},       {"Points RECORD 1 + 2", "3"},
        {"Points REST", "2 3 4"},       {"Points next 2 for ny # 2", "3"},
        {"Points ALL FOR nx < 2", "1"}, {"Points RECORD 9", "There are no records to report."},
    };
    for (const auto& [report, expected] : cases)
        EXPECT_EQ(previewOf(report), expected) << report.toStdString();
    EXPECT_THROW(previewOf("Points for ny ="), Error);
    EXPECT_THROW(previewOf("Unknown"), Error);
}

TEST_F(TableTools, PrintingFollowsThePreviewUnlessItIsCancelled) {
    app.insideModalWindow = [&] {
        EXPECT_EQ(context.windows.top()->caption(), "Report Preview");
        // The title is published for the time of the report and is gone afterwards.
        EXPECT_EQ(context.interpreter.get("ctitlex"), Value("Mine"));
        context.windows.top()->control<Key>("Cancel").click();
    };
    app.run("DoThisReport('Points', .F., .F., .F., .F., 'Mine')");
    EXPECT_TRUE(filesIn(folders.reports()).isEmpty());
    EXPECT_FALSE(context.interpreter.has("ctitlex"));

    app.insideModalWindow = [] { ADD_FAILURE() << "The first page alone needs no preview."; };
    app.run("DoThisReport('Points', .F., .T.)");
    EXPECT_TRUE(readFile(folders.reports() + "/Points.pdf").startsWith("%PDF"));
}

TEST_F(TableTools, AnHtmlReportIsNamedAfterItsLayoutAndTheDay) {
    points.resize(500);
    // A value in the last of 500 records shows whether the report goes beyond its first page.
    points.last().setValue("nx", 987654);
    // The condition does not enter the file name, where its slash would act as a folder separator.
    const QString path = folders.reports() + "/Points03_01_2024.html";
    app.run("DoThisReport('Points for nx/2 >= 0', .T.)");
    EXPECT_TRUE(readFile(path).contains("987654"));
    app.run("DoThisReport('Points', .T., .T.)");
    EXPECT_FALSE(readFile(path).contains("987654"));
}

TEST_F(TableTools, AFolderThatCannotBeMadeIsReported) {
    createFolder(folders.documents);
    // A plain file in the folder's place makes creating the folder fail. The report passes the
    // Error on to the caller, whereas the export shows it in a dialog.
    writeFile(folders.reports(), "in the way");
    writeFile(folders.spreadsheets(), "in the way");
    EXPECT_THROW(app.run("DoThisReport('Points', .T.)"), Error);
    app.run("SaveAndStartExcel('a', 'nx')");
    EXPECT_TRUE(lastDialog().startsWith("Problem Encountered|Cannot create"));
}

TEST_F(TableTools, AnExportAsksBeforeItReplacesAndOpensOnlyAChart) {
    const QString path = folders.spreadsheets() + "/my data.xls";
    app.run("SaveAndStartExcel('my data  ', 'ny')");
    EXPECT_EQ(lastDialog(), "Excel Data Save Successful|Saved to: \"" + path + "\"");
    EXPECT_EQ(context.desktop.opener.lastOpened(), "");

    // No answer is queued, so the old workbook with its one column stays; with "yes" it is
    // replaced.
    app.run("SaveAndStartExcel('my data', 'ny, nx', .T.)");
    EXPECT_EQ(output::readXls(path).headers, QStringList{"ny"});
    app.answers = {"yes"};
    app.run("SaveAndStartExcel('my data', 'ny, nx', .T.)");
    EXPECT_EQ(output::readXls(path).rows.at(2), (std::vector<Value>{7, 3}));
    EXPECT_EQ(context.desktop.opener.lastOpened(), path + "x");

    QFile::remove(path + "x");
    app.run("PlotFromExcel('" + path + "')");
    // An xlsx file is a zip archive, which keeps entry names uncompressed, so the chart can be
    // found in the raw bytes.
    EXPECT_TRUE(readFile(path + "x").contains("xl/charts/chart1.xml"));
    EXPECT_THROW(app.run("PlotFromExcel('missing.xls')"), Error);
}

TEST_F(TableTools, AWorkbookReadFromElsewhereIsChartedInTheSpreadsheetsFolder) {
    const QTemporaryDir elsewhere;
    const QByteArray workbook = output::toXls({{"ny"}, {{2}, {7}}});
    writeFile(elsewhere.filePath("outside.xls"), workbook);
    writeFile(folders.documents + "/above.xls", workbook);
    // The relative path counts from the spreadsheets folder, so ".." leads to the documents folder
    // above it.
    for (const QString& path : {elsewhere.filePath("outside.xls"), QString("../above.xls")}) {
        app.run("PlotFromExcel('" + path + "')");
        const QString charted = QFileInfo(path).completeBaseName() + ".xlsx";
        EXPECT_EQ(context.desktop.opener.lastOpened(), folders.spreadsheets() + "/" + charted);
        EXPECT_TRUE(readFile(folders.spreadsheets() + "/" + charted).contains("xl/charts/chart1.xml"));
    }
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files), QStringList{"outside.xls"});
    EXPECT_EQ(filesIn(folders.documents), QStringList{"above.xls"});
}

TEST_F(TableTools, ABadExportWritesNothing) {
    for (const QString arguments : {"'../x', 'nx'", "' ', 'nx'", "'x', 'nz'", "'x', 'nx;drop'"}) {
        app.dialogs.clear();
        app.run("SaveAndStartExcel(" + arguments + ")");
        EXPECT_TRUE(lastDialog().startsWith("Problem Encountered|")) << arguments.toStdString();
    }
    EXPECT_TRUE(filesIn(folders.spreadsheets()).isEmpty());
    // The name '../x' would have put its file here.
    EXPECT_TRUE(filesIn(folders.documents).isEmpty());
}

TEST_F(TableTools, TextFilesAreReadInWholeLines) {
    const QByteArray longLine(400, '7');
    writeFile(folders.working + "/data.txt", "1, 2, 3,\r\n\n" + longLine + "\r4,,");
    app.run("h = OpenFile(' data.txt ')");
    // CR LF, LF and CR each end a line, and an empty line counts. Blanks after commas go, and so
    // does one final comma: "4,," becomes "4,". Past the end a further read gives ##EOF again.
    for (const QString& line : QStringList{"1,2,3", "", longLine, "4,", "##EOF", "##EOF"})
        EXPECT_EQ(app.evaluate("cGetNextFileLine(h)").text(), line);
    EXPECT_EQ(app.evaluate("OpenFile('')"), Value(-1));
    EXPECT_EQ(app.evaluate("OpenFile('missing.txt')"), Value(-1));
}

TEST_F(TableTools, OnlyAnOpenTableCanBeSelected) {
    EXPECT_EQ(app.evaluate("CloseTable('points') AND ! SelectTable('points')"), Value(true));
    EXPECT_EQ(app.evaluate("OpenTable('points') AND SelectTable('points')"), Value(true));
    EXPECT_EQ(app.evaluate("OpenTable('a;b') OR BrowseInWindow('missing')"), Value(false));
    EXPECT_EQ(context.store.selected(), &points);
}

TEST_F(TableTools, BrowsingPicksTheRecordLeftCurrent) {
    app.insideModalWindow = [&] {
        // Moves to record 3, where ny is 7; the answer comes as text.
        callMethod(*context.windows.top()->member("Grid1").object(), "ActivateCell", {3, 1});
    };
    EXPECT_EQ(app.evaluate("cGetExpression('ny')"), Value("7"));
}

TEST_F(TableTools, ALongTableNameLeavesTheBrowseWindowItsWidth) {
    const auto widthBrowsing = [&](const QString& name) {
        context.store.copy(points, name);
        int width = 0;
        app.insideModalWindow = [&] { width = context.windows.top()->widget()->width(); };
        EXPECT_EQ(app.evaluate("BrowseInWindow('" + name + "')"), Value(true));
        return width;
    };
    const int usual = widthBrowsing("Short");
    EXPECT_EQ(widthBrowsing("Long" + QString(120, u'W')), usual);
}

TEST_F(TableTools, TheLastOfEqualMinimaWinsAndRoundingIgnoresCommas) {
    context.store.copy(points, "MathTable");
    // Records 2 and 4 both hold the lowest ny, 2.
    EXPECT_EQ(app.evaluate("GetMinMathTable(.F.)"), Value(4));
    EXPECT_EQ(app.evaluate("GetMinMathTable(.T.)"), Value(1));

    points.first().setValue("nx", 1234.567);
    app.run("ReformatMathTable(.T., 2, 'Points', '', '', 'nx', 'ny')");
    // Rounded to 2 places; a text with a thousands comma, read up to the comma, would have given
    // 1.
    EXPECT_EQ(points.first().value("ny"), Value(1234.57));
}

TEST_F(TableTools, TheFilteredNameFollowsTheSearchWindow) {
    // Plays the search window, which the commands find by its published name oSrchForm and whose
    // check box they read.
    Window& search = context.windows.createAs<Window>({}, "Search");
    int clicks = 0;
    search.add<CheckBox>("lSetFilter", "Filter", true).onClick([&clicks] { ++clicks; });
    search.show();
    search.publishAs("oSrchForm");
    // With the filter set, one name gives FilteredMathTable and two give the second; both answers
    // are joined here.
    EXPECT_EQ(app.evaluate("cGetFilteredName('a') + cGetFilteredName('a', 'b')"),
              Value("FilteredMathTableb"));
    app.run("UncheckSearchFilter()\nUncheckSearchFilter()");
    // The second call finds the box already clear and must not click again.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(app.evaluate("cGetFilteredName('a', 'b')"), Value("a"));
    app.run("CheckSrchOpen()");
    EXPECT_FALSE(context.windows.isOpen("oSrchForm"));
}

} // namespace
} // namespace nb::dialogs
