#pragma once

#include "board/model/BoardModel.h"

#include <memory>
#include <string_view>

namespace SessionTests {

// A board from a picture of digits ('1'-'9' open, '*' a closed 1), nine wide,
// ids in reading order from 0; spaces are ignored.
inline std::shared_ptr<Corvane::Tallyrun::Gameplay::BoardModel> MakeBoard(std::string_view picture) {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList cells;
    for (const char c : picture) {
        const auto id = static_cast<std::uint32_t>(cells.size());
        if (c >= '1' && c <= '9') {
            cells.push_back(
                std::make_shared<BoardCellData>(id, static_cast<std::uint8_t>(c - '0'), false, 0));
        } else if (c == '*') {
            cells.push_back(std::make_shared<BoardCellData>(id, 1, true, 0));
        }
    }
    auto data = std::make_shared<BoardData>(9, std::move(cells), BoardRules{}, std::nullopt, std::nullopt,
                                            std::nullopt, 0, MatchSettings::Everything);
    BoardModelSettings settings;
    settings.Random = std::make_shared<Corvane::Base::Random>(1);
    return std::make_shared<BoardModel>(std::move(data), settings);
}

} // namespace SessionTests
