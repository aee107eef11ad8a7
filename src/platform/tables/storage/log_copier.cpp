#include "platform/tables/storage/log_copier.h"

#include "platform/core/error.h"
#include "platform/tables/storage/database.h"

#include <QtDebug>

#include <memory>
#include <system_error>
#include <utility>

namespace nb::storage {

namespace {

/// Copies what no reader still needs. A copy that is left unfinished, by a reader or a copy of
/// another program's, goes on at the next one.
void copyBack(Database& database) {
    Statement copy(database, "PRAGMA wal_checkpoint(PASSIVE)");
    while (copy.next()) {
    }
}

} // namespace

LogCopier::LogCopier(QString databasePath) : databasePath_(std::move(databasePath)) {}

LogCopier::~LogCopier() = default;

void LogCopier::committed(int pages) noexcept {
    if (pages < pagesToCopy)
        return;
    std::unique_lock lock(mutex_);
    const Clock::time_point now = Clock::now();
    lastCommit_ = now;
    if (!std::exchange(isDue_, true))
        dueSince_ = now;
    if (!thread_.joinable()) {
        try {
            thread_ = std::jthread([this](const std::stop_token& stop) { copyWhenDue(stop); });
        } catch (const std::system_error&) {
            // Without a thread the log is folded in when the database closes.
            return;
        }
    }
    if (pages < mostPages) {
        wake_.notify_all();
        return;
    }
    const std::uint64_t asked = ++copiesAsked_;
    wake_.notify_all();
    copied_.wait(lock, [&] { return copiesAnswered_ >= asked; });
}

void LogCopier::copyWhenDue(const std::stop_token& stop) {
    std::unique_ptr<Database> database;
    std::unique_lock lock(mutex_);
    while (!stop.stop_requested()) {
        const bool isAsked = copiesAsked_ != copiesAnswered_;
        if (!isDue_ && !isAsked) {
            wake_.wait(lock, stop, [this] { return isDue_ || copiesAsked_ != copiesAnswered_; });
            continue;
        }
        const Clock::time_point at = std::min(lastCommit_ + quiet, dueSince_ + longestWait);
        if (!isAsked && Clock::now() < at) {
            wake_.wait_until(lock, stop, at, [this] { return copiesAsked_ != copiesAnswered_; });
            continue;
        }
        isDue_ = false;
        const std::uint64_t asked = copiesAsked_;
        lock.unlock();
        try {
            if (!database) {
                database = std::make_unique<Database>(databasePath_);
                database->setCheckpointOnClose(false);
            }
            copyBack(*database);
        } catch (const Error& error) {
            // Nothing is lost: the log keeps what it holds, and the next copy or the closing tries again.
            qDebug().noquote() << error.message() << error.detail();
        }
        lock.lock();
        copiesAnswered_ = asked;
        copied_.notify_all();
    }
}

} // namespace nb::storage
