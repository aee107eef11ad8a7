#pragma once

#include "platform/tables/table_view.h"
#include "platform/ui/controls.h"
#include "platform/ui/grid/table_grid.h"
#include "platform/ui/layouts.h"
#include "time/log/billing.h"

#include <optional>

namespace nb::time {

/// The logged intervals by code, with the sum and the amount of one code, within a range of start
/// dates if asked, the hourly rates, and the report.
class TimeLogWindow : public Window {
public:
    explicit TimeLogWindow(Context& context);

    /// Shows a newly logged interval, and chooses the first code again.
    void reload();

private:
    void connect();
    void addScriptMembers();
    LayoutItem layout();

    std::optional<Record> codeRecord();
    QString code() const { return codes_.text(); }
    std::optional<StartDates> dates() const;
    void loadCodes();
    void chooseCode(int index);
    void codeChanged();
    void filterList();
    void sum();
    void takeRate();
    void toggleRange();
    void pickRange();
    void showRange();
    void remove();
    void enableKeys();
    QString deleteTip();
    void print();
    qint64 reportTotal();

    Table& log_;
    Table& codeTable_;
    TableView entries_;
    QDate first_;
    QDate last_;
    qint64 amount_ = 0;

    TableGrid grid_;
    DropDown codes_{*this, "Codex"};
    Label rateCaption_{*this, "Label1", "Hourly Rate:"};
    NumberBox rate_{*this, "Rate", "$9999.99"};
    Key sumTimes_{*this, "SumTimes", "Sum Times for Code"};
    Label automatic_{*this, "Label4", "(Automatic with change)"};
    TextBox sum_{*this, "Text1"};
    Label amountCaption_{*this, "Label2", "Amount:"};
    TextBox amountBox_{*this, "Amount"};
    CheckBox range_{*this, "Check1", "Date Range"};
    Label startTimes_{*this, "Label3", "(Start Times)"};
    Key rangeKey_{*this, "DateRangeSelect"};
    Label start_{*this, "StartDate"};
    Label end_{*this, "EndDate"};
    CheckBox selectedOnly_{*this, "SelectedCodeOnly", "Show only entries for selected code "};
    CheckBox all_{*this, "All", "All"};
    Key delete_{*this, "Delete", "Delete"};
    CheckBox subtitle_{*this, "SubTitle", "Include Subtitle on Report"};
    Key print_{*this, "Command76", {}, "Print the time log"};
};

} // namespace nb::time
