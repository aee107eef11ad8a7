#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace nb {
class Store;
class Table;
} // namespace nb

/// Monthly sales tables: a text field `Months` and up to four year columns "Yr_2024", in 17 rows
/// from "January" to "December", then "Total" and "Qtr_1" to "Qtr_4".
namespace nb::chartdata {

/// The most year columns of a sales table.
constexpr int mostYears = 4;

/// Makes a table with a text field of 20 and number fields with 2 decimals, one for each name
/// after the first that is not empty; it replaces a user's table of that name, never one of the
/// program's own.
Table& createSalesTable(Store& store, const QString& name, const QStringList& fieldNames);

/// The column name of a year: "Yr_2024".
QString yearColumn(const QString& year);

/// The four-digit text of a year that a script gives, as a number or a text; empty when absent.
QString yearText(const QString& given);

/// Appends blank records and gives the first one's number. With `months` the appended records are
/// named "January" to "December", then "Total" or "Average" (and "Total" after "Average"), and
/// the last four of the table "Qtr_1" to "Qtr_4" where all four are still unnamed.
int addEmptyRecords(Table& table, int count, bool months, bool total, bool average);

/// Writes the sums of the months into "Total" and, where the table ends in "Qtr_4", the sums of
/// their months into the quarters. Rows that the table lacks are not written.
void updateTotals(Table& table);

/// The year columns of a table, in their order: fields 2 to 5 where they exist.
std::vector<int> yearFields(const Table& table);

/// The record whose first field, blanks aside, is that name; 0 when there is none.
int rowNamed(Table& table, const QString& name);

/// The sum of a field over the records from `first` to `last`, both included, where they exist.
double sumOver(Table& table, int field, int first, int last);

} // namespace nb::chartdata
