// SPDX-License-Identifier: GPL-3.0-or-later
// Built without Qt's include paths: a public header that needs Qt fails to compile here.
#include "platform/application.h"
#include "platform/bitmap.h"
#include "platform/canvas.h"
#include "platform/colours.h"
#include "platform/control.h"
#include "platform/cursors.h"
#include "platform/display.h"
#include "platform/flag_set.h"
#include "platform/form.h"
#include "platform/geometry.h"
#include "platform/image.h"
#include "platform/input.h"
#include "platform/paint_box.h"
#include "platform/shell.h"
#include "platform/static_text.h"
#include "platform/timer.h"

#ifdef QT_VERSION
#error "a public platform header pulls in Qt"
#endif
