#pragma once

#include "calc/tape/roll.h"
#include "calc/tape/tape_line.h"

class QDateTime;

namespace nb {
class Store;
}

namespace nb::calc {

/// The paper tape as it is kept: as plain text, as styled lines, and as a log of what was written.
/// The memos of the table `PaperTape` are put together from the lines when somebody reads them.
class TapeStore {
public:
    explicit TapeStore(Store& store);
    ~TapeStore();

    /// The one-record table `PaperTape`.
    Table& table() const { return tape_; }

    // The plain text

    const Roll& textRoll() const { return text_; }
    /// The line at a position from the top, counted from 0.
    QString textLine(int position) const;
    QString text() const;
    /// Whether the newest line still waits for its end.
    bool hasOpenLine() const;
    void setTextEnd(TapeEnd end);

    // The styled lines

    const Roll& styledRoll() const { return styled_; }
    TapeLine styledLine(int position) const;
    QString markup() const;
    void addStyledLine(const TapeLine& line);
    void setStyledEnd(TapeEnd end);

    // Both

    /// Begins a new tape, oldest line first.
    void begin(const QDateTime& now);
    /// Adds a text to the plain tape and the log and, while styling is on, to the styled tape.
    void write(const QString& text, bool leaveOpen = false);
    /// Leaves nothing but a time stamp.
    void clear(const QDateTime& now);
    void mark(const QDateTime& now);
    /// Reverses both tapes, unless the text grows at that end already.
    void turnTo(TapeEnd end);
    /// Rewrites the latest operator line of a level, and styles the whole text afresh.
    void replaceOperator(const QString& level, const QString& previous, const QString& replacement);

    /// How written texts become styled lines.
    struct Styling {
        bool isOn = false; ///< On while the tape's window exists.
        bool isSuppressed = false;
        QString pendingLabel = {}; ///< A label whose value has not been written yet.
    };
    Styling styling;

private:
    QStringList textLines() const;
    void setText(const QString& text);
    void addText(const QString& text, bool leaveOpen);
    void writePlain(const QString& text, bool leaveOpen = false);
    void setStyledLines(const std::vector<TapeLine>& lines);
    void beginStyledLines(const QString& stamp);

    Table& tape_;
    Table& state_;
    Table& log_;
    Roll text_;
    Roll styled_;
};

} // namespace nb::calc
