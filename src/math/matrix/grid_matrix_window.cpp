/*
 * Edits, computes, imports and exports matrices whose cells are number boxes bound to the fields
 * of a stored set. The current record holds the data: sizes(), cell() and setCell() go to it each
 * time, so the methods work without a copy of their own. Changes are written to the record first
 * and then shown, by showCells() for the boxes and by showSet() for the sizes, sign and set number
 * as well. Both need a current set, so opening the window adds one when there is none, and
 * deleteSet() replaces the last one.
 */
#include "math/matrix/grid_matrix_window.h"
#include "math/matrix/matrix_file_prompts.h"

#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "memory/memory.h"
#include "platform/core/array.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/theme/theme.h"
#include "platform/ui/window_registry.h"

#include <QDir>
#include <QFileInfo>

namespace nb::math {
namespace {

constexpr QColor confirmed{255, 0, 255};
constexpr QColor exportKey{0, 255, 0};
constexpr QColor launcherOpen{0, 128, 255};
constexpr QColor launcherClosed{240, 240, 240};
constexpr const char* importTip =
    "Import M1 and M2 values from a CSV file.  M1 values begin with M1 on its own line.  M2 Values begin "
    "with M2 "
    "on its own line.  Matrix sizes must be compatible with operations to be performed.";

constexpr const char* boxPrefixes[] = {"M1", "M2", "MR"};
/// What the boxes of both operands take; the result boxes are as wide.
constexpr const char* cellMask = "9999999.99999999";
/// Small enough that two 6 x 6 matrices of such boxes stand side by side on a small screen.
constexpr double cellPoints = 7.5;
constexpr int cellSpacing = 2;
constexpr int signWidth = 16;

// Position of a box in boxes_, which addCells() fills slot by slot and, within a slot, row by row.
// If largestMatrix is 6, slot 2 and row 3 give 1 * 6 + 3 - 1 = 8.
int boxIndex(int slot, int row) {
    return (slot - 1) * largestMatrix + row - 1;
}

void colourLauncher(Context& context, const QColor& colour) {
    if (Window* functions = context.windows.find("oSciFm")) {
        if (Control* key = functions->findControl("Matrix1"))
            key->setBackColor(colour);
    }
}

} // namespace

// addCells() has to run before layOut(), which takes the boxes out of boxes_ to place them.
// Nothing is read from a set until the window opens.
GridMatrixWindow::GridMatrixWindow(const tools::Suite& suite) : ToolWindow(suite, "Matrix Computation Form") {
    setName("MATRIXMULTIPLY");
    setFrame(Frame::NoMaximize);
    addValue("cMIE", importWarningTitle);
    addCells();
    layOut();
    connectSizes();
    connectKeys();
    import_.setToolTip(importTip);
    sign_.setFixedWidth(signWidth);
    sign_.setAlignment(Qt::AlignCenter);
    previous_.setIcon(":/math/arrow-up.svg");
    next_.setIcon(":/math/arrow-down.svg");
    importNew_.bind(importIntoNewSet);
    fitToContent();
    addMethods();
    onOpen([this] {
        center();
        colourLauncher(context(), launcherOpen);
        autoClear_.setChecked(store().get(autoClearResult));
        // The set shown last is reopened if it still exists, otherwise set 1. An empty table gets
        // a set first, so that there is a set 1 to go to.
        const int wanted = store().get(shownMatrixSet);
        if (sets().isEmpty())
            appendSet();
        sets().goTo(sets().has(wanted) ? wanted : 1);
        showSet();
    });
    onClose([this] {
        store().set(autoClearResult, autoClear_.isChecked());
        store().set(shownMatrixSet, sets().currentNumber());
        colourLauncher(context(), launcherClosed);
    });
}

void GridMatrixWindow::addMethods() {
    addProperty("m1row", [this] { return sizes().rows; });
    addProperty("m1col", [this] { return sizes().columns; });
    addProperty("m2row", [this] { return sizes().columns; });
    addProperty("m2col", [this] { return sizes().secondColumns; });
    addImportSteps(
        *this, [this] { return importReader(); }, importWarningTitle);
    addProperty("cmatrixobject",
                [this] { return importMatrix_ == 0 ? QString() : QString::number(importMatrix_); });
    addProperty("ncurrentrow", [this] { return importRow_; });
    const char* const cellArrays[] = {"Matrix1", "Matrix2", "ResultMatrix"};
    // Each pass captures its own part. The array is built anew whenever the property is read, so
    // it follows the current sizes.
    for (int part = 0; part < 3; ++part)
        addProperty(cellArrays[part], [this, part] { return cellsOf(static_cast<MatrixPart>(part)); });
    addMethod("UpdateMatrix", [this] { showSet(); });
    addMethod("DefineMatrixSize", [this] { showCells(); });
    // Hides the boxes without touching their values or bindings; showCells() brings back those in
    // use.
    addMethod("DisableAll", [this] {
        for (auto& part : boxes_) {
            for (NumberBox* box : part)
                box->setVisible(false);
        }
    });
    addMethod("CheckAddOk", [this] { showCells(); });
    addMethod("UpdateRecDisp", [this] { showSet(); });
    addMethod("ClearMatrix(matrix)", [this](int matrix) {
        if (matrix >= 1 && matrix <= 3)
            clear(static_cast<MatrixPart>(matrix - 1));
    });
    // With append, a set is added and shown; otherwise the shown set is resized and keeps its
    // other fields. Sizes left out count as 1. The numbers are stored as given, and sizes() clamps
    // them when they are read.
    addMethod(
        "Addnewmatrixset(append, rows, columns, secondColumns)",
        [this](bool append, std::optional<int> rows, std::optional<int> columns, std::optional<int> second) {
            const MatrixSizes size{rows.value_or(1), columns.value_or(1), second.value_or(1)};
            if (append)
                return appendSet(size);
            shownSet().set({{matrixSets.rows, size.rows},
                            {matrixSets.columns, size.columns},
                            {matrixSets.secondColumns, size.secondColumns}});
            showSet();
        });
}

Table& GridMatrixWindow::sets() const {
    return store()[matrixSets];
}

Record GridMatrixWindow::shownSet() const {
    return sets().current();
}

// A stored size outside 1 to largestMatrix is clamped on reading, so that loops over rows and
// columns stay within the boxes: 0 counts as 1. The record itself is not corrected.
MatrixSizes GridMatrixWindow::sizes() const {
    const Record set = shownSet();
    const auto size = [](double value) { return std::clamp(static_cast<int>(value), 1, largestMatrix); };
    return {size(set[matrixSets.rows]), size(set[matrixSets.columns]), size(set[matrixSets.secondColumns])};
}

// With sizes 2, 3 and 4, M1 is 2 x 3, M2 is 3 x 4 and the result is 2 x 4. columnsOf() follows the
// same scheme.
int GridMatrixWindow::rowsOf(MatrixPart part) const {
    return part == MatrixPart::Second ? sizes().columns : sizes().rows;
}

int GridMatrixWindow::columnsOf(MatrixPart part) const {
    return part == MatrixPart::First ? sizes().columns : sizes().secondColumns;
}

// Here and in setCell(), cellField() is given the matrix's current column count, so a value is
// read from the field it was written to as long as the size stays the same.
double GridMatrixWindow::cell(MatrixPart part, int row, int column) const {
    return shownSet().value(cellField(part, row, column, columnsOf(part))).number();
}

void GridMatrixWindow::setCell(MatrixPart part, int row, int column, double value) {
    shownSet().setValue(cellField(part, row, column, columnsOf(part)), value);
}

// Creates a box for every cell of the largest size and binds it once; smaller matrices just hide
// the rest. boxIndex() relies on the order of these loops, slots outside and rows inside.
void GridMatrixWindow::addCells() {
    for (int part = 0; part < 3; ++part) {
        for (int slot = 1; slot <= largestMatrix; ++slot) {
            for (int row = 1; row <= largestMatrix; ++row) {
                const QString digits = QString::number(slot) + QString::number(row);
                auto& box = add<NumberBox>(boxPrefixes[part] + digits, part < 2 ? cellMask : "");
                // The letter is a, b or r by part. Part 1, slot 2 and row 3 give the box "M223",
                // bound to the field "mb23".
                box.bind(sets(), NumberField(QString("m") + "abr"[part] + digits));
                box.setFontSize(cellPoints);
                // Room for the widest number of the mask, and no more.
                box.setWidthFor(cellMask);
                if (part < 2) {
                    box.resetsOnRightClick();
                    box.setToolTip("Right-click to clear");
                } else {
                    box.setReadOnly();
                }
                boxes_[part].push_back(&box);
            }
        }
    }
}

void GridMatrixWindow::layOut() {
    std::array<Grid, 3> grids;
    for (int part = 0; part < 3; ++part) {
        for (int slot = 1; slot <= largestMatrix; ++slot) {
            for (int row = 1; row <= largestMatrix; ++row)
                grids[part].add(*boxes_[part][boxIndex(slot, row)], row - 1, slot - 1);
        }
        grids[part].spacing(cellSpacing);
    }
    Column{
        Row{Group{"Matrix 1", grids[0]}, Column{Stretch{}, sign_, Stretch{}}, Group{"Matrix 2", grids[1]},
            Stretch{}},
        Row{Stretch{}, Group{"Result Matrix", grids[2]}, Stretch{}},
        Row{"Matrix 1 Size", firstRows_, "X", firstColumns_, Space{20}, "Matrix 2 Size", secondRows_, "X",
            secondColumns_, Stretch{}, setNumber_, previous_, next_, newSet_, delete_},
        Row{multiply_, add_, subtract_, clearFirst_, clearSecond_, clearResult_, Stretch{}, autoClear_},
        Row{toMemory_, import_, importNew_, export_, Stretch{}, exit_},
    }
        .attachTo(*this);
}

// Finds a cell's box through its field name: the character at position 2 is the slot, so "mb23"
// means slot 2. That works only for slots of one digit, so largestMatrix must stay below 10.
NumberBox& GridMatrixWindow::boxShowing(MatrixPart which, int row, int column) const {
    const int slot = cellField(which, row, column, columnsOf(which)).mid(2, 1).toInt();
    return *boxes_[static_cast<int>(which)][boxIndex(slot, row)];
}

// Returns references to the boxes, not their numbers, in a square array of the largest size. Just
// the elements within the matrix's current size are filled in.
Value GridMatrixWindow::cellsOf(MatrixPart which) const {
    auto cells = std::make_shared<Array>(largestMatrix, largestMatrix);
    for (int row = 1; row <= rowsOf(which); ++row) {
        for (int column = 1; column <= columnsOf(which); ++column) {
            cells->at(row, column) = ObjectRef(boxShowing(which, row, column));
        }
    }
    return cells;
}

// Hides the boxes of a part before showing those in use, because a smaller size or another set
// would otherwise leave some visible that no longer belong.
void GridMatrixWindow::showCells() {
    for (int part = 0; part < 3; ++part) {
        const auto which = static_cast<MatrixPart>(part);
        for (NumberBox* box : boxes_[part])
            box->setVisible(false);
        for (int row = 1; row <= rowsOf(which); ++row) {
            for (int column = 1; column <= columnsOf(which); ++column) {
                NumberBox& box = boxShowing(which, row, column);
                box.setVisible(true);
                box.refresh();
            }
        }
    }
    const MatrixSizes size = sizes();
    // M1 is rows x columns and M2 is columns x secondColumns, so equal shapes need all three
    // numbers equal. compute() does not check this for '+' and '-'; the disabled keys do.
    const bool sameShape = size.rows == size.columns && size.columns == size.secondColumns;
    add_.setEnabled(sameShape);
    subtract_.setEnabled(sameShape);
}

void GridMatrixWindow::showSet() {
    const MatrixSizes size = sizes();
    firstRows_.setIndex(size.rows);
    firstColumns_.setIndex(size.columns);
    // M2's rows cannot be chosen: they equal M1's columns, so the list gets that one number as its
    // single entry.
    secondRows_.setItems({QString::number(size.columns)});
    secondRows_.setIndex(1);
    secondColumns_.setIndex(size.secondColumns);
    sign_.setCaption(shownSet()[matrixSets.sign]);
    setNumber_.setCaption(QString("[%1/%2]").arg(sets().currentNumber()).arg(sets().count()));
    showCells();
}

// The size goes into the record before showSet(), which reads it from there. The callers pass a
// list index, which is the size itself.
void GridMatrixWindow::storeSize(const IntField& field, int value) {
    shownSet().set(field, value);
    showSet();
}

void GridMatrixWindow::connectSizes() {
    firstRows_.onChange([this] { storeSize(matrixSets.rows, firstRows_.index()); });
    firstColumns_.onChange([this] { storeSize(matrixSets.columns, firstColumns_.index()); });
    secondColumns_.onChange([this] { storeSize(matrixSets.secondColumns, secondColumns_.index()); });
}

void GridMatrixWindow::connectKeys() {
    multiply_.onClick([this] { compute('X'); });
    add_.onClick([this] { compute('+'); });
    subtract_.onClick([this] { compute('-'); });
    clearResult_.onClick([this] { clear(MatrixPart::Result); });
    clearFirst_.onClick([this] { clear(MatrixPart::First); });
    clearSecond_.onClick([this] { clear(MatrixPart::Second); });
    previous_.onClick([this] { step(-1); });
    next_.onClick([this] { step(1); });
    newSet_.onClick([this] { appendSet(); });
    delete_.onClick([this] { deleteSet(); });
    toMemory_.onClick([this] { exportToMemory(); });
    export_.onClick([this] { exportFile(); });
    import_.onClick([this] { importFile(); });
    exit_.onClick([this] { close(); });
    for (Key* key : {&toMemory_, &export_})
        key->setBackColor(exportKey);
    // Puts both keys back, whichever of them was confirmed, and stops the timer so that this
    // happens once for each confirm().
    confirmation_.onTick([this] {
        confirmation_.stop();
        toMemory_.setCaption("Export Result Matrix Values to Calc Memory");
        export_.setCaption("Export M1 & M2 to M-CSV file");
        toMemory_.setBackColor(exportKey);
        export_.setBackColor(exportKey);
    });
}

// The product sums over the shared size: a row 1, 2 and a column 3, 4 give 1 * 3 + 2 * 4 = 11.
// Otherwise both operands are read at the same place, and any sign but '+' subtracts.
void GridMatrixWindow::compute(QChar sign) {
    const MatrixSizes size = sizes();
    shownSet().set(matrixSets.sign, QString(sign));
    sign_.setCaption(sign);
    for (int row = 1; row <= size.rows; ++row) {
        for (int column = 1; column <= size.secondColumns; ++column) {
            double result = 0;
            if (sign == 'X') {
                for (int k = 1; k <= size.columns; ++k)
                    result += cell(MatrixPart::First, row, k) * cell(MatrixPart::Second, k, column);
            } else {
                const double second = cell(MatrixPart::Second, row, column);
                result = cell(MatrixPart::First, row, column) + (sign == '+' ? second : -second);
            }
            setCell(MatrixPart::Result, row, column, result);
        }
    }
    showCells();
}

// Sets the cells within the current size to 0; fields beyond it keep what they hold.
void GridMatrixWindow::clear(MatrixPart part) {
    for (int row = 1; row <= rowsOf(part); ++row) {
        for (int column = 1; column <= columnsOf(part); ++column)
            setCell(part, row, column, 0);
    }
    showCells();
}

void GridMatrixWindow::step(int direction) {
    const int count = sets().count();
    const int current = sets().currentNumber();
    // Goes round in a circle: of 4 sets, back from 1 leads to 4, and on from 4 leads to 1.
    sets().goTo(direction < 0 ? (current <= 1 ? count : current - 1) : (current >= count ? 1 : current + 1));
    showSet();
    // The set just reached is the one cleared: its stored result is overwritten with zeros.
    if (autoClear_.isChecked())
        clear(MatrixPart::Result);
}

void GridMatrixWindow::appendSet(const MatrixSizes& size) {
    const Record set = sets().append({{matrixSets.rows, size.rows},
                                      {matrixSets.columns, size.columns},
                                      {matrixSets.secondColumns, size.secondColumns}});
    sets().goTo(set.number());
    showSet();
}

void GridMatrixWindow::deleteSet() {
    sets().remove(sets().currentNumber());
    // A window with no set would have nothing to show.
    if (sets().isEmpty())
        sets().append({{matrixSets.rows, 1}, {matrixSets.columns, 1}, {matrixSets.secondColumns, 1}});
    sets().goTo(1);
    showSet();
}

// Takes the values from the record and labels them by place, such as "Mresult [2,1]" for row 2 and
// column 1.
void GridMatrixWindow::exportToMemory() {
    const MatrixSizes size = sizes();
    for (int row = 1; row <= size.rows; ++row) {
        for (int column = 1; column <= size.secondColumns; ++column) {
            memory().add(cell(MatrixPart::Result, row, column),
                         QString("Mresult [%1,%2]").arg(row).arg(column));
        }
    }
    confirm(toMemory_, "Values Transfered");
}

void GridMatrixWindow::confirm(Key& key, const QString& caption) {
    key.setBackColor(confirmed);
    key.setCaption(caption);
    confirmation_.start();
}

void GridMatrixWindow::exportFile() {
    try {
        const std::optional<QString> chosen = askExportPath(context());
        if (!chosen)
            return;
        const QString& path = *chosen;
        const MatrixSizes size = sizes();
        const auto rowsOfPart = [this](MatrixPart part) {
            std::vector<QStringList> rows;
            for (int row = 1; row <= rowsOf(part); ++row) {
                QStringList values;
                for (int column = 1; column <= columnsOf(part); ++column)
                    values << matrixValueText(cell(part, row, column));
                rows.push_back(values);
            }
            return rows;
        };
        const QString text =
            matrixFileText(size, rowsOfPart(MatrixPart::First), rowsOfPart(MatrixPart::Second));
        // The text is kept in the set before the file is written, so it stays there even if
        // writing fails. The confirmation comes last and so shows only after the write raised no
        // error.
        shownSet().set(matrixSets.exported, text);
        writeFile(path, text.toLatin1());
        confirm(export_, "M-CSV Created");
    } catch (const Error& error) {
        warnExportFailed(context(), error);
    }
}

void GridMatrixWindow::importFile() {
    const std::optional<QString> path = pickMatrixFile(context());
    if (!path || !QFileInfo(*path).isFile())
        return;
    const QString caption = member("cMIE").text();
    QString text;
    try {
        text = QString::fromLatin1(readFile(*path));
    } catch (const Error&) {
        return dialogs::warnCounting(context(), caption, "Problem opening file " + lib::quoted(*path));
    }
    importMatrix_ = 0;
    if (const std::optional<QString> problem = readMatrixFile(text, *path, importReader()))
        dialogs::warnCounting(context(), caption, *problem);
}

// addRow depends on the other steps: the sizes in the record limit what it takes, and selectMatrix
// sets the matrix and the row it starts from.
MatrixFileReader GridMatrixWindow::importReader() {
    return {
        .accepts =
            [](const MatrixSizes& size) {
                const auto fits = [](int value) { return value >= 1 && value <= largestMatrix; };
                return fits(size.rows) && fits(size.columns) && fits(size.secondColumns);
            },
        .applySizes =
            [this](const MatrixSizes& size) {
                // A new set leaves the shown one untouched and becomes current, so the rows that
                // follow go into it.
                if (importNew_.isChecked())
                    return appendSet(size);
                // The operands are cleared while the old sizes still hold, because clear() covers
                // just the cells of the current size. After a change to a smaller size it would
                // miss the outer ones.
                clear(MatrixPart::First);
                clear(MatrixPart::Second);
                shownSet().set({{matrixSets.rows, size.rows},
                                {matrixSets.columns, size.columns},
                                {matrixSets.secondColumns, size.secondColumns}});
                showSet();
            },
        .selectMatrix =
            [this](int matrix) {
                importMatrix_ = matrix;
                importRow_ = 1;
            },
        .addRow =
            [this](const QStringList& values) {
                const auto part = importMatrix_ == 1 ? MatrixPart::First : MatrixPart::Second;
                // Rows that come before a matrix is selected, or beyond its last row, are dropped.
                if (importMatrix_ == 0 || importRow_ > rowsOf(part))
                    return;
                for (int column = 1; column <= columnsOf(part); ++column) {
                    // A short row is filled up with zeros and surplus values are ignored: with 3
                    // columns, the values 5 and 7 are stored as 5, 7, 0.
                    const double value = column <= values.size() ? leadingNumber(values[column - 1]) : 0;
                    setCell(part, importRow_, column, value);
                }
                ++importRow_;
                showCells();
            },
    };
}

} // namespace nb::math
