/*
 * Builds a small board model for the scroll tests, with digits that follow from the cell index, so
 * a test states just the shape and the pattern it needs.
 */
#pragma once

#include "board/model/BoardData.h"
#include "board/model/BoardModel.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::GameUi::Testing {

// A board of `cells` open digits, `width` wide; the cell at `placeholderAt`
// is a pattern placeholder.
inline std::shared_ptr<Gameplay::BoardModel>
ScrollBoard(int width, int cells, std::optional<Gameplay::BitArray> pattern = std::nullopt,
            int nextPattern = 0, int placeholderAt = -1) {
    // Digits run 1 to 9 and start over, so cell 9 holds 1 again; a placeholder holds 0. The
    // default `placeholderAt` of -1 matches no index.
    Gameplay::BoardData::CellList list;
    for (int i = 0; i < cells; ++i) {
        const bool placeholder = i == placeholderAt;
        list.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(placeholder ? 0 : 1 + i % 9),
            placeholder, 0));
    }
    // `nextPattern` is narrowed to eight bits here, so keep it within 0 to 255.
    auto data = std::make_shared<Gameplay::BoardData>(
        width, std::move(list), Gameplay::BoardRules{}, std::nullopt, std::move(pattern),
        static_cast<std::uint8_t>(nextPattern), 0, Gameplay::MatchSettings{});
    return std::make_shared<Gameplay::BoardModel>(data, Gameplay::BoardModel::Settings{});
}

} // namespace Corvane::Tallyrun::GameUi::Testing
