// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told of a drawing made of parts of its own, as the board is made of
// cells: the parts in named groups, each part with a name, a description and its place. The
// drawing hands in functions, so that the texts are always those of what is drawn now.

#include <functional>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

struct TPartGroup {
  std::string Name;  // none for a group a screen reader passes through without a word
  int Count = 0;     // parts in the group
  std::string Description;
};

struct TAccessibleParts {
  std::string Name;  // of the whole drawing
  // The parts are numbered from 0 through the groups in order: the first group's, then the
  // next one's.
  std::vector<TPartGroup> Groups;
  std::function<std::string(int part)> PartName;
  std::function<std::string(int part)> PartDescription;
  // Where the part lies, in the drawing's design pixels.
  std::function<TRect(int part)> PartBounds;
};

}  // namespace platform
