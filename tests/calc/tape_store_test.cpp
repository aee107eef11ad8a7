/*
 * Checks the store behind the paper tape, which keeps a plain text and a styled roll of the same
 * lines. Either end can receive new lines, and turning the tape reverses what is there. The
 * fixture begins a tape at a fixed time, and its two helpers shorten the contents so that both
 * forms can be compared as short strings. The last test saves the tape as a text file and a page.
 */
#include "calc/tape/tape_files.h"
#include "calc/tape/tape_store.h"
#include "platform/core/error.h"
#include "platform/desktop/files.h"
#include "platform/tables/store.h"

#include <QDateTime>

#include <QTemporaryDir>
#include <algorithm>

#include <gtest/gtest.h>

namespace nb::calc {
namespace {

class TapeStoreTest : public testing::Test {
protected:
    TapeStoreTest() {
        // Styling is on before the tape begins, and the opening stamp is then the first line of
        // the styled roll.
        tape.styling.isOn = true;
        tape.begin(now);
    }

    /// The tape text with "|" for line ends, "S" for the stamp and one dash for each run of them.
    std::string text() const {
        QString text = tape.text().replace(stamp, "S").replace('\r', '|');
        // One replacement turns a run of four dashes into two, so it is repeated until no pair is
        // left.
        while (text.contains("——"))
            text.replace("——", "—");
        return text.toStdString();
    }

    std::string styledValues() const {
        QStringList values;
        for (int position = 0; position < tape.styledRoll().count(); ++position)
            values << tape.styledLine(position).value;
        return values.join('|').replace(stamp, "S").toStdString();
    }

    // The member stamp is this same moment as the tape writes it, so the two must be changed
    // together.
    const QDateTime now{{2026, 3, 7}, {14, 5, 9}};
    const QString stamp = "03/07/2026::14:05:09";
    QTemporaryDir folder;
    Store store{folder.path()};
    TapeStore tape{store};
};

TEST_F(TapeStoreTest, NewestFirstKeepsPiecesAndMarksWhole) {
    tape.write("1");
    tape.turnTo(TapeEnd::Top);
    tape.write("Sqrt(16) =", true);
    tape.write("4");
    tape.mark(now);
    // A label and the value that followed it share one line, and turning the tape moves that line
    // as a whole without swapping its parts.
    EXPECT_EQ(text(), "[Mark]— S||Sqrt(16) =4|1|—|S|");
    EXPECT_EQ(styledValues(), "S|4|1|S");

    tape.turnTo(TapeEnd::Bottom);
    EXPECT_EQ(text(), "S|—|1|Sqrt(16) =4||[Mark]— S|");
    EXPECT_EQ(styledValues(), "S|1|4|S");
}

TEST_F(TapeStoreTest, AfterAClearOnlyTheTextStillGrowsAtTheTop) {
    tape.turnTo(TapeEnd::Top);
    tape.clear(now);
    tape.write("1");
    // After the clear the text puts the new line above the stamp, but the styled roll puts it
    // below. Turning the tape reverses both, so the roll then reads 1, S and takes the 2 at its
    // end.
    EXPECT_EQ(text(), "1|— S||");
    EXPECT_EQ(styledValues(), "S|1");

    tape.turnTo(TapeEnd::Bottom);
    tape.write("2");
    EXPECT_EQ(text(), "|— S|1|2|");
    EXPECT_EQ(styledValues(), "1|S|2");
}

TEST_F(TapeStoreTest, OnlyTheLatestLineOfAnOperatorIsRewritten) {
    tape.write("[L2] *");
    tape.write("[L2] +");
    tape.write("[L3] *");
    tape.turnTo(TapeEnd::Top);
    // Level 2 had a multiplication before its plus. The search must stop at the newer line, and
    // the older one stays as it was written.
    tape.replaceOperator("2", "+", "-");
    EXPECT_EQ(text(), R"([L3] *|[L2]  Op "+" replaced by:)" + std::string(15, ' ') + "-|[L2] *|—|S|");
    EXPECT_EQ(styledValues(), "*|-|*|S");
}

TEST_F(TapeStoreTest, FilesAreInWindows1252) {
    tape.write("é π 😀 ? —");
    const QString base = saveTapeFiles(tape, folder.filePath("tapes"), now);
    EXPECT_EQ(base, folder.filePath("tapes/03_07_26_14_05_09"));
    // The set has é as E9 and the long dash as 97. It has neither π nor the emoji, and each of
    // these becomes one question mark, though the emoji takes two units in a QString.
    EXPECT_EQ(readFile(base + ".txt"),
              stamp.toLatin1() + '\r' + QByteArray(37, '\x97') + "\r\xE9 ? ? ? \x97\r");
    const QByteArray page = readFile(base + ".html");
    // A document type keeps browsers out of quirks mode; the declared set agrees with the bytes.
    EXPECT_TRUE(page.startsWith("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">"));
    // Where char is signed, a byte from 80 up is negative, so this proves the page to be plain
    // ASCII. Such bytes mean the same in UTF-8, which the page declares.
    EXPECT_TRUE(std::all_of(page.begin(), page.end(), [](char byte) { return byte > 0; }));
    EXPECT_TRUE(page.contains("&#233; &#960; &#128512; ? &#8212;"));
    EXPECT_TRUE(page.contains(".number {color:rgb(0,0,0);"));

    EXPECT_THROW(saveTapeFiles(tape, base + ".txt/below a file", now), Error);
}

} // namespace
} // namespace nb::calc
