#pragma once

#include "memory/conditions/condition_controls.h"
#include "platform/tables/setting.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/window.h"

namespace nb::memory {

class Memory;

/// The choices of the print window that last from run to run.
inline const Setting<int> printDomain{"ppmemdom", 1, 1, 4};
inline const Setting<bool> briefReport{"lbriefrep", false};
inline const Setting<bool> closesAfterwards{"ppmemac", false};

/// Prints or charts the cells of a domain that also meet an optional memory condition.
class ConditionalPrintWindow : public Window {
public:
    static constexpr const char* moduleName = "ConditionalPrintPlot2";
    static constexpr const char* publishedName = "oChartPlot";

    /// The arguments are the left and top of the key that opened it.
    ConditionalPrintWindow(Context& context, Memory& memory, Arguments arguments);

private:
    void bindOptions();
    void addMembers();
    void placeAbove(Arguments arguments);
    /// Copies the cells that are taken; false, after telling the user, when the condition is refused.
    bool takeCells();
    QString domainCaption() const;
    void print();
    void chart();
    void alternateChart();
    void closeIfAsked();

    Memory& memory_;
    QString extraCondition_;
    QString title_;

    Label domainCaption_{*this, "Label1", "Domain:"};
    OptionGroup domain_{*this, "nDomain", {"All", "Checked", "UnChecked", "Non Zero"}};
    CheckBox withCondition_{*this, "lAnd", "AND (Set additional condition)"};
    ConditionControls condition_{*this, std::nullopt};
    CheckBox withNotes_{*this, "WithNotes", "With Notes"};
    CheckBox brief_{*this, "Check1", "Brief Report"};
    CheckBox red_{*this, "lNegValsRed", "Show Negative Vals in Red"};
    CheckBox autoClose_{*this, "lAutoClose", "Auto-Close after print/chart"};
    Key print_{*this, "Command76"};
    Key chart_{*this, "Command85"};
};

} // namespace nb::memory
