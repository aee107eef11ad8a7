#pragma once

#include "finance/time_value/amount_box.h"
#include "finance/time_value/calculations.h"
#include "platform/ui/controls.h"
#include "tools/tool_window.h"

#include <optional>
#include <vector>

namespace nb {
class LayoutItem;
}

namespace nb::finance {

/// What the calculators for money over time share: the terms, the result and the keys that hand it on.
class TimeValueWindow : public tools::ToolWindow {
public:
    /// Opened with (left, top).
    TimeValueWindow(const tools::Suite& suite, Calculation calculation, const Arguments& arguments);

protected:
    /// Runs while the window opens; a calculator with more to show overrides it.
    virtual void layOut();
    virtual void showResult();
    /// The inputs and results under their memory labels.
    virtual std::vector<tools::Figure> figures() const;

    /// The window around a form of results, with a further key at its foot.
    void layOutAround(const LayoutItem& results, const LayoutItem& furtherKey);
    Terms terms() const;
    QString inPicture(double value) const { return moneyText(value, picture_); }

    const Calculation calculation_;
    QString picture_;
    double result_ = 0;

    AmountBox amount_{*this, calculation_.hasFrequency() ? "Text2" : "Text1", picture_};
    Spinner rate_{*this, "Spinner1", 0, 110, "999.999"};
    Spinner period_{*this, "Spinner2"};
    OptionGroup periodUnit_{*this, "Optiongroup1", {"Years", "Months"}};
    std::optional<Spinner> paymentsPerYear_;
    TextBox resultBox_{*this, "Text4"};

private:
    void calculate();
    void addExtraInputs();
    void setUpInputs();
    void setUpKeys();
    LayoutItem inputForm();
    void stepRateFinely(int direction);
    QString frequencyWord() const;
    QString transferCaption() const;
    void writeToTape() const;

    std::optional<AmountBox> initialAmount_;
    std::optional<OptionGroup> frequency_;
    Spinner fineRate_{*this, "Spinner3", 0, 1};

    Key calculate_{*this, "Command1", "Calculate"};
    Key exit_{*this, "Command2", "Exit"};
    Key toMemory_{*this, "Command3", "Transfer to Mem"};
    Key toCalculator_{*this, "Command12", ">> Calc", "Transfer last result to calc active calc level"};
};

} // namespace nb::finance
