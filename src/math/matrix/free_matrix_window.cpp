/*
 * Lets the user type two matrices as text, computes their product, sum or difference, and keeps
 * each pair in a record of the store. loadSet() takes the sizes from the current record into
 * sizes_ and binds the three boxes to it; showSizes() carries sizes_ to the controls and back into
 * the record. compute() parses the boxes through operand(), keeps the numbers in held_ and writes
 * them as text into the result box. The memory transfer and ResMatrix read held_, while the export
 * reads the operand boxes. An import fills the same record and boxes through the callbacks of
 * importReader().
 */
#include "math/matrix/free_matrix_window.h"
#include "math/matrix/matrix_file_prompts.h"

#include "calc/engine/calculator.h"
#include "calc/names.h"
#include "dialogs/dialogs.h"
#include "lib/text/phrases.h"
#include "math/matrix/magnify_window.h"
#include "math/matrix/matrix_file.h"
#include "memory/memory.h"
#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/desktop/desktop.h"
#include "platform/desktop/files.h"
#include "platform/tables/store.h"
#include "platform/ui/layouts.h"
#include "platform/ui/prompts/prompts.h"
#include "platform/ui/window_registry.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace nb::math {
namespace {

constexpr QColor keyGreen{0, 255, 0};
constexpr QColor transferred{255, 80, 255};
constexpr QColor exported{255, 0, 255};
constexpr QColor launcherOpen{0, 128, 255};
constexpr QColor launcherClosed{240, 240, 240};
constexpr int columnWidth = 40;
constexpr int rowHeight = 15;
constexpr const char* closingSentence =
    "Cannot do Computation until all values (or just commas with no values) are entered.";
constexpr const char* overflowMessage =
    "A value of the result is too large to be held.\nNothing was computed, and the result stays as it was.";

// Shows on the Matrix2 key of another window whether this one is open. If that window or its key
// is not found, nothing is coloured.
void colourLauncher(Context& context, const QColor& colour) {
    if (Window* functions = context.windows.find("oSciFm")) {
        if (Control* key = functions->findControl("Matrix2"))
            key->setBackColor(colour);
    }
}

/// "Matrix 1", "Matrix 2" or "Matrix 1 & 2", for the messages about both operands.
QString whichMatrices(bool first, bool second) {
    return first && second ? "Matrix 1 & 2" : first ? "Matrix 1" : "Matrix 2";
}

// Has a return type although it never returns, so that it can stand as the last branch of the
// conditional that picks a box in BeautifyMatrix.
[[noreturn]] EditBox& throwNoBox(const QString& box) {
    throw Error(QString("There is no matrix box \"%1\".").arg(box));
}

QString sizeCaption(int rows, int columns) {
    return QString("%1 x %2").arg(rows, 3).arg(columns);
}

} // namespace

FreeMatrixWindow::FreeMatrixWindow(const tools::Suite& suite)
    : ToolWindow(suite, "Freeform Matrix Calculation") {
    setName("MATCALC");
    setFrame(Frame::NoMaximize);
    setAlwaysOnTop(true);
    addValue("cmie", importWarningTitle);
    addValue("ncolwidth", columnWidth);
    setUpBox(first_, 1, true);
    setUpBox(second_, 2, true);
    setUpBox(result_, 3, false);
    fewerColumns_.setIcon(":/math/arrow-left.svg");
    moreColumns_.setIcon(":/math/arrow-right.svg");
    fewerRows_.setIcon(":/math/arrow-up.svg");
    moreRows_.setIcon(":/math/arrow-down.svg");
    fewerSecondColumns_.setIcon(":/math/arrow-left.svg");
    moreSecondColumns_.setIcon(":/math/arrow-right.svg");
    fewerColumns_.setToolTip("Decrease M1 Columns and M2 Rows by one");
    moreColumns_.setToolTip("Increase M1 Columns and M2 Rows by one");
    fewerRows_.setToolTip("Decrease M1 Rows by 1");
    moreRows_.setToolTip("Increase M1 Rows by 1");
    fewerSecondColumns_.setToolTip("Decrease M2 Columns by 1");
    moreSecondColumns_.setToolTip("Increase M2 Columns by 1");
    import_.setToolTip(
        "Import M1 and M2 values from a CSV file.  M1 values begin with M1 on its own line.  M2 Values "
        "begin with M2 on its own line.  Matrix sizes must be compatible with operations to be "
        "performed.");
    decimals_.setToolTip("Change number of decimal places allowed in matricies");
    decimals_.bind(freeMatrixDecimals);
    toMemory_.setEnabled(false);
    for (Key* key : {&toMemory_, &export_})
        key->setBackColor(keyGreen);
    layOut();
    connectKeys();
    addMethods();
    fitToContent();
    onOpen([this] {
        resultBack_ = result_.backColor();
        colourLauncher(context(), launcherOpen);
        loadSet();
    });
    // The magnified view was created with a reference to one of this window's boxes, so it is
    // closed along with the window.
    onClose([this] {
        context().windows.close("oMagnify");
        colourLauncher(context(), launcherClosed);
    });
}

// Publishes the window's state and steps by name. The properties are lambdas that look at the
// members when asked, so they follow later changes of size, result or import.
void FreeMatrixWindow::addMethods() {
    addProperty("m1rows", [this] { return sizes_[0]; });
    addProperty("m1col", [this] { return sizes_[1]; });
    addProperty("m2rows", [this] { return sizes_[1]; });
    addProperty("m2col", [this] { return sizes_[2]; });
    // These two describe the held result, whose size can differ from sizes_ once the matrices have
    // been resized after a computation.
    addProperty("nrmrows", [this] { return static_cast<int>(held_.size()); });
    addProperty("nrmcol", [this] { return held_.empty() ? 0 : static_cast<int>(held_.back().size()); });
    addProperty("cmatrixobject",
                [this] { return importBox_ == 0 ? QString() : QString::number(importBox_); });
    addProperty("csavedlabel", [this] { return savedCaption_; });
    addProperty("ltableupdate", [this] { return writeSizes_; });
    addProperty("ltransfertomem", [this] { return flashing_ != nullptr; });
    addProperty("nsavedbc", [this] { return resultBack_; });
    addIndexed("ResMatrix(row, column)", [this](int row, int column) { return heldValue(row, column); });
    addMethod("MatrixFn(operation)", [this](int operation) {
        if (operation >= 1 && operation <= 3)
            compute(static_cast<MatrixOperation>(operation));
    });
    // Appends one number to a box's text. After it comes ", " when more values follow in the row,
    // nothing when it is the last of all, and otherwise a carriage return that ends the row.
    addMethod("BeautifyMatrix(box, value, more, last)", [this](const QString& box, double value, bool more,
                                                               bool last) {
        EditBox& target = box == "1" ? first_ : box == "2" ? second_ : box == "3" ? result_ : throwNoBox(box);
        target.setText(target.text() + matrixValueText(value, decimals()) + (more ? ", " : last ? "" : "\r"));
    });
    addImportSteps(
        *this, [this] { return importReader(); }, importWarningTitle);
    addMethod("UpdateMatrix(skipResult)", [this](bool skipResult) { loadSet(!skipResult); });
    addMethod("AdjustM3Size", [this] { showSizes(); });
    addMethod("DispMatrixRecInfo", [this] { showSetNumber(); });
    addMethod("ResMatrixValsToArray", [this] { readResult(); });
    addMethod("OpenMagnify(box)", [this](int box) {
        if (box >= 1 && box <= 3)
            openMagnify(box);
    });
}

// Rows and columns count from 1. For a 3 x 3 result, (4, 1) gives 0, while (0, 1) and (17, 1)
// raise an error.
double FreeMatrixWindow::heldValue(int row, int column) const {
    // The held result has room for 16 x 16 values; what lies beyond the result is 0.
    constexpr int room = 16;
    for (const int index : {row, column}) {
        if (index < 1 || index > room)
            throw Error(QString("ResMatrix has no row or column %1.").arg(index));
    }
    const auto r = static_cast<std::size_t>(row - 1);
    const auto c = static_cast<std::size_t>(column - 1);
    return r < held_.size() && c < held_[r].size() ? held_[r][c] : 0;
}

Table& FreeMatrixWindow::sets() const {
    return store()[freeMatrixSets];
}

// The double-click handler keeps the number for openMagnify(): 1 for M1, 2 for M2, 3 for the
// result. The right-click handler keeps a reference to the box, which holds because the boxes are
// members of this window; it copies the text before emptying the box, or nothing would be left to
// copy.
void FreeMatrixWindow::setUpBox(EditBox& box, int number, bool operand) {
    box.setWordWrap(false);
    const QString tip =
        "Double-Click to Magnify\nRight-click to Clear\nCleared values saved to Windows clipboard";
    box.setToolTip(operand ? "Enter values separated by commas\n" + tip : tip);
    box.onRightClick([&box] {
        QGuiApplication::clipboard()->setText(box.text());
        box.setText(QString());
    });
    box.onDoubleClick([this, number] { openMagnify(number); });
}

void FreeMatrixWindow::layOut() {
    Column{
        Row{Column{"M1", first_,
                   Row{firstSize_, Stretch{}, fewerRows_, moreRows_, fewerColumns_, moreColumns_}},
            Column{"M2", second_, Row{secondSize_, Stretch{}, fewerSecondColumns_, moreSecondColumns_}}},
        Row{Column{"MR", result_, resultSize_}, Stretch{}},
        Row{multiply_, add_, subtract_, Space{12}, previous_, setNumber_, next_, newSet_, delete_, Stretch{},
            "Dec:", decimals_},
        Row{toMemory_, import_, export_, Stretch{}},
    }
        .attachTo(*this);
}

// The first number given to resizeBy() is an index into sizes_: 0 for M1 rows, 1 for the shared M1
// columns and M2 rows, 2 for M2 columns.
void FreeMatrixWindow::connectKeys() {
    fewerColumns_.onClick([this] { resizeBy(1, -1); });
    moreColumns_.onClick([this] { resizeBy(1, 1); });
    fewerRows_.onClick([this] { resizeBy(0, -1); });
    moreRows_.onClick([this] { resizeBy(0, 1); });
    fewerSecondColumns_.onClick([this] { resizeBy(2, -1); });
    moreSecondColumns_.onClick([this] { resizeBy(2, 1); });
    multiply_.onClick([this] { compute(MatrixOperation::Multiply); });
    add_.onClick([this] { compute(MatrixOperation::Add); });
    subtract_.onClick([this] { compute(MatrixOperation::Subtract); });
    // Steps in a circle: with 3 sets, going back from 1 leads to 3, and going forward from 3 leads
    // to 1. With fewer than two sets there is nowhere to go.
    previous_.onClick([this] {
        if (sets().count() < 2)
            return;
        const int current = sets().currentNumber();
        sets().goTo(current <= 1 ? sets().count() : current - 1);
        loadSet();
    });
    next_.onClick([this] {
        if (sets().count() < 2)
            return;
        const int current = sets().currentNumber();
        sets().goTo(current >= sets().count() ? 1 : current + 1);
        loadSet();
    });
    newSet_.onClick([this] {
        const Record set = sets().append({{freeMatrixSets.rows, 3},
                                          {freeMatrixSets.columns, 3},
                                          {freeMatrixSets.secondRows, 3},
                                          {freeMatrixSets.secondColumns, 3}});
        sets().goTo(set.number());
        loadSet();
    });
    delete_.onClick([this] {
        if (sets().isEmpty())
            return;
        // loadSet() runs even when this was the last set, because it also empties and locks the
        // boxes.
        sets().remove(sets().currentNumber());
        if (!sets().isEmpty())
            sets().goTo(1);
        loadSet();
    });
    // A change of decimals repeats the last operation so that the texts are written anew. It is
    // skipped while that operation's key is disabled, for example an addition after the sizes
    // became 2, 3 and 4.
    decimals_.onChange([this] {
        const auto operation = static_cast<MatrixOperation>(store().get(lastFreeOperation));
        const Key& key = operation == MatrixOperation::Add        ? add_
                         : operation == MatrixOperation::Subtract ? subtract_
                                                                  : multiply_;
        if (key.isEnabled())
            compute(operation);
    });
    toMemory_.onClick([this] { transferToMemory(); });
    export_.onClick([this] { exportFile(); });
    import_.onClick([this] { importFile(); });
    // One timer serves two effects. A set flashing_ means that a key has a temporary caption to
    // give back; otherwise the tick ends the highlight that compute() put on the result box.
    feedback_.onTick([this] {
        if (flashing_) {
            flashing_->setCaption(savedCaption_);
            flashing_->setBackColor(keyGreen);
            flashing_ = nullptr;
        } else {
            result_.setColors({}, {});
        }
    });
}

// Index 1 changes M1's columns and M2's rows together, so the two keep fitting for a product. The
// clamp holds at both ends: 15 plus 1 stays 15.
void FreeMatrixWindow::resizeBy(int which, int step) {
    sizes_[which] = std::clamp(sizes_[which] + step, 1, largestFreeMatrix);
    showSizes();
}

void FreeMatrixWindow::showSizes() {
    const auto [rows, columns, secondColumns] = sizes_;
    fewerRows_.setEnabled(rows > 1);
    moreRows_.setEnabled(rows < largestFreeMatrix);
    fewerColumns_.setEnabled(columns > 1);
    moreColumns_.setEnabled(columns < largestFreeMatrix);
    fewerSecondColumns_.setEnabled(secondColumns > 1);
    moreSecondColumns_.setEnabled(secondColumns < largestFreeMatrix);
    // A box for 3 x 3 values becomes 40 + 40 * 3 = 160 wide and 30 + 15 * 3 = 75 high.
    const auto boxSize = [](EditBox& box, int boxRows, int boxColumns) {
        box.setFixedSize(40 + columnWidth * boxColumns, 30 + rowHeight * boxRows);
    };
    boxSize(first_, rows, columns);
    boxSize(second_, columns, secondColumns);
    boxSize(result_, rows, secondColumns);
    firstSize_.setCaption(sizeCaption(rows, columns));
    secondSize_.setCaption(sizeCaption(columns, secondColumns));
    resultSize_.setCaption(sizeCaption(rows, secondColumns));
    // loadSet() turns writeSizes_ off while it calls this, so that showing a set does not write
    // its clamped sizes back into the record.
    if (writeSizes_ && !sets().isEmpty()) {
        sets().current().set({{freeMatrixSets.rows, rows},
                              {freeMatrixSets.columns, columns},
                              {freeMatrixSets.secondRows, columns},
                              {freeMatrixSets.secondColumns, secondColumns}});
    }
    // M1 is rows x columns and M2 is columns x secondColumns, so their shapes match only when all
    // three numbers are equal: 3, 3, 3 will do, 2, 3, 2 will not.
    const bool sameShape = rows == columns && columns == secondColumns;
    add_.setEnabled(sameShape && !sets().isEmpty());
    subtract_.setEnabled(sameShape && !sets().isEmpty());
}

// Makes the window show the current record, or an empty, locked state when there is none. With
// readBack false, held_ is not refreshed; the import uses that and calls readResult() itself at
// the end.
void FreeMatrixWindow::loadSet(bool readBack) {
    const bool any = !sets().isEmpty();
    for (Key* key : {&previous_, &next_, &delete_, &multiply_, &import_})
        key->setEnabled(any);
    showSetNumber();
    // Without a set there is no record to keep what is typed or read, so nothing can be.
    for (EditBox* box : {&first_, &second_, &result_})
        box->setEnabled(any);
    if (!any) {
        for (EditBox* box : {&first_, &second_, &result_}) {
            box->unbind();
            box->setText(QString());
        }
        showSizes();
        return;
    }
    const Record set = sets().current();
    writeSizes_ = false;
    // Stored sizes are brought into 1 to 15, since the computation counts on at least one row and
    // column: a stored 0 is taken as 1.
    const auto size = [](int value) { return std::clamp(value, 1, largestFreeMatrix); };
    sizes_[0] = size(set[freeMatrixSets.rows]);
    sizes_[1] = size(set[freeMatrixSets.columns]);
    sizes_[2] = size(set[freeMatrixSets.secondColumns]);
    showSizes();
    writeSizes_ = true;
    // Bound afresh on every load: the boxes come loose while no set is left to hold them.
    first_.bind(sets(), freeMatrixSets.first);
    second_.bind(sets(), freeMatrixSets.second);
    result_.bind(sets(), freeMatrixSets.result);
    center();
    if (readBack)
        readResult();
}

void FreeMatrixWindow::showSetNumber() {
    setNumber_.setCaption(
        QString("%1/%2").arg(sets().isEmpty() ? 0 : sets().currentNumber()).arg(sets().count()));
}

// Rebuilds held_ from the text of the result box, so a stored result can be transferred without
// computing it again, with just the decimals that the text has. An empty text leaves held_ alone
// and disables the transfer key.
void FreeMatrixWindow::readResult() {
    const QStringList rows = matrixTextRows(result_.text());
    if (rows.isEmpty()) {
        toMemory_.setEnabled(false);
        return;
    }
    held_.clear();
    for (const QString& row : rows)
        held_.push_back(rowValues(paddedRow(row, sizes_[2])));
    toMemory_.setEnabled(true);
}

// Turns a box's text into rows of numbers. No value means that the user refused to drop surplus
// rows, and the caller must stop. Missing rows are reported through tooFew: with 3 rows expected
// and 2 typed, two rows come back and tooFew is true.
std::optional<MatrixRows> FreeMatrixWindow::operand(EditBox& box, int rows, int columns, const QString& name,
                                                    bool& tooFew) {
    QStringList lines = matrixTextRows(box.text());
    if (lines.size() > rows) {
        if (!dialogs::ask(context(), name + " Rows exceeds rows specified, delete extra row(s)?", 20))
            return std::nullopt;
        lines = lines.mid(0, rows);
    }
    for (QString& line : lines)
        line = paddedRow(line, columns);
    tooFew = lines.size() < rows;
    MatrixRows values;
    for (const QString& line : lines)
        values.push_back(rowValues(line));
    return values;
}

// Rows are checked first, then columns, then overflow; a failure at any of these leaves held_ and
// the result box as they were.
void FreeMatrixWindow::compute(MatrixOperation operation) {
    if (sets().isEmpty())
        return;
    store().set(lastFreeOperation, static_cast<int>(operation));
    const auto [rows, columns, secondColumns] = sizes_;
    bool firstShort = false;
    bool secondShort = false;
    const std::optional<MatrixRows> first = operand(first_, rows, columns, "M1", firstShort);
    if (!first)
        return;
    const std::optional<MatrixRows> second = operand(second_, columns, secondColumns, "M2", secondShort);
    if (!second)
        return;
    // This has to come before the back() calls below: past this point both operands have their
    // full row count, which is at least 1, so back() has a row to return.
    if (firstShort || secondShort) {
        return dialogs::showMessage(context(),
                                    "Mismatch between " + whichMatrices(firstShort, secondShort) +
                                        " rows defined and rows populated with values.\n" + closingSentence,
                                    {.leaveOpen = true});
    }
    // The formatted text replaces what was typed, even if the column check then stops the
    // computation. This run goes on with the numbers already parsed; a later one parses the
    // rewritten text, with its decimals.
    first_.setText(matrixText(*first, decimals()));
    second_.setText(matrixText(*second, decimals()));
    const bool firstWide = static_cast<int>(first->back().size()) != columns;
    const bool secondWide = static_cast<int>(second->back().size()) != secondColumns;
    if (firstWide || secondWide) {
        const QString which = whichMatrices(firstWide, secondWide);
        return dialogs::showMessage(context(),
                                    "Mismatch between " + which +
                                        " columns defined and columns populated with values in " + which +
                                        ".\n" + closingSentence,
                                    {.leaveOpen = true});
    }
    // No value here means overflow. held_ is assigned only after the check, so the former result
    // survives.
    std::optional<MatrixRows> result = combined(operation, *first, *second, rows, columns, secondColumns);
    if (!result)
        return dialogs::showMessage(context(), overflowMessage, {.leaveOpen = true});
    held_ = std::move(*result);
    result_.setText(matrixText(held_, decimals()));
    toMemory_.setEnabled(true);
    result_.setColors(QColor(0, 0, 0), QColor(255, 255, 255));
    feedback_.start();
    if (auto* magnify = context().windows.find<MagnifyWindow>("oMagnify"))
        magnify->takeText();
}

// Adds the numbers in held_, not the formatted text, to the calculator's memory. For a 3 x 4
// result, the value in row 1 and column 2 is labelled "MR(3 x 4) [1,2]". Without the calculator's
// main window nothing happens.
void FreeMatrixWindow::transferToMemory() {
    if (!context().windows.isOpen(calc::mainWindowName))
        return;
    const QString size = sizeCaption(sizes_[0], sizes_[2]).trimmed();
    for (std::size_t row = 0; row < held_.size(); ++row) {
        for (std::size_t column = 0; column < held_[row].size(); ++column)
            memory().add(held_[row][column],
                         QString("MR(%1) [%2,%3]").arg(size).arg(row + 1).arg(column + 1));
    }
    calculator().setFormatPosition(calculator().format().position);
    flash(toMemory_, "Xfered");
    // Replaces the colour that flash() has just set, so it must follow that call.
    toMemory_.setBackColor(transferred);
}

void FreeMatrixWindow::flash(Key& key, const QString& shown) {
    if (!flashing_)
        savedCaption_ = key.caption();
    flashing_ = &key;
    key.setCaption(shown);
    key.setBackColor(exported);
    feedback_.start();
}

// Writes the operand boxes as they stand, without parsing them, so no computation is needed first.
// Sizes 2, 3 and 4 give the header "[2,3][3,4]", followed by M1 with its rows and M2 with its
// rows.
void FreeMatrixWindow::exportFile() {
    if (!context().windows.isOpen(calc::mainWindowName))
        return;
    try {
        const std::optional<QString> chosen = askExportPath(context());
        if (!chosen)
            return;
        const QString& path = *chosen;
        const auto [rows, columns, secondColumns] = sizes_;
        QString text =
            QString("[%1,%2][%2,%3]\rM1\r").arg(rows).arg(columns).arg(secondColumns) + first_.text();
        // The M2 marker must start on a line of its own, so a line end is added if the text of M1
        // lacks one.
        if (!text.endsWith('\r') && !text.endsWith('\n'))
            text += '\r';
        text += "M2\r" + second_.text();
        store()[exportBuffer].first().set(exportBuffer.text, text);
        writeFile(path, text.toLatin1());
        flash(export_, "M-CSV Created");
    } catch (const Error& error) {
        warnExportFailed(context(), error);
    }
}

// Does nothing when no file was picked, the path is not a file, or there is no set to take the
// values.
void FreeMatrixWindow::importFile() {
    const std::optional<QString> path = pickMatrixFile(context());
    if (!path || !QFileInfo(*path).isFile() || sets().isEmpty())
        return;
    QString text;
    try {
        text = QString::fromLatin1(readFile(*path));
    } catch (const Error&) {
        return dialogs::warnCounting(context(), importWarningTitle, "Problem in file " + lib::quoted(*path));
    }
    // Zero means that no matrix is selected yet; addRow drops rows until selectMatrix names one.
    importBox_ = 0;
    if (const std::optional<QString> problem = readMatrixFile(text, *path, importReader()))
        dialogs::warnCounting(context(), importWarningTitle, *problem);
    // Accepted sizes blank the stored result, so held_ and the transfer key are brought in line
    // here, also after a reported problem.
    readResult();
}

// The callbacks keep a pointer to this window, so the reader must not be used after the window is
// gone. The published import steps and importFile() both go through them.
MatrixFileReader FreeMatrixWindow::importReader() {
    return {
        .accepts =
            [](const MatrixSizes& size) {
                const auto fits = [](int value) { return value >= 1 && value <= largestFreeMatrix; };
                return fits(size.rows) && fits(size.columns) && fits(size.secondColumns);
            },
        .applySizes =
            [this](const MatrixSizes& size) {
                // The record is changed first, because loadSet() takes the sizes from it. The old
                // texts are blanked too, as addRow appends to what the boxes hold.
                sets().current().set({{freeMatrixSets.rows, size.rows},
                                      {freeMatrixSets.columns, size.columns},
                                      {freeMatrixSets.secondRows, size.columns},
                                      {freeMatrixSets.secondColumns, size.secondColumns},
                                      {freeMatrixSets.first, QString()},
                                      {freeMatrixSets.second, QString()},
                                      {freeMatrixSets.result, QString()}});
                loadSet(false);
            },
        .selectMatrix = [this](int matrix) { importBox_ = matrix; },
        .addRow =
            [this](const QStringList& values) {
                if (importBox_ == 0)
                    return;
                EditBox& box = importBox_ == 1 ? first_ : second_;
                box.setText(box.text() + importedRow(values.join(',')));
            },
    };
}

void FreeMatrixWindow::openMagnify(int number) {
    context().windows.close("oMagnify");
    EditBox& box = number == 1 ? first_ : number == 2 ? second_ : result_;
    // The result's size comes from held_, since sizes_ may have changed after the computation. An
    // empty held_ gives 0 x 0.
    const int rows = number == 1 ? sizes_[0] : number == 2 ? sizes_[1] : static_cast<int>(held_.size());
    const int columns = number == 1   ? sizes_[1]
                        : number == 2 ? sizes_[2]
                                      : (held_.empty() ? 0 : static_cast<int>(held_.back().size()));
    const QString title = number == 3 ? QString("Res Matrix %1 x %2 (No Edit)").arg(rows).arg(columns)
                                      : QString("M%1 %2 x %3 (Editable)").arg(number).arg(rows).arg(columns);
    auto& magnify = context().windows.create<MagnifyWindow>(box, title, rows, columns, number != 3);
    magnify.publishAs("oMagnify");
    const QRect place = box.bounds();
    magnify.moveTo(left() + place.left() + 10, top() + place.top() + 10);
    magnify.show();
}

} // namespace nb::math
