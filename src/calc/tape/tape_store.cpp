/*
 * Keeps the tape in two rolls of lines, plain and styled, beside a log of the written texts. A
 * write goes to the plain roll and the log first and is then classified for the styled roll. The
 * text and markup memos are joined from the rolls on reading, so changes to the rolls are reported
 * through the tape table's noteChange. The state table holds the open-line flag and the end at
 * which each roll grows, and the two ends can differ.
 */
#include "calc/tape/tape_store.h"

#include "calc/tape/markup.h"
#include "platform/core/date_text.h"
#include "platform/tables/store.h"

#include <algorithm>

namespace nb::calc {
namespace {

constexpr int startDashes = 37;
constexpr int clearDashes = 24;
constexpr int markDashes = 18;

struct TapeSchema : Schema {
    using Schema::Schema;
    DateTimeField started{*this, "Savedate"};
    MemoField text{*this, "Tape"};
    MemoField markup{*this, "htmltape"};
};

struct LogSchema : Schema {
    using Schema::Schema;
    TextField text{*this, "ctextinfo"};
    FlagField leftOpen{*this, "nocret"};
};

struct TextLineSchema : Schema {
    using Schema::Schema;
    TextField text{*this, "ctext"};
};

struct StyledLineSchema : Schema {
    using Schema::Schema;
    Field<LineKind> kind{*this, "nkind"};
    TextField label{*this, "clabel"};
    TextField value{*this, "cvalue"};
};

struct StateSchema : Schema {
    using Schema::Schema;
    FlagField lineIsOpen{*this, "lopenline"};
    FlagField textGrowsAtTop{*this, "ltextattop"};
    FlagField styledGrowsAtTop{*this, "lstyledattop"};
};

const TapeSchema tapeTable{"PaperTape", 1};
const LogSchema logTable{"ppwriteinfo"};
const TextLineSchema textTable{"PaperTapeText"};
const StyledLineSchema styledTable{"PaperTapeStyled"};
const StateSchema stateTable{"PaperTapeState", 1};

/// Dashes and the time, with a line end of its own so that an empty line follows.
QString stampedRule(int dashes, const QString& stamp) {
    return QString(dashes, tapeDash) + ' ' + stamp + tapeLineEnd;
}

void fill(Record record, const TapeLine& line) {
    record.set(styledTable.kind, line.kind);
    record.set(styledTable.label, line.label);
    record.set(styledTable.value, line.value);
}

} // namespace

// Both rolls are built from the state table, so state_ has to be declared before them. The text
// memo can be read and assigned, and assigning replaces the plain lines; the markup memo is given
// a reader only. Log entries left from before are cleared.
TapeStore::TapeStore(Store& store)
    : tape_(store[tapeTable]),
      state_(store[stateTable]),
      log_(store[logTable]),
      text_(store[textTable], state_, stateTable.textGrowsAtTop),
      styled_(store[styledTable], state_, stateTable.styledGrowsAtTop) {
    tape_.deriveField(
        tapeTable.text, [this](int) { return text(); },
        [this](int, const Value& value) { setText(value.text()); });
    tape_.deriveField(tapeTable.markup, [this](int) { return markup(); });
    if (!log_.isEmpty())
        log_.clear();
}

// The callbacks hold `this` while the table belongs to the Store, so they are taken off before
// this object goes.
TapeStore::~TapeStore() {
    tape_.deriveField(tapeTable.text, {});
    tape_.deriveField(tapeTable.markup, {});
}

QString TapeStore::textLine(int position) const {
    return text_.at(position)[textTable.text];
}

QStringList TapeStore::textLines() const {
    QStringList lines;
    for (int position = 0; position < text_.count(); ++position)
        lines << textLine(position);
    return lines;
}

// Finished lines "A" and "B" give "A\rB\r"; with "B" still open the last line end is left out.
// Where the tape grows at the top, the open line is the first one, so the text still ends with a
// line end. No lines give an empty text.
QString TapeStore::text() const {
    const QString joined = textLines().join(tapeLineEnd);
    const bool endsOpen = hasOpenLine() && text_.growingEnd() == TapeEnd::Bottom;
    return text_.count() == 0 || endsOpen ? joined : joined + tapeLineEnd;
}

// The flag alone is not enough: after the roll is emptied it may still be set, and addText would
// then look for a last line that is not there.
bool TapeStore::hasOpenLine() const {
    return state_.first()[stateTable.lineIsOpen] && text_.count() > 0;
}

// Changing the end finishes the open line, so the next text starts a line of its own. The
// comparison needs the old end and therefore comes before growAt.
void TapeStore::setTextEnd(TapeEnd end) {
    if (end != text_.growingEnd())
        state_.first().set(stateTable.lineIsOpen, false);
    text_.growAt(end);
}

// The closing line end is cut off before splitting, since "A\rB\r" would otherwise give a third,
// empty line. This path does not write to the log.
void TapeStore::setText(const QString& text) {
    text_.reset();
    const bool isEnded = text.endsWith(tapeLineEnd);
    if (!text.isEmpty())
        addText(isEnded ? text.chopped(1) : text, !isEnded && text_.growingEnd() == TapeEnd::Bottom);
}

// With "A" open at the bottom, the text "B\rC" turns the last record into "AB" and appends "C".
// The newest line is the table's last record at either end, so a text left open is not reversed:
// its last piece must stay last for the next text to continue it.
void TapeStore::addText(const QString& text, bool leaveOpen) {
    Table& table = text_.table();
    const bool continuesLine = hasOpenLine();
    QStringList lines = (continuesLine ? table.last()[textTable.text] + text : text).split(tapeLineEnd);
    // The lines of one write read downwards, also where the tape grows upwards.
    if (text_.growingEnd() == TapeEnd::Top && !leaveOpen)
        std::ranges::reverse(lines);
    // Splitting gives at least one piece even for an empty text, so there is a first one to take.
    if (continuesLine)
        table.last().set(textTable.text, lines.takeFirst());
    for (const QString& line : std::as_const(lines))
        table.append({{textTable.text, line}});
    state_.first().set(stateTable.lineIsOpen, leaveOpen);
    tape_.noteChange();
}

TapeLine TapeStore::styledLine(int position) const {
    const Record line = styled_.at(position);
    return {line[styledTable.kind], line[styledTable.label], line[styledTable.value]};
}

QString TapeStore::markup() const {
    QString markup;
    for (int position = 0; position < styled_.count(); ++position)
        markup += markupOf(styledLine(position));
    return markup;
}

void TapeStore::addStyledLine(const TapeLine& line) {
    fill(styled_.table().append(), line);
    tape_.noteChange();
}

void TapeStore::setStyledEnd(TapeEnd end) {
    styled_.growAt(end);
}

// Fills by position from the top, so the lines read in the given order whichever end the roll
// grows at.
void TapeStore::setStyledLines(const std::vector<TapeLine>& lines) {
    styled_.reset(static_cast<int>(lines.size()));
    for (int position = 0; position < styled_.count(); ++position)
        fill(styled_.at(position), lines[position]);
}

void TapeStore::beginStyledLines(const QString& stamp) {
    setStyledLines({{.kind = LineKind::Heading, .value = stamp}});
    setStyledEnd(TapeEnd::Bottom);
    // A label left waiting by the old tape would otherwise claim the first value of the new one.
    styling.pendingLabel.clear();
}

// The text ends with a line end, so stamp and dashes are two finished lines and the first write
// starts a third.
void TapeStore::begin(const QDateTime& now) {
    const QString stamp = timeStampText(now);
    tape_.first().set(tapeTable.started, now);
    setText(stamp + tapeLineEnd + QString(startDashes, tapeDash) + tapeLineEnd);
    setTextEnd(TapeEnd::Bottom);
    beginStyledLines(stamp);
}

// The log gets the text as it was passed, before it is joined to an open line or split, together
// with its open flag.
void TapeStore::writePlain(const QString& text, bool leaveOpen) {
    addText(text, leaveOpen);
    log_.append({{logTable.text, text}, {logTable.leftOpen, leaveOpen}});
}

void TapeStore::write(const QString& text, bool leaveOpen) {
    writePlain(text, leaveOpen);
    if (!styling.isOn || styling.isSuppressed)
        return;
    if (const auto line = classifyWritten(text, leaveOpen, styling.pendingLabel))
        addStyledLine(*line);
}

// The text keeps the end it grows at, whereas the styled lines go back to growing at the bottom.
// Unlike begin, this writes its rule to the log.
void TapeStore::clear(const QDateTime& now) {
    const QString stamp = timeStampText(now);
    text_.reset();
    writePlain(stampedRule(clearDashes, stamp));
    beginStyledLines(stamp);
}

// The styled line is built here directly instead of being classified, and does not depend on the
// styling switches.
void TapeStore::mark(const QDateTime& now) {
    const QString stamp = timeStampText(now);
    writePlain(markTag + stampedRule(markDashes, stamp));
    addStyledLine({.kind = LineKind::Mark, .value = stamp});
}

void TapeStore::turnTo(TapeEnd end) {
    if (end == text_.growingEnd())
        return;
    text_.turnOver();
    styled_.turnOver();
    // After a clear the two grow at different ends.
    styled_.growAt(end);
    tape_.noteChange();
}

void TapeStore::replaceOperator(const QString& level, const QString& previous, const QString& replacement) {
    if (!styling.isOn)
        return;
    // Records count from 1 and new lines are appended, so walking down from the count meets the
    // latest matching line first.
    for (int number = text_.count(); number >= 1; --number) {
        Record line = text_.table()[number];
        if (isOperatorLineOf(line[textTable.text], level)) {
            line.set(textTable.text, replacedOperatorLine(line[textTable.text], previous, replacement));
            text_.noteRewrite();
            break;
        }
    }
    // The styled lines are rebuilt from the text even when no line matched.
    setStyledLines(classifyTape(textLines()));
    tape_.noteChange();
}

} // namespace nb::calc
