#include "platform/desktop/sound.h"

#include "platform/speaker/speaker.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace nb {
namespace {

/// Null when the module, which stands beside the program, or a library that it needs is missing.
Speaker* loadSpeaker() {
    QLibrary module(QDir(QCoreApplication::applicationDirPath()).filePath(Speaker::moduleName));
    const auto create = reinterpret_cast<Speaker::Factory>(module.resolve(Speaker::factoryName));
    if (create)
        return create();
    qWarning("No sound: %s", qUtf8Printable(module.errorString()));
    return nullptr;
}

} // namespace

Sound::Sound(bool audible) : audible_(audible) {}

Sound::~Sound() = default;

void Sound::play(const QString& path) {
    lastPlayed_ = path;
    ++timesPlayed_;
    if (audible_ && !speaker_)
        speaker_.reset(loadSpeaker());
    if (speaker_)
        speaker_->play(path);
}

void Sound::stop() {
    if (speaker_)
        speaker_->stop();
}

} // namespace nb
