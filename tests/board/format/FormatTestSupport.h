#pragma once

#include "board/model/BoardData.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace BoardFormatTests {

// "07 00 03" -> {0x07, 0x00, 0x03}; blanks and '|' are ignored so fixtures
// can be laid out field by field.
inline std::vector<std::uint8_t> Hex(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c != ' ' && c != '|') {
            digits.push_back(c);
        }
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i + 1 < digits.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoul(digits.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

inline std::string ToHex(const std::vector<std::uint8_t>& bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (const auto b : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += Digits[b >> 4];
        text += Digits[b & 0x0F];
    }
    return text;
}

// Every stored part of a board in one line, so that a table row can name
// what a reader must build: "w9 next 3 | 0:5 1:1* 2:4 | pattern - idx 0 gen 0".
// A closed cell carries '*', and each cell shows its generation when it is
// not 0 ("4g2").
inline std::string Describe(const Corvane::Tallyrun::Gameplay::BoardData& data) {
    std::string text =
        "w" + std::to_string(data.Width()) + " next " + std::to_string(data.NextCellId().Value) + " |";
    for (const auto& cell : data.Cells()) {
        text += " " + std::to_string(cell->Id()) + ":" + std::to_string(cell->Number());
        if (cell->IsClosed()) {
            text += "*";
        }
        if (cell->Generation() != 0) {
            text += "g" + std::to_string(cell->Generation());
        }
    }
    text += " | pattern ";
    if (const auto& pattern = data.Pattern()) {
        for (const bool bit : *pattern) {
            text += bit ? '1' : '0';
        }
    } else {
        text += "-";
    }
    text += " idx " + std::to_string(data.NextPatternIdx()) + " gen " + std::to_string(data.CellGeneration());
    return text;
}

struct CellFields {
    std::uint32_t Id;
    std::uint8_t Number;
    bool Closed = false;
    std::uint8_t Generation = 0;
};

// A board from explicit cells, for ids, generations and counters that the
// picture builder of the model tests cannot express.
inline std::shared_ptr<Corvane::Tallyrun::Gameplay::BoardData>
MakeData(int width, const std::vector<CellFields>& cells,
         std::optional<std::uint32_t> nextCellId = std::nullopt,
         std::optional<Corvane::Tallyrun::Gameplay::BitArray> pattern = std::nullopt,
         std::optional<std::uint8_t> nextPatternIdx = std::nullopt, std::uint8_t cellGeneration = 0) {
    using namespace Corvane::Tallyrun::Gameplay;
    BoardData::CellList list;
    for (const auto& c : cells) {
        list.push_back(std::make_shared<BoardCellData>(c.Id, c.Number, c.Closed, c.Generation));
    }
    std::optional<CellId> next;
    if (nextCellId) {
        next = CellId(*nextCellId);
    }
    return std::make_shared<BoardData>(width, std::move(list), BoardRules{}, next, std::move(pattern),
                                       nextPatternIdx, cellGeneration, MatchSettings::Everything);
}

// The board of the format's worked example: 5, a closed 1 and 4 in one row
// of 9, next cell id 3, no pattern.
inline std::shared_ptr<Corvane::Tallyrun::Gameplay::BoardData> ThreeCellExample() {
    return MakeData(9, {{0, 5}, {1, 1, true}, {2, 4}});
}

} // namespace BoardFormatTests
