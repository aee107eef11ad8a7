#pragma once

#include "platform/desktop/clock.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/http.h"
#include "platform/desktop/opener.h"
#include "platform/desktop/random.h"
#include "platform/desktop/services.h"
#include "platform/desktop/sound.h"

namespace nb {

/// Everything that a program takes from the machine it runs on.
struct Desktop {
    /// A quiet desktop, for tests, starts no program and plays no sound.
    enum class Mode { Real, Quiet };

    Desktop(Folders where, Mode how)
        : mode(how), folders(std::move(where)), opener(how == Mode::Real), sound(how == Mode::Real) {}

    const Mode mode;
    const Folders folders;
    Clock clock;
    Random random;
    Opener opener;
    Sound sound;
    Services services{folders.servicesFile()};
    Http http{clock};
};

} // namespace nb
