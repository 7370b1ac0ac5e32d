// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analysis as a straightforward byte-array search: every immediate-win test puts a mark on
// each empty cell and scans the line table. The yardstick the engine's analysis is measured by.

#include <cstdint>

#include "engine/analysis.h"

namespace literal {

void AnalysePosition(engine::ReportOperation report);
std::uint64_t LevelsOpened();

}  // namespace literal
