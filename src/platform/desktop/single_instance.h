#pragma once

#include "platform/core/signal.h"

#include <QString>

#include <memory>

class QSocketNotifier;

namespace nb {

/// Lets one program at a time use a working folder. The lock goes with its program, also a killed one.
class SingleInstance {
public:
    /// Claims the folder, or else tells the program that holds it of the attempt. Needs no event loop,
    /// so that a start can claim its folder while the display opens.
    explicit SingleInstance(const QString& workingFolder);
    ~SingleInstance();

    /// False when another program holds the folder.
    bool isFirst() const { return first_; }

    /// From now on, tells of later starts; on the thread that runs the event loop. Knocks that came
    /// before are told then.
    void answerKnocks();

    /// A later start found this program running.
    Signal<> anotherStarted;

private:
    void listen();
    void answerKnock();

    /// Locked while this program holds the folder.
    int lockFile_ = -1;
    QString socketPath_;
    int listener_ = -1;
    std::unique_ptr<QSocketNotifier> knocks_;
    bool first_ = true;
};

} // namespace nb
