#pragma once

#include "tools/levelgen/ui/GeneratorCellStyle.h"

#include <filesystem>
#include <memory>

namespace Corvane::Tallyrun::GameUi {
class IBoardStyle;
}

namespace Corvane::Tallyrun::Tools::LevelGen {

// The grid's cell look from a board style: its selected and default
// background colours, its default text and grid colours, and its nine digit
// sprites (a style with fewer leaves
// the rest drawn as text).
std::shared_ptr<const GeneratorCellStyle> CellStyleFromBoardStyle(const GameUi::IBoardStyle& style);
// The shipped board style under an assets folder ("settings/board_style.json"
// and its digits in "board/"); a missing or broken file gives the style's own
// fallback (logged by the style).
std::shared_ptr<const GeneratorCellStyle> LoadBoardCellStyle(const std::filesystem::path& assets);

} // namespace Corvane::Tallyrun::Tools::LevelGen
