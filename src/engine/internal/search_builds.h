// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The builds of the search that AnalysePosition chooses between by the processor it runs on: the
// baseline x86-64 one, and where the compiler can make it, one for x86-64-v3. No part of the
// engine's interface; the tests hold every build to the same results.

#include <span>

#include "engine/analysis.h"

namespace engine {

// Precondition of each build: as AnalysePosition's, and a free cell left.
struct SearchBuild {
  const char* name;
  void (*analyse)(ReportOperation report);
};

// The baseline first, then the one this processor runs besides, if any: AnalysePosition takes the
// last.
std::span<const SearchBuild> SearchBuilds();

}  // namespace engine
