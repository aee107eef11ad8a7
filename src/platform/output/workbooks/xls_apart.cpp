#include "platform/output/workbooks/xls_apart.h"

#include "platform/codecs/cell_lines.h"

#include <QDeadlineTimer>
#include <QProcess>

#include <sys/resource.h>

namespace nb::output {
namespace {

/// Far beyond any sheet that a user reads, and short of what would stop the program.
constexpr qsizetype largestReply = 256 << 20;
constexpr int longestSeconds = 30;

void limitMemory() {
#ifndef __SANITIZE_ADDRESS__
    // The sanitizers reserve more address space than any limit that leaves room to read.
    const rlimit limit{rlim_t(4) << 30, rlim_t(4) << 30};
    setrlimit(RLIMIT_AS, &limit);
#endif
}

} // namespace

std::optional<SheetCells> readCellsApart(const QString& program, const QString& path) {
    QProcess reader;
    reader.setProgram(program);
    reader.setArguments({path});
    reader.setStandardInputFile(QProcess::nullDevice());
    reader.setStandardErrorFile(QProcess::nullDevice());
    reader.setChildProcessModifier(limitMemory);
    reader.start(QIODevice::ReadOnly);
    if (!reader.waitForStarted())
        return std::nullopt;

    const QDeadlineTimer deadline{std::chrono::seconds(longestSeconds)};
    QByteArray reply;
    while (reader.state() != QProcess::NotRunning && !deadline.hasExpired() && reply.size() <= largestReply) {
        reader.waitForReadyRead(int(std::max<qint64>(deadline.remainingTime(), 1)));
        reply += reader.readAllStandardOutput();
    }
    if (reader.state() != QProcess::NotRunning) {
        reader.kill();
        reader.waitForFinished();
        return std::nullopt;
    }
    reply += reader.readAllStandardOutput();
    if (reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0 || reply.size() > largestReply)
        return std::nullopt;
    return cell_lines::cellsOf(reply);
}

} // namespace nb::output
