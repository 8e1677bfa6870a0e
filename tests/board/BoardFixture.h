#pragma once

#include "board/model/BoardModel.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace BoardTests {

// Builds a board from a picture in reading order: a digit is an open cell,
// '*' a closed cell (digit 1), '.' a placeholder; anything else is ignored,
// so rows may be spaced out for reading. Ids run from 0 in reading order,
// and the model's random source is seeded so runs repeat.
inline std::unique_ptr<Corvane::Tallyrun::Gameplay::BoardModel>
MakeBoard(std::string_view picture, int width = 9,
          std::optional<Corvane::Tallyrun::Gameplay::BitArray> pattern = std::nullopt,
          std::optional<std::uint8_t> nextPatternIdx = std::nullopt,
          Corvane::Tallyrun::Gameplay::BoardRules rules = {}, std::int32_t seed = 1) {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList cells;
    for (const char c : picture) {
        const auto id = static_cast<std::uint32_t>(cells.size());
        if (c >= '1' && c <= '9') {
            cells.push_back(
                std::make_shared<BoardCellData>(id, static_cast<std::uint8_t>(c - '0'), false, 0));
        } else if (c == '*') {
            cells.push_back(std::make_shared<BoardCellData>(id, 1, true, 0));
        } else if (c == '.') {
            cells.push_back(std::make_shared<BoardCellData>(id, 0, true, 0));
        }
    }
    auto data = std::make_shared<BoardData>(width, std::move(cells), std::move(rules), std::nullopt,
                                            std::move(pattern), nextPatternIdx, 0, MatchSettings::Everything);
    BoardModelSettings settings;
    settings.Random = std::make_shared<Corvane::Base::Random>(seed);
    return std::make_unique<BoardModel>(std::move(data), settings);
}

// A pattern from a text of '1' and '0'.
inline Corvane::Tallyrun::Gameplay::BitArray Bits(std::string_view text) {
    Corvane::Tallyrun::Gameplay::BitArray bits;
    for (const char c : text) {
        bits.push_back(c == '1');
    }
    return bits;
}

inline std::vector<std::uint32_t> Ids(const std::vector<Corvane::Tallyrun::Gameplay::BoardCellPtr>& cells) {
    std::vector<std::uint32_t> ids;
    for (const auto& cell : cells) {
        ids.push_back(cell->Id());
    }
    return ids;
}

// Expects `action` to throw E with exactly this message and parameter name.
template <typename E, typename F>
void ExpectThrows(F&& action, const std::string& message, const std::string& paramName = {}) {
    try {
        action();
        ADD_FAILURE() << "expected an error: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.Message(), message);
        if constexpr (requires { e.ParamName(); }) {
            EXPECT_EQ(e.ParamName(), paramName);
        }
    }
}

} // namespace BoardTests
