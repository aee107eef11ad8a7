#pragma once

#include "expr/freeform/history_text.h"
#include "expr/freeform/stored_expressions.h"
#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::expr {

/// Computes typed expressions into a numbered history text that is kept between runs, keeps the
/// distinct expressions to recall and compute again, and hands the last result on.
/// Argument: true opens it hidden, for a script that only reads its lines.
class FreeFormWindow : public tools::ToolWindow {
public:
    FreeFormWindow(const tools::Suite& suite, const Arguments& arguments);

    /// The value of history line n, as the history box shows it now.
    Value lineValue(int number) const;
    /// Computes the entry; `noSave` keeps it out of the stored expressions, `clear` empties the
    /// entry after a success.
    void compute(bool noSave, bool clear);

private:
    void layOut();
    void connectKeys();
    void connectRecallKeys();
    void addScriptMembers();
    void open(bool hidden);
    void shut();

    QString history() const;
    void setHistory(const QString& text);
    void addHistoryLine(const QString& result);
    QString resultText(const Value& result) const;
    void storeResult(const Value& result);
    void reportFailure(const QString& message);
    void enableEntryKeys();
    void enableClear();
    void setSequence(Sequence sequence);
    void clearHistory();
    void toggleEdit();
    void toggleResultsWindow();
    void refreshResultsWindow(bool scroll);
    QString quotedLastResult() const;

    // The stored expressions.
    void addSaved(const QString& expression);
    void showPosition();
    void afterRecall();
    void enableArrows();
    void enableListKeys();
    void keepAndClear();
    void disposeAndClear();
    void forgetAll();
    void computeAll();
    void moveBy(int step);

    StoredExpressions stored_;
    int position_ = 0;
    int lineNumber_ = 0;
    double lastResult_ = 0;
    bool enterComputed_ = false;
    bool rearrange_ = false;
    bool clearPressed_ = false;
    bool swallowClick_ = false;
    Sequence sequence_ = Sequence::AtTop;
    QColor savedLauncherColor_;
    QColor savedEditColor_;

    Label heading_{*this, "Label1", "Enter Expression to Compute"};
    TextBox entry_{*this, "Text1"};
    Key compute_{*this, "Command1", "Compute"};
    Key computeAndClear_{*this, "Command10", "Compute & Clear", "Compute Expression and then clear it"};
    EditBox history_{*this, "Edit1"};
    /// The lines of the history as the box shows it.
    mutable std::optional<LineFinder> lines_;
    Key clear_{*this, "Clear", "Clear", "Clear Compute History"};
    CheckBox confirm_{*this, "Confirm", "Confirm", true};
    Key edit_{*this, "Command5", "Edit"};
    Key print_{*this, "Command7", {}, "Print Compute History"};
    Panel direction_{*this, "histdirection"};
    Label sequenceLabel_{direction_, "Label5", "Sequence"};
    Key toBottom_{direction_, "Command1", "▼", "Latest Calc activity goes on the botton of the history list"};
    Key toTop_{direction_, "Command2", "▲", "Latest Calc activity goes on the top of the history list"};
    Key stringVariables_{*this, "Command8", "Disp/Edit Str Variables"};
    Key catalogue_{*this, "Command9", "Show Functions and Operators"};
    Key closeCatalogue_{*this, "Command67", "X", "Close Math Operators & Functions Select Window"};
    Key toMemory_{*this, "Command11", "Mem >>"};
    Key toCalculator_{*this, "Command12", "Calc >>"};
    Key results_{*this, "Command2", "Show Compute History"};

    Label recallHeading_{*this, "Label4", "Recall History"};
    Key previous_{*this, "Lleft"};
    Key next_{*this, "Right"};
    Label shownPosition_{*this, "Label2"};
    Label positionLabel_{*this, "Label3"};
    Key keep_{*this, "Command3", "Clr & keep", "Save entry if not already in stored history and then clear"};
    Key dispose_{*this, "Command6", "Clr & Dispose",
                 "Clear Value and eliminate from stored history if in stored history"};
    Key computeAll_{*this, "ComputeAll", "Compute All"};
    Key forgetHistory_{*this, "ClrHistory", "Clear History", "Clear ALL stored history of expressions"};
    CheckBox forgetOnExit_{*this, "Check1", "Forget All on Exit"};
    Key recall_{*this, "Command4", "Recall"};
};

} // namespace nb::expr
