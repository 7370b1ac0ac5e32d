// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Mouse buttons and the shift state that mouse handlers receive.

#include "platform/flag_set.h"

namespace platform {

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// ssDouble marks the second press of a double click.
enum TShiftFlag { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
using TShiftState = TFlagSet<TShiftFlag>;

}  // namespace platform
