#pragma once

#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"

#include <string>

namespace Corvane::Tallyrun::Gameplay::Testing {

// A 9-wide board in Base64 without its own adds: 'c' a closed 3, a digit an
// open cell.
inline std::string BoardText(const std::string& cells) {
    BoardData::CellList list;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool closed = cells[i] == 'c';
        list.push_back(std::make_shared<BoardCellData>(static_cast<std::uint32_t>(i),
                                                       static_cast<std::uint8_t>(closed ? 3 : cells[i] - '0'),
                                                       closed, 0));
    }
    const BoardData data(9, std::move(list), BoardRules(), std::nullopt, std::nullopt, std::nullopt, 0,
                         MatchSettings::Everything);
    return BoardDataSerializer::SerializeToBase64(data, BoardDataSerializer::NoAddsCount);
}

} // namespace Corvane::Tallyrun::Gameplay::Testing
