#pragma once

#include <QString>

#include <memory>

namespace nb {

class Speaker;

/// Plays one sound at a time, without waiting for it. Without a sound device it stays silent.
class Sound {
public:
    /// A player that is not audible only remembers what it was asked to play.
    explicit Sound(bool audible);
    ~Sound();

    /// Plays a wave file, or a shipped one (":/sounds/ring.wav").
    void play(const QString& path);
    void stop();

    const QString& lastPlayed() const { return lastPlayed_; }
    int timesPlayed() const { return timesPlayed_; }

private:
    bool audible_;
    std::unique_ptr<Speaker> speaker_;
    QString lastPlayed_;
    int timesPlayed_ = 0;
};

} // namespace nb
