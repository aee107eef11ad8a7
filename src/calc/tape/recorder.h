#pragma once

#include "calc/engine/tape_writer.h"
#include "calc/tape/tape_store.h"

namespace nb::calc {

class Calculator;

/// The gate between the calculator and its tape: it lets lines through while recording is on, and
/// gives them their final wording.
class Recorder : public TapeWriter {
public:
    Recorder(Store& store, Calculator& calculator);
    ~Recorder() override;

    TapeStore& tape() { return tape_; }

    void write(const QString& text, TapeOptions options) override;
    void writeLabel(TapeLabel label) override;
    void replaceOperator(int level, Operator previous, Operator replacement) override;

    bool isRecording = false;
    /// False directly after an "=" line, under which a result stands without its label.
    bool labelsResults = true;

private:
    Calculator& calculator_;
    TapeStore tape_;
};

} // namespace nb::calc
