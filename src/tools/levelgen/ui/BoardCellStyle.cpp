/*
 * Copies the colours and digit sprites that the level grid needs out of a board style, either one
 * passed in or one loaded from an assets folder. The result holds its own copies, so the grid does
 * not go back to the style.
 */
#include "tools/levelgen/ui/BoardCellStyle.h"

#include "game_ui/board/style/ScriptableBoardStyle.h"

#include <algorithm>

namespace Corvane::Tallyrun::Tools::LevelGen {

std::shared_ptr<const GeneratorCellStyle> CellStyleFromBoardStyle(const GameUi::IBoardStyle& style) {
    auto cells = std::make_shared<GeneratorCellStyle>();
    cells->SelectedBackgroundColor = style.GetColor(GameUi::BoardStyleColorKey::SelectedBackgroundColor);
    cells->DefaultBackgroundColor = style.GetColor(GameUi::BoardStyleColorKey::DefaultBackgroundColor);
    cells->DigitColor = style.GetColor(GameUi::BoardStyleColorKey::DefaultTextColor);
    cells->GridColor = style.GetColor(GameUi::BoardStyleColorKey::GridColor);
    const auto& numbers = style.Numbers();
    // The smaller size bounds the copy on both sides: twelve sprites fill the nine slots, four
    // fill the first four and leave the other five null.
    std::copy_n(numbers.begin(), std::min(numbers.size(), cells->Digits.size()), cells->Digits.begin());
    return cells;
}

std::shared_ptr<const GeneratorCellStyle> LoadBoardCellStyle(const std::filesystem::path& assets) {
    const auto style =
        GameUi::ScriptableBoardStyle::Load(assets / "settings/board_style.json", assets / "board");
    return CellStyleFromBoardStyle(*style);
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
