/*
 * Attaches itself to the calculator as its tape writer and passes on lines and labels while
 * recording is on. The flag labelsResults links successive calls: a line that begins with "="
 * suppresses the next label.
 */
#include "calc/tape/recorder.h"

#include "calc/engine/calculator.h"
#include "calc/tape/time_wording.h"
#include "platform/core/text.h"

#include <utility>

namespace nb::calc {
namespace {

const QString interimLabel = "IRes =";
const QString conversionLabel = "Cvt =";

QString withBlanksSettled(const QString& text, TapeOptions options) {
    // An opening bracket is padded to the value width even when blanks are to be trimmed.
    if (text == "(")
        return padRight(text, tapeValueWidth);
    return options.keepBlanks ? text : trimBlanks(text);
}

} // namespace

Recorder::Recorder(Store& store, Calculator& calculator) : calculator_(calculator), tape_(store) {
    calculator_.attachTape(this);
}

Recorder::~Recorder() {
    calculator_.attachTape(nullptr);
}

void Recorder::write(const QString& text, TapeOptions options) {
    if (!isRecording)
        return;
    const QString line = withBlanksSettled(text, options);
    if (line == conversionLabel)
        return writeLabel(TapeLabel::ConvertedValue);
    tape_.write(calculator_.mode() == NumberMode::Time ? inHoursAndMinutes(line) : line, options.leaveOpen);
    labelsResults = !line.startsWith('=');
}

void Recorder::writeLabel(TapeLabel label) {
    // With recording off, the flag is not touched. After "=", the first label is dropped and the
    // flag turns true, so the second label is written.
    if (isRecording && std::exchange(labelsResults, true))
        tape_.write(label == TapeLabel::InterimResult ? interimLabel : conversionLabel + ' ', true);
}

void Recorder::replaceOperator(int level, Operator previous, Operator replacement) {
    tape_.replaceOperator(QString::number(level), symbolOf(previous), symbolOf(replacement));
}

} // namespace nb::calc
