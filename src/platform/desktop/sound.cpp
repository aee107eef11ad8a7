#include "platform/desktop/sound.h"

#include "platform/core/error.h"
#include "platform/desktop/modules.h"
#include "platform/speaker/speaker.h"

namespace nb {
namespace {

/// Null when the module or a library that it needs is missing: the program then stays silent.
std::unique_ptr<Speaker> loadSpeaker() {
    try {
        return loadModule<Speaker>();
    } catch (const Error& error) {
        qWarning("No sound: %s", qUtf8Printable(error.detail()));
        return nullptr;
    }
}

} // namespace

Sound::Sound(bool audible) : audible_(audible) {}

Sound::~Sound() = default;

void Sound::play(const QString& path) {
    lastPlayed_ = path;
    ++timesPlayed_;
    if (audible_ && !speaker_)
        speaker_ = loadSpeaker();
    if (speaker_)
        speaker_->play(path);
}

void Sound::stop() {
    if (speaker_)
        speaker_->stop();
}

} // namespace nb
