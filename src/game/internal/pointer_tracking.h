// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the board last saw under the mouse, HoverCell, and the board's cursor that follows it: the
// controller's part that the board's mouse moves and its own marks set. The window's calls are
// TrackHover and PointerArrived (controller.h).

#include <functional>
#include <optional>

#include "game/controller.h"
#include "platform/cursors.h"

namespace game::pointer_tracking {

// No cell seen yet, no cursor to set and no pointer to find.
void Reset();
// The board's cursor, and where the pointer rests (ControllerSinks::PointerCell).
void Attach(std::function<void(platform::TCursor cursor)> boardCursor,
            std::function<std::optional<engine::CellIndex>()> pointerCell);
// The game starts: no cell seen under the mouse, the arrow over the board.
void Start();
// Right after a mark the board has seen nothing, so that the next mouse move counts wherever it
// goes, and the arrow shows until then.
void MarkPlaced();
// The person's pointer usually rests where it was while the computer moves; where it rests
// counts as a mouse move there, so that a click without moving places the mark.
void CountRestingPointer();

}  // namespace game::pointer_tracking
