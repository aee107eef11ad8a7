/*
 * Gives values their printed form by kind. A text keeps its line breaks in printed; oneLine is the
 * separate step that folds them.
 */
#include "driver/printing.h"

namespace nb::driver {
namespace {

constexpr int significantDigits = 15;

} // namespace

QString oneLine(QString text) {
    // The pair is replaced first; otherwise "\r\n" would count as two breaks.
    return text.replace("\r\n", "\n").replace('\r', '\n').replace("\n", "\\n");
}

QString printed(const Value& value) {
    switch (value.kind()) {
    case Value::Kind::Null: return ".NULL.";
    case Value::Kind::Number:
        // Negative zero also equals 0 and so loses its sign. Fifteen digits hide binary rounding:
        // 0.1 + 0.2 prints as 0.3.
        return value.number() == 0 ? "0" : QString::number(value.number(), 'g', significantDigits);
    case Value::Kind::Text: return value.text();
    case Value::Kind::Flag: return value.flag() ? ".T." : ".F.";
    case Value::Kind::Date: return value.date().toString("MM/dd/yyyy");
    case Value::Kind::DateTime: return value.dateTime().toString("MM/dd/yyyy hh:mm:ss");
    case Value::Kind::Array: return "(array)";
    case Value::Kind::Object: break;
    }
    return value.object() ? "(object)" : ".NULL.";
}

} // namespace nb::driver
