#include "platform/desktop/sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

namespace nb {

Sound::Sound(bool audible) : audible_(audible) {}

Sound::~Sound() = default;

void Sound::play(const QString& path) {
    lastPlayed_ = path;
    ++timesPlayed_;
    if (!audible_ || QMediaDevices::defaultAudioOutput().isNull())
        return;
    if (!effect_)
        effect_ = std::make_unique<QSoundEffect>();
    effect_->stop();
    effect_->setSource(path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
    effect_->play();
}

void Sound::stop() {
    if (effect_)
        effect_->stop();
}

} // namespace nb
