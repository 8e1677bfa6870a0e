#pragma once

#include "board/model/BoardCellData.h"
#include "board/model/CellPos.h"
#include "board/model/MatchInfo.h"

#include <string>

namespace Corvane::Tallyrun::BoardTools {

// A cell in the board notation of the tools, with its position: "7 (0, 3)",
// "*7 (0, 3)" for a closed 7, ". (0, 3)" for a placeholder.
std::string CellText(const Gameplay::BoardCellData& cell, Gameplay::CellPos pos);

// A match that was found, for a person: "1 (0, 0) + 9 (0, 1): Horizontal,
// Sum, distance 0, row 0 removed, field cleared". The match must not be None.
std::string MatchText(const Gameplay::MatchInfo& match);

} // namespace Corvane::Tallyrun::BoardTools
