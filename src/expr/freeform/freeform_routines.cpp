#include "expr/freeform/freeform_routines.h"

#include "calc/scripting/launcher_press.h"
#include "expr/freeform/freeform_tables.h"
#include "expr/freeform/freeform_window.h"
#include "expr/freeform/history_text.h"
#include "platform/script/routines.h"
#include "platform/tables/store.h"
#include "platform/ui/window_registry.h"
#include "tools/suite.h"

#include <QRegularExpression>

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace nb::expr {
namespace {

constexpr auto freeFormName = "oFFcalc";

/// The number that each line of the results table holds, read once for as long as the table stays as
/// it is: a script may read every line in turn.
class ResultLines {
public:
    double numberOf(Table& results, double line) {
        if (results.revision() != revision_ || results.structureId() != structureId_) {
            numbers_.clear();
            for (const Record result : results)
                numbers_.try_emplace(result[freeFormResultTable.line], result[freeFormResultTable.number]);
            revision_ = results.revision();
            structureId_ = results.structureId();
        }
        const auto found = numbers_.find(line);
        return found != numbers_.end() ? found->second : 0.0;
    }

private:
    std::uint64_t revision_ = 0;
    std::uint64_t structureId_ = 0;
    std::unordered_map<double, double> numbers_;
};

/// The lines of the stored history, looked through once for as long as it stays as it is: a script
/// may read every line in turn while the free-form calculator is closed.
class HistoryLines {
public:
    Value lineValue(Table& history, int line) {
        if (history.revision() != revision_ || history.structureId() != structureId_) {
            finder_ = LineFinder(history.first()[calcHistoryTable.text]);
            revision_ = history.revision();
            structureId_ = history.structureId();
        }
        return finder_.lineValue(line);
    }

private:
    std::uint64_t revision_ = 0;
    std::uint64_t structureId_ = 0;
    LineFinder finder_;
};

} // namespace

QString functionErrorText(const QString& message) {
    static const QRegularExpression missingFile(R"(^File '(.*)\.prg' does not exist)",
                                                QRegularExpression::CaseInsensitiveOption);
    const auto match = missingFile.match(message);
    if (!match.hasMatch())
        return message;
    return "Function '" + match.captured(1).toUpper() + "()' does not exist" +
           message.mid(match.capturedLength());
}

void addFreeFormRoutines(const tools::Suite& suite) {
    Context& context = suite.context;
    const auto routines = context.routines.category("Free Form Calculator");
    routines.add(
        "lx(line)",
        [&context, stored = std::make_shared<HistoryLines>()](int line) {
            if (auto* open = context.windows.find<FreeFormWindow>(freeFormName))
                return open->lineValue(line);
            // Closed, the calculator would show the stored history: it need not open to read it.
            return stored->lineValue(context.store[calcHistoryTable], line);
        },
        "The value of a line of the free-form calculator's history: a number, or a text without its quotes.");
    routines.add(
        "nffln(line)",
        [&context, lines = std::make_shared<ResultLines>()](int line) {
            return lines->numberOf(context.store[freeFormResultTable], line);
        },
        "The number that the free-form calculator computed on a line; 0 when there is no such line.");
    routines.add(
        "DefineFunctionError(message)", [](const QString& message) { return functionErrorText(message); },
        "An error message about a missing program file, reworded to name the missing function.");
    routines.add(
        "OpenFFCalc(lClose)",
        [&context](bool close) {
            calc::pressLauncher(context, {"Command81", "Command82"}, close);
        },
        "Opens the free-form calculator hidden, or closes it.");
}

} // namespace nb::expr
