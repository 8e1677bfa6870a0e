/*
 * Builds, hashes and prints the record of one match. The hash and the text both take the fields in
 * the same order, cells first and the cleared flag last. None() supplies a shared empty record
 * whose cells are null, so printing has to allow for missing cells.
 */
#include "board/model/MatchInfo.h"

#include "base/EnumNames.h"
#include "base/Format.h"

#include <array>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <functional>

namespace Corvane::Tallyrun::Gameplay {

// Names for the match's text form; the tables live here, next to their only reader.
constexpr auto EnumNames(MatchType) {
    using enum MatchType;
    return std::to_array<Base::EnumName<MatchType>>({{None, "None"},
                                                     {RowToRow, "RowToRow"},
                                                     {Horizontal, "Horizontal"},
                                                     {Vertical, "Vertical"},
                                                     {Diagonal, "Diagonal"}});
}
constexpr auto EnumNames(MatchKind) {
    using enum MatchKind;
    return std::to_array<Base::EnumName<MatchKind>>({{None, "None"}, {Equal, "Equal"}, {Sum, "Sum"}});
}

std::string ToString(MatchType type) {
    const std::string_view name = Base::NameOf(type);
    // A value the table does not name is printed as its number.
    return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

std::string ToString(MatchKind kind) {
    const std::string_view name = Base::NameOf(kind);
    return name.empty() ? std::to_string(static_cast<int>(kind)) : std::string(name);
}

MatchInfo::MatchInfo(BoardCellPtr cellA, BoardCellPtr cellB, CellPos cellPosA, CellPos cellPosB,
                     MatchType matchType, MatchKind matchKind, int distance,
                     std::optional<std::vector<int>> linesRemoved, bool fieldCleared)
    : _cellA(std::move(cellA)), _cellB(std::move(cellB)), _cellPosA(cellPosA), _cellPosB(cellPosB),
      _matchType(matchType), _matchKind(matchKind), _distance(distance),
      _linesRemoved(std::move(linesRemoved)), _fieldCleared(fieldCleared) {}

const MatchInfo& MatchInfo::None() {
    static const MatchInfo none(nullptr, nullptr, CellPos::Zero(), CellPos::Zero(), MatchType::None,
                                MatchKind::None, 0, std::nullopt, false);
    return none;
}

std::size_t MatchInfo::Hash() const {
    std::size_t h = 17;
    // Multiplying before adding makes the order count: from 17, mixing 1 then 2 gives 16370, while
    // 2 then 1 gives 16400.
    const auto mix = [&h](std::size_t v) { h = h * 31 + v; };
    // Cells are hashed by address, so separate cell objects with equal contents usually give
    // different hashes, and the result cannot be relied on between runs.
    mix(std::hash<const void*>{}(_cellA.get()));
    mix(std::hash<const void*>{}(_cellB.get()));
    mix(std::hash<CellPos>{}(_cellPosA));
    mix(std::hash<CellPos>{}(_cellPosB));
    mix(static_cast<std::size_t>(_matchType));
    mix(static_cast<std::size_t>(_matchKind));
    mix(std::hash<int>{}(_distance));
    // A missing list and an empty one both mix in nothing and so hash alike.
    if (_linesRemoved) {
        for (const int row : *_linesRemoved) {
            mix(std::hash<int>{}(row));
        }
    }
    mix(_fieldCleared ? 1 : 0);
    return h;
}

std::string MatchInfo::ToString() const {
    // Rows 2 and 5 print as [2, 5]; a missing list prints as [], just like an empty one.
    const std::string rows =
        _linesRemoved ? fmt::format("{}", fmt::join(*_linesRemoved, ", ")) : std::string();
    // Labels and values alternate, so each pair must keep its place. The enum calls are qualified
    // because a plain ToString here would find this member function instead.
    return Base::Format(
        "{0}: {1}, {2}: {3}, {4}: {5}, {6}: {7}, {8}: {9}, {10}: {11}, {12}: {13}, {14}: [{15}], "
        "{16}: {17}",
        "CellA", _cellA ? _cellA->ToString() : std::string(), "CellB",
        _cellB ? _cellB->ToString() : std::string(), "CellPosA", _cellPosA, "CellPosB", _cellPosB,
        "MatchType", Gameplay::ToString(_matchType), "MatchKind", Gameplay::ToString(_matchKind), "Distance",
        _distance, "LinesRemoved", rows, "FieldCleared", _fieldCleared);
}

} // namespace Corvane::Tallyrun::Gameplay
