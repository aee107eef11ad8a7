#pragma once

// Everything that the header of an ordinary window needs.

#include "platform/ui/controls/canvas.h"
#include "platform/ui/controls/check_box.h"
#include "platform/ui/controls/date_box.h"
#include "platform/ui/controls/edit_box.h"
#include "platform/ui/controls/key.h"
#include "platform/ui/controls/label.h"
#include "platform/ui/controls/lists.h"
#include "platform/ui/controls/number_box.h"
#include "platform/ui/controls/option_group.h"
#include "platform/ui/controls/page_frame.h"
#include "platform/ui/controls/panel.h"
#include "platform/ui/controls/spinner.h"
#include "platform/ui/controls/text_box.h"
#include "platform/ui/window.h"
#include "platform/ui/window_timer.h"
