#pragma once

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <stop_token>
#include <thread>

namespace nb::storage {

/// Copies a database's write-ahead log back into its file on a thread of its own, once the log has
/// grown and the commits have paused. The copy waits twice for the disk to flush, which no action
/// should wait for; until it is made, the log holds the commits as safely as the file would.
class LogCopier {
public:
    using Clock = std::chrono::steady_clock;

    /// A log of this many pages is copied back, as SQLite would on its own at the commit.
    static constexpr int pagesToCopy = 1000;
    /// The log starts again from its beginning only when a commit finds it copied whole, which
    /// commits that follow each other closely may never do. One that leaves this many pages
    /// waits for a copy, so that the log cannot grow without bound.
    static constexpr int mostPages = 4 * pagesToCopy;
    /// The copy waits until no commit has come for this long...
    static constexpr Clock::duration quiet = std::chrono::milliseconds(50);
    /// ...but no longer than this after the log passed `pagesToCopy`.
    static constexpr Clock::duration longestWait = std::chrono::seconds(1);

    explicit LogCopier(QString databasePath);
    /// Stops the thread. What it had not copied is left to the closing of the database.
    ~LogCopier();

    /// Tells of a commit that left `pages` in the log. Called on the thread that commits, and
    /// cheap unless the log has reached `mostPages`.
    void committed(int pages) noexcept;

private:
    void copyWhenDue(const std::stop_token& stop);

    QString databasePath_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::condition_variable copied_;
    /// Whether the log has passed `pagesToCopy` since the copy before.
    bool isDue_ = false;
    Clock::time_point dueSince_;
    Clock::time_point lastCommit_;
    /// Copies asked for by commits that wait, and the last of them that a copy begun after it answered.
    std::uint64_t copiesAsked_ = 0;
    std::uint64_t copiesAnswered_ = 0;
    std::jthread thread_;
};

} // namespace nb::storage
