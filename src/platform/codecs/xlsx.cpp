/*
 * Writes a workbook with one sheet of cells and, if any columns are named for it, a line chart to
 * their right. The library builds everything in memory and writes the file when the workbook is
 * closed. Pages, formats and charts belong to the workbook, so nothing here frees them one by one
 * and none may be used after the close.
 */
#include "platform/codecs/codec_functions.h"

#include <QFile>

#include <xlsxwriter.h>

namespace nb::codecs {
namespace {

constexpr auto sheetName = "Sheet1";
constexpr double chartScale = 1.5;

// The cell formats shared by the whole sheet. The pointers are borrowed from the workbook, so this
// object may go away before the workbook is closed.
struct Formats {
    explicit Formats(lxw_workbook* book)
        : header(workbook_add_format(book)),
          date(workbook_add_format(book)),
          dateTime(workbook_add_format(book)) {
        format_set_bold(header);
        format_set_num_format(date, dateCellFormat);
        format_set_num_format(dateTime, dateTimeCellFormat);
    }

    lxw_format* header;
    lxw_format* date;
    lxw_format* dateTime;
};

// Dates and flags are taken from the cell's number, not from its text: a date is a serial day that
// only its format makes look like one, and a flag is true for anything but 0. Empty cells write
// nothing.
lxw_error writeCell(lxw_worksheet* page, int row, int column, const SheetCell& cell, const Formats& formats) {
    switch (cell.kind) {
    case SheetCell::Kind::Number: return worksheet_write_number(page, row, column, cell.number, nullptr);
    case SheetCell::Kind::Date: return worksheet_write_number(page, row, column, cell.number, formats.date);
    case SheetCell::Kind::DateTime:
        return worksheet_write_number(page, row, column, cell.number, formats.dateTime);
    case SheetCell::Kind::Flag: return worksheet_write_boolean(page, row, column, cell.number != 0, nullptr);
    case SheetCell::Kind::Text:
        // Only texts in the first row get the bold header format.
        return worksheet_write_string(page, row, column, cell.text.toUtf8().constData(),
                                      row == 0 ? formats.header : nullptr);
    default: return LXW_NO_ERROR;
    }
}

// The widths decide how many columns are written, so each row must hold at least as many cells as
// there are widths.
lxw_error writeCells(lxw_worksheet* page, const ChartedSheet& sheet, const Formats& formats) {
    for (int column = 0; column < std::ssize(sheet.widths); ++column) {
        worksheet_set_column(page, column, column, sheet.widths[column], nullptr);
        for (int row = 0; row < std::ssize(sheet.cells); ++row) {
            if (const lxw_error error = writeCell(page, row, column, sheet.cells[row][column], formats))
                return error;
        }
    }
    return LXW_NO_ERROR;
}

lxw_error addChart(lxw_workbook* book, lxw_worksheet* page, const ChartedSheet& sheet) {
    const std::vector<int>& columns = sheet.lineColumns;
    if (columns.empty())
        return LXW_NO_ERROR;
    // Rows count from 0 and row 0 holds the headers. With 5 rows the last is 4, and the points
    // come from rows 1 to 4. A chart therefore needs at least the header row.
    const auto lastRow = static_cast<lxw_row_t>(sheet.cells.size() - 1);
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_LINE);
    // The library takes a title that begins with "=" for a formula.
    if (!sheet.chartTitle.startsWith('='))
        chart_title_set_name(chart, sheet.chartTitle.toUtf8().constData());
    for (const int column : columns) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        // Names and values are given as ranges of the sheet, so the chart follows the cells when
        // someone edits them.
        chart_series_set_name_range(series, sheetName, 0, column);
        chart_series_set_values(series, sheetName, 1, column, lastRow, column);
        // When the first line column is not column 0, that column is taken to hold the labels of
        // the points. Just the first entry is looked at, so column 0 must come first if it is a
        // line itself.
        if (columns.front() > 0)
            chart_series_set_categories(series, sheetName, 1, 0, lastRow, 0);
    }
    lxw_chart_options options{};
    options.x_scale = options.y_scale = chartScale;
    // Leaves one empty column between cells and chart: with 3 columns, 0 to 2, the chart starts in
    // column 4.
    return worksheet_insert_chart_opt(page, 1, static_cast<lxw_col_t>(sheet.widths.size() + 1), chart,
                                      &options);
}

} // namespace

QString writeChartedXlsx(const QString& path, const ChartedSheet& sheet) {
    lxw_workbook* book = workbook_new(QFile::encodeName(path).constData());
    if (!book)
        return "the file cannot be made";
    lxw_worksheet* page = workbook_add_worksheet(book, sheetName);
    // In this order, and all three: closing also frees the workbook.
    const lxw_error results[] = {writeCells(page, sheet, Formats(book)), addChart(book, page, sheet),
                                 workbook_close(book)};
    // The earliest failure gives the message, even if later steps failed as well.
    for (const lxw_error result : results) {
        if (result != LXW_NO_ERROR)
            return lxw_strerror(result);
    }
    return {};
}

} // namespace nb::codecs
