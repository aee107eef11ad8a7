#pragma once

#include "math/binary/binary_values.h"
#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::math {

/// Bitwise operations, rotations and conversions of one or two operands typed in any base, with
/// the result in binary, decimal and hexadecimal.
class BinaryWindow : public tools::ToolWindow {
public:
    BinaryWindow(const tools::Suite& suite, const Arguments& arguments);

private:
    void addOperationKeys();
    void addTransferKeys();
    void layOut();
    void tidyOperands();
    void show(const BinaryResult& result);
    void convert(const QString& operation);
    void applyBitKey(const QString& name);
    void enableConversions();
    QString operationTip(const QString& key, bool oneOperand, bool conversion) const;
    QString decimalText() const;
    void complain(const QString& text) const;

    TextBox first_{*this, "BV1"};
    TextBox second_{*this, "BV2"};
    TextBox binary_{*this, "binresult"};
    NumberBox decimal_{*this, "DecResult"};
    TextBox hex_{*this, "HexResult"};
    Key fromCalculator_{*this, "TFCalc", "<< Calc "};
    Key decimalToFirst_{*this, "Dectov1", "> V1"};
    Key binaryToFirst_{*this, "BinResToV1", "> V1"};
    Key hexToFirst_{*this, "Command3", "> V1"};
    Key decimalToSecond_{*this, "DectoV2", "> V2"};
    Key binaryToSecond_{*this, "BintoV2", "> V2"};
    Key toCalculator_{*this, "Command10", "Calc >>"};
    Key toMemory_{*this, "Command6", "Mem >>"};
    bool hasFocus_ = false;
};

} // namespace nb::math
