#pragma once

#include "platform/core/module_file.h"

#include <QString>

namespace nb {

/// The way to the sound device. It lives in a module of its own, loaded at the first sound, so that the
/// program starts without the multimedia libraries.
class Speaker {
public:
    static constexpr ModuleFile module{"numbrava-speaker", "createSpeaker", "plays sounds"};

    virtual ~Speaker() = default;

    /// Ends the present sound and starts a wave file, if there is a device.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
};

} // namespace nb
