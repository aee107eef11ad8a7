#include "platform/ui/theme/font_warm_up.h"

#include <QFontDatabase>

#include <fontconfig/fontconfig.h>

namespace nb::theme {

// Qt asks fontconfig for the same configuration later, and then finds it read; its list of fonts is
// one for all threads. The list needs the platform's font database, which the application object's
// constructor makes: the first hook it calls afterwards runs a quarter of a millisecond before it
// returns. Reading fontconfig's list in the wait, to warm it for Qt's, saves less than the read costs,
// and the read often outlasts the wait.
FontWarmUp::FontWarmUp()
    : reader_([opened = displayOpened_.get_future()]() mutable {
          FcInit();
          if (opened.get())
              QFontDatabase::families();
      }) {}

FontWarmUp::~FontWarmUp() {
    if (!told_)
        displayOpened_.set_value(false);
}

void FontWarmUp::displayOpened() {
    told_ = true;
    displayOpened_.set_value(true);
}

} // namespace nb::theme
