// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the platform's Qt-facing headers are its own, out of reach of the game.
#include "platform/internal/widgets.h"
