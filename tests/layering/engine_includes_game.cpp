// SPDX-License-Identifier: GPL-3.0-or-later
// Must not compile: the engine's include set holds the engine's own headers alone, so a header
// of the game above it is not found. A test builds this and expects exactly that error.
#include "engine/board.h"
#include "game/players.h"
