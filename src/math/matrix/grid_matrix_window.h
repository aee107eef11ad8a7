#pragma once

#include "math/matrix/matrix_brackets.h"
#include "math/matrix/matrix_file.h"
#include "math/matrix/matrix_table.h"
#include "platform/ui/controls.h"
#include "tools/tool_window.h"

#include <array>

namespace nb::math {

/// Multiplies, adds or subtracts two matrices of up to six by six typed into fixed grids. Each set
/// of operands and result is a record of `Matricies`, shown one at a time.
class GridMatrixWindow : public tools::ToolWindow {
public:
    explicit GridMatrixWindow(const tools::Suite& suite);

private:
    Table& sets() const;
    Record shownSet() const;
    MatrixSizes sizes() const;
    double cell(MatrixPart part, int row, int column) const;
    void setCell(MatrixPart part, int row, int column, double value);
    int columnsOf(MatrixPart part) const;
    int rowsOf(MatrixPart part) const;
    /// For scripts: for each cell within a matrix's size, the box that shows it.
    Value cellsOf(MatrixPart which) const;
    NumberBox& boxShowing(MatrixPart which, int row, int column) const;
    /// Where the shown boxes of each matrix stand, in the window's coordinates.
    std::vector<QRect> matrixAreas() const;

    void addMethods();
    void addCells();
    void layOut();
    void connectSizes();
    void connectKeys();
    void showSet();
    void showCells();
    void storeSize(const IntField& field, int value);
    void compute(QChar sign);
    void clear(MatrixPart part);
    void step(int direction);
    void appendSet(const MatrixSizes& sizes = {});
    void deleteSet();
    void exportToMemory();
    void exportFile();
    void importFile();
    /// What the import does with each kind of line of a matrix file.
    MatrixFileReader importReader();
    void confirm(Key& key, const QString& caption);

    std::array<std::vector<NumberBox*>, 3> boxes_;
    DropDown firstRows_{*this, "M1R", {"1", "2", "3", "4", "5", "6"}};
    DropDown firstColumns_{*this, "M1C", {"1", "2", "3", "4", "5", "6"}};
    DropDown secondRows_{*this, "M2R", {"1"}};
    DropDown secondColumns_{*this, "M2C", {"1", "2", "3", "4", "5", "6"}};
    Key multiply_{*this, "Command1", "X", "Multiply Matrix1 by Matix2"};
    Key add_{*this, "MatrixAdd", "+", "Add Matrix 1 to Matrix 2"};
    Key subtract_{*this, "MatrixSub", "-", "Subtract Matrix2 from Matrix1"};
    Key clearResult_{*this, "Command7", "Clr Result", "Clear Result Matrix"};
    Key clearFirst_{*this, "ClrM1", "Clr Matrix 1", "Clear Matrix 1 Values"};
    Key clearSecond_{*this, "ClrM2", "Clr Matrix 2", "Clear Matrix 2 Values"};
    Key previous_{*this, "Command3"};
    Key next_{*this, "Command4"};
    Key newSet_{*this, "NewMatrixSet", "New", "Add New Matrix Record"};
    Key delete_{*this, "Command6", "Delete", "Delete Current Matrix Record"};
    CheckBox autoClear_{*this, "AutoClear", "Auto-Clear Result Matrix when new matrix selected"};
    Key toMemory_{*this, "Command10", "Export Result Matrix Values to Calc Memory"};
    Key import_{*this, "Import", "Import M1 and M2 from M-CSV File"};
    CheckBox importNew_{*this, "lnew", "New"};
    Key export_{*this, "Command5", "Export M1 & M2 to M-CSV file"};
    Key exit_{*this, "Command2", "Exit"};
    Label sign_{*this, "Label1"};
    Label setNumber_{*this, "Label9"};
    WindowTimer confirmation_{*this, "Timer1", 2000, WindowTimer::Ticks::Once};
    MatrixBrackets* brackets_ = nullptr;
    int importMatrix_ = 0;
    int importRow_ = 1;
};

} // namespace nb::math
