/*
 * Plays one sound at a time through a single effect, which is created at the first `play` that
 * finds an output device.
 */
#include "platform/speaker/speaker.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <optional>

namespace nb {
namespace {

class EffectSpeaker : public Speaker {
public:
    void play(const QString& path) override {
        if (QMediaDevices::defaultAudioOutput().isNull())
            return;
        if (!effect_)
            effect_.emplace();
        effect_->stop();
        // Qt resource paths need a URL scheme here: ":/a.wav" becomes "qrc:/a.wav".
        effect_->setSource(path.startsWith(':') ? QUrl("qrc" + path) : QUrl::fromLocalFile(path));
        effect_->play();
    }

    void stop() override {
        if (effect_)
            effect_->stop();
    }

private:
    std::optional<QSoundEffect> effect_;
};

} // namespace

// C linkage keeps the exported name unmangled, matching the name in `Speaker::module`.
extern "C" Q_DECL_EXPORT Speaker* createSpeaker() {
    return new EffectSpeaker;
}

} // namespace nb
