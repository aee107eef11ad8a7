#include "platform/output/workbooks/xlsx.h"

#include "platform/core/error.h"
#include "platform/desktop/files.h"

#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

#include <xlsxwriter.h>

namespace nb::output {
namespace {

constexpr auto sheetName = "Sheet1";
constexpr double chartScale = 1.5;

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

lxw_error writeCell(lxw_worksheet* page, int row, int column, const Value& value, const Formats& formats) {
    switch (value.kind()) {
    case Value::Kind::Number: return worksheet_write_number(page, row, column, value.number(), nullptr);
    case Value::Kind::Date: return worksheet_write_number(page, row, column, serialDay(value), formats.date);
    case Value::Kind::DateTime:
        return worksheet_write_number(page, row, column, serialDay(value), formats.dateTime);
    case Value::Kind::Flag: return worksheet_write_boolean(page, row, column, value.flag(), nullptr);
    case Value::Kind::Text:
        return worksheet_write_string(page, row, column, value.text().toUtf8().constData(),
                                      row == 0 ? formats.header : nullptr);
    default: return LXW_NO_ERROR;
    }
}

lxw_error writeCells(lxw_worksheet* page, const Worksheet& sheet, const Formats& formats) {
    for (int column = 0; column < sheet.headers.size(); ++column) {
        worksheet_set_column(page, column, column, sheet.widthOf(column), nullptr);
        for (int row = 0; row <= std::ssize(sheet.rows); ++row) {
            const Value value = row == 0 ? Value(sheet.headers[column]) : sheet.rows[row - 1][column];
            if (const lxw_error error = writeCell(page, row, column, value, formats))
                return error;
        }
    }
    return LXW_NO_ERROR;
}

std::vector<int> numberColumns(const Worksheet& sheet) {
    std::vector<int> columns;
    for (int column = 0; column < sheet.headers.size(); ++column) {
        if (std::ranges::any_of(sheet.rows, [column](const auto& row) { return row[column].isNumber(); }))
            columns.push_back(column);
    }
    return columns;
}

lxw_error addChart(lxw_workbook* book, lxw_worksheet* page, const Worksheet& sheet, const QString& title) {
    const std::vector<int> columns = numberColumns(sheet);
    if (columns.empty())
        return LXW_NO_ERROR;
    const auto lastRow = static_cast<lxw_row_t>(sheet.rows.size());
    lxw_chart* chart = workbook_add_chart(book, LXW_CHART_LINE);
    // The library takes a title that begins with "=" for a formula.
    if (!title.startsWith('='))
        chart_title_set_name(chart, title.toUtf8().constData());
    for (const int column : columns) {
        lxw_chart_series* series = chart_add_series(chart, nullptr, nullptr);
        chart_series_set_name_range(series, sheetName, 0, column);
        chart_series_set_values(series, sheetName, 1, column, lastRow, column);
        if (columns.front() > 0)
            chart_series_set_categories(series, sheetName, 1, 0, lastRow, 0);
    }
    lxw_chart_options options{};
    options.x_scale = options.y_scale = chartScale;
    return worksheet_insert_chart_opt(page, 1, sheet.headers.size() + 1, chart, &options);
}

} // namespace

QByteArray toChartedXlsx(const Worksheet& sheet, const QString& chartTitle) {
    // The library writes only to files.
    const QTemporaryDir folder;
    const QString path = folder.filePath("chart.xlsx");
    lxw_workbook* book = folder.isValid() ? workbook_new(QFile::encodeName(path).constData()) : nullptr;
    if (!book)
        throw Error("Cannot make the workbook: there is no room for temporary files.");

    lxw_worksheet* page = workbook_add_worksheet(book, sheetName);
    // In this order, and all three: closing also frees the workbook.
    const lxw_error results[] = {writeCells(page, sheet, Formats(book)),
                                 addChart(book, page, sheet, chartTitle), workbook_close(book)};
    for (const lxw_error result : results) {
        if (result != LXW_NO_ERROR)
            throw Error(QString("Cannot make the workbook: %1").arg(lxw_strerror(result)));
    }
    return readFile(path);
}

} // namespace nb::output
