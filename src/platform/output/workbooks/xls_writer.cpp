/*
 * Builds a BIFF5 workbook with one sheet in memory and wraps it in a compound file. toXls() checks
 * the size of the sheet, then joins the book's section, which holds the fonts, the looks and the
 * sheet's position, to the sheet's section with the cells. Cells name their look by its index, and
 * looks name their font in the same way, so the order in which these are written has to match the
 * enums.
 */
#include "platform/output/workbooks/xls.h"

#include "platform/core/error.h"
#include "platform/core/number_text.h"
#include "platform/core/windows1252.h"
#include "platform/output/workbooks/compound_file.h"
#include "platform/output/workbooks/little_endian.h"

namespace nb::output {
namespace {

// The header takes one more row, which makes 16,384, the most that the format has.
constexpr int mostRecords = 16'383;
constexpr int mostColumns = 256;
constexpr int longestText = 255;

/// The kinds of BIFF5 record that a plain workbook needs.
enum class Biff {
    End = 0x000A,
    Font = 0x0031,
    BookWindow = 0x003D,
    CodePage = 0x0042,
    ColumnInfo = 0x007D,
    SheetEntry = 0x0085,
    Look = 0x00E0,
    Dimensions = 0x0200,
    NumberCell = 0x0203,
    TextCell = 0x0204,
    FlagCell = 0x0205,
    SheetWindow = 0x023E,
    Style = 0x0293,
    NumberFormat = 0x041E,
    Begin = 0x0809,
};

enum Section { BookSection = 0x05, SheetSection = 0x10 };
// These are indexes into the fonts in the order that writeFonts() writes them. Two more plain
// fonts follow BoldFont, and no look uses them.
enum Font { PlainFont, BoldFont, FontCount = 4 };
// A workbook's own formats are numbered from 164, so DateTimeFormat is 165.
enum NumberFormat { GeneralFormat = 0, DateFormat = 164, DateTimeFormat };
/// The fifteen looks before these belong to the built-in styles.
enum Look { PlainLook = 15, HeaderLook, DateLook, DateTimeLook };

using Data = LittleEndian;

// The length counts the data alone, without the four bytes before it: an End record is 0A 00 00
// 00.
void write(LittleEndian& out, Biff kind, const Data& data = {}) {
    out.u16(static_cast<int>(kind)).u16(data.size()).raw(data.bytes());
}

// The length has a single byte, so the text may have at most 255: "Arial" becomes 05 and its five
// letters.
QByteArray counted(const QByteArray& text) {
    return Data().u8(text.size()).raw(text).bytes();
}

void begin(LittleEndian& out, Section section) {
    constexpr int version = 0x0500, build = 0x096C, year = 1993;
    write(out, Biff::Begin, Data().u16(version).u16(section).u16(build).u16(year));
}

void writeFonts(LittleEndian& out) {
    // A twip is a twentieth of a point, so 200 twips are 10 points.
    constexpr int twips = 200, automaticColour = 0x7FFF, normal = 400, bold = 700, plainFeaturesSize = 6;
    for (int font = 0; font < FontCount; ++font) {
        Data data;
        data.u16(twips).u16(0).u16(automaticColour).u16(font == BoldFont ? bold : normal);
        write(out, Biff::Font, data.zeros(plainFeaturesSize).raw(counted("Arial")));
    }
}

// The looks get their indexes from the order of writing: 0 to 14 for the styles, then 15 to 18 for
// the cells, as in the enum Look. If the last four were swapped, dates would show as plain numbers
// or headers would lose their bold font.
void writeLooks(LittleEndian& out) {
    constexpr int ofStyle = 0xFFF5, ofCell = 0x0001;
    const auto writeLook = [&out](int owner, Font font, NumberFormat format) {
        constexpr int atBottom = 0x20, ownFontAndFormat = 0x0C, noFill = 0x20C0, noBorders = 0;
        Data data;
        data.u16(font).u16(format).u16(owner).u8(atBottom).u8(owner == ofCell ? ownFontAndFormat : 0);
        write(out, Biff::Look, data.u32(noFill).u32(noBorders));
    };
    write(out, Biff::NumberFormat, Data().u16(DateFormat).raw(counted(dateCellFormat)));
    write(out, Biff::NumberFormat, Data().u16(DateTimeFormat).raw(counted(dateTimeCellFormat)));
    for (int look = 0; look < PlainLook; ++look)
        writeLook(ofStyle, PlainFont, GeneralFormat);
    writeLook(ofCell, PlainFont, GeneralFormat);
    writeLook(ofCell, BoldFont, GeneralFormat);
    writeLook(ofCell, PlainFont, DateFormat);
    writeLook(ofCell, PlainFont, DateTimeFormat);

    // The high bit marks the style as built in, and the rest of that field is the index of its
    // look, here 0.
    constexpr int builtIn = 0x8000, normalStyle = 0, noOutline = 0xFF;
    write(out, Biff::Style, Data().u16(builtIn).u8(normalStyle).u8(noOutline));
}

// The offset fills a field of fixed width, so the section has the same size for every offset.
// toXls() relies on that when it builds the section once just to measure it.
QByteArray bookSection(qsizetype sheetOffset) {
    constexpr int codePage = 1252;
    constexpr int width = 16'000, height = 10'000, showsBarsAndTabs = 0x38, selectedTabs = 1, tabShare = 600;
    LittleEndian out;
    begin(out, BookSection);
    write(out, Biff::CodePage, Data().u16(codePage));
    write(out, Biff::BookWindow,
          Data().u32(0).u16(width).u16(height).u16(showsBarsAndTabs).u32(0).u16(selectedTabs).u16(tabShare));
    writeFonts(out);
    writeLooks(out);
    write(out, Biff::SheetEntry, Data().u32(sheetOffset).u16(0).raw(counted("Sheet1")));
    write(out, Biff::End);
    return out.bytes();
}

void requireAtMost(qsizetype count, int most, const QString& what) {
    if (count > most) {
        throw Error(QString("An Excel 5.0 sheet holds at most %1 %2; there are %3.")
                        .arg(groupedText(most), what, groupedText(static_cast<double>(count))));
    }
}

// A date is stored as a plain number, and its look makes it show as a date. Null writes no record,
// which leaves the cell empty.
void writeCell(LittleEndian& out, int row, int column, const Value& value, LongTexts longTexts) {
    const auto cell = [=](Look look) { return Data().u16(row).u16(column).u16(look); };
    switch (value.kind()) {
    case Value::Kind::Number: return write(out, Biff::NumberCell, cell(PlainLook).f64(value.number()));
    case Value::Kind::Date: return write(out, Biff::NumberCell, cell(DateLook).f64(serialDay(value)));
    case Value::Kind::DateTime: return write(out, Biff::NumberCell, cell(DateTimeLook).f64(serialDay(value)));
    case Value::Kind::Flag: return write(out, Biff::FlagCell, cell(PlainLook).u8(value.flag()).u8(0));
    case Value::Kind::Text: {
        // The text is encoded first, so that the limit and the stored length count the bytes that
        // are written. Cutting comes before the check, which therefore cannot fail for a text that
        // may be cut.
        QByteArray text = toWindows1252(value.text());
        if (longTexts == LongTexts::Cut)
            text.truncate(longestText);
        requireAtMost(text.size(), longestText, "characters in a cell");
        return write(out, Biff::TextCell, cell(row == 0 ? HeaderLook : PlainLook).u16(text.size()).raw(text));
    }
    default: return;
    }
}

QByteArray sheetSection(const Worksheet& sheet, LongTexts longTexts) {
    constexpr int unitsPerCharacter = 256, usualSelectedView = 0x06B6;
    const int columns = static_cast<int>(sheet.headers.size());
    const int records = static_cast<int>(sheet.rows.size());
    LittleEndian out;
    begin(out, SheetSection);
    for (int column = 0; column < columns; ++column) {
        // Widths are stored in 256ths of a character. The widest column, of 62 characters, gives
        // 15,872, which fits in 16 bits.
        const int width = sheet.widthOf(column) * unitsPerCharacter;
        write(out, Biff::ColumnInfo, Data().u16(column).u16(column).u16(width).u16(PlainLook).u32(0));
    }
    // The ends lie one past the last row and column: three records and the header fill rows 0 to
    // 3, and the end is 4.
    write(out, Biff::Dimensions, Data().u16(0).u16(records + 1).u16(0).u16(columns).u16(0));
    for (int row = 0; row <= records; ++row) {
        for (int column = 0; column < columns; ++column)
            writeCell(out, row, column, row == 0 ? Value(sheet.headers[column]) : sheet.rows[row - 1][column],
                      longTexts);
    }
    write(out, Biff::SheetWindow, Data().u16(usualSelectedView).u32(0).u32(0));
    write(out, Biff::End);
    return out.bytes();
}

} // namespace

QByteArray toXls(const Worksheet& sheet, LongTexts longTexts) {
    // Both checks run before anything is built, so the counts fit the int variables and the 16-bit
    // fields of sheetSection().
    requireAtMost(std::ssize(sheet.rows), mostRecords, "records");
    requireAtMost(sheet.headers.size(), mostColumns, "columns");
    // The book's section says where the sheet's begins, which is at its own end.
    const qsizetype sheetOffset = bookSection(0).size();
    return compoundFile("Book", bookSection(sheetOffset) + sheetSection(sheet, longTexts));
}

} // namespace nb::output
