#pragma once

#include "math/matrix/free_matrix_table.h"
#include "math/matrix/matrix_file.h"
#include "math/matrix/matrix_text.h"
#include "platform/ui/controls.h"
#include "tools/tool_window.h"

namespace nb::math {

/// Multiplies, adds or subtracts two matrices of up to 15 by 15 that are typed as text, a row a
/// line. Each set is a record of `MatrixDefinition`.
class FreeMatrixWindow : public tools::ToolWindow {
public:
    explicit FreeMatrixWindow(const tools::Suite& suite);

private:
    Table& sets() const;
    /// A value of the held result, as scripts read it from `ResMatrix`.
    double heldValue(int row, int column) const;
    void addMethods();
    void setUpBox(EditBox& box, int number, bool operand);
    void connectKeys();
    void layOut();
    void resizeBy(int which, int step);
    void showSizes();
    void loadSet(bool readResult = true);
    void showSetNumber();
    void readResult();
    void compute(MatrixOperation operation);
    std::optional<MatrixRows> operand(EditBox& box, int rows, int columns, const QString& name, bool& short_);
    void transferToMemory();
    void exportFile();
    void importFile();
    /// What the import does with each kind of line of a matrix file.
    MatrixFileReader importReader();
    void openMagnify(int box);
    void flash(Key& key, const QString& caption);
    int decimals() const { return decimals_.integer(); }

    int sizes_[3] = {3, 3, 3}; ///< M1 rows, M1 columns (M2 rows), M2 columns.
    MatrixRows held_;
    bool writeSizes_ = true;
    Key* flashing_ = nullptr;
    QString savedCaption_;
    int importBox_ = 0;
    QColor resultBack_;

    EditBox first_{*this, "Edit1"};
    EditBox second_{*this, "Edit2"};
    EditBox result_{*this, "Edit3"};
    Key fewerColumns_{*this, "Command1"};
    Key moreColumns_{*this, "Command2"};
    Key fewerRows_{*this, "Command3"};
    Key moreRows_{*this, "Command4"};
    Key fewerSecondColumns_{*this, "Command5"};
    Key moreSecondColumns_{*this, "Command6"};
    Key multiply_{*this, "Multiply", "X", "Multipy M1 by M2"};
    Key add_{*this, "MAdd", "+", "Add M1 and M2"};
    Key subtract_{*this, "MSub", "-", "Subbract M2 from M1"};
    Key newSet_{*this, "NewMatrix", "New",
                "Create New Matrix Set.  The new Matricies will be the same size as those currently shown."};
    Key delete_{*this, "Delete", "Del", "Delete the dislayed Matrix Set"};
    Key previous_{*this, "Prev", "<", "Previous Matrix Set (Circular)"};
    Key next_{*this, "Next", ">", "Next Matrix Set (Circular)"};
    Label setNumber_{*this, "MatrixRec"};
    Key toMemory_{*this, "TransToMem", ">> Mem", "Transfer Result Matrix Values to Calc Memory"};
    Key import_{*this, "Import", "Import from M-CSV File"};
    Key export_{*this, "Command7", "Export M1 & M2 to M-CSV file"};
    Spinner decimals_{*this, "Decimals", 0, 9, "9"};
    Label firstSize_{*this, "Label3"};
    Label secondSize_{*this, "Label4"};
    Label resultSize_{*this, "Label2"};
    WindowTimer feedback_{*this, "Timer1", 1500, WindowTimer::Ticks::Once};
};

} // namespace nb::math
