#include "board/model/BoardData.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Gameplay {
namespace {

int CheckedWidth(int width) {
    if (width < 1) {
        throw Base::ArgumentOutOfRangeException("width", "Width must be at least 1");
    }
    return width;
}

std::optional<BitArray> NonEmpty(std::optional<BitArray> pattern) {
    if (pattern && pattern->empty()) {
        return std::nullopt;
    }
    return pattern;
}

std::uint8_t CountModLength(std::size_t count, const std::optional<BitArray>& pattern) {
    return pattern ? static_cast<std::uint8_t>(count % pattern->size()) : 0;
}

} // namespace

BoardData::BoardData(int width, int capacity, BoardRules rules)
    : _rules(std::move(rules)), _width(CheckedWidth(width)), _nextCellId(0), _nextPatternIdx(0),
      _cellGeneration(0), _matchSettings(MatchSettings::Everything) {
    _cells.reserve(static_cast<std::size_t>(capacity > 0 ? capacity : 0));
}

BoardData::BoardData(int width, CellList cells, BoardRules rules, std::optional<CellId> nextCellId,
                     std::optional<BitArray> pattern, std::optional<std::uint8_t> nextPatternIdx,
                     std::uint8_t cellGeneration, MatchSettings matchSettings)
    : _cells(std::move(cells)), _rules(std::move(rules)), _width(CheckedWidth(width)),
      _pattern(NonEmpty(std::move(pattern))), _cellGeneration(cellGeneration), _matchSettings(matchSettings) {
    if (nextPatternIdx) {
        _nextPatternIdx = *nextPatternIdx;
    } else {
        _nextPatternIdx = CountModLength(_cells.size(), _pattern);
    }
    if (nextCellId) {
        _nextCellId = *nextCellId;
    } else {
        _nextCellId = _cells.empty() ? CellId(0) : CellId(_cells.back()->Id() + 1);
    }
}

void BoardData::SetPattern(std::optional<BitArray> pattern) {
    _pattern = NonEmpty(std::move(pattern));
}

bool BoardData::IsNextPositionPlayable() const {
    if (!_pattern) {
        return true;
    }
    return (*_pattern)[_nextPatternIdx % _pattern->size()];
}

CellId BoardData::GetNextCellId() {
    _nextPatternIdx = _pattern ? static_cast<std::uint8_t>((_nextPatternIdx + 1u) % _pattern->size()) : 0;
    const CellId id = _nextCellId;
    _nextCellId = CellId(_nextCellId.Value + 1);
    return id;
}

std::shared_ptr<BoardData> BoardData::Clone() const {
    CellList cells;
    cells.reserve(_cells.size());
    for (const auto& cell : _cells) {
        cells.push_back(cell->Clone());
    }
    BoardRules rules;
    rules.reserve(_rules.size());
    for (const auto& rule : _rules) {
        auto copy = rule->Clone();
        if (!copy) {
            throw Base::InvalidCastException("A board rule's clone is not a board rule");
        }
        rules.push_back(std::move(copy));
    }
    return std::make_shared<BoardData>(_width, std::move(cells), std::move(rules), _nextCellId, _pattern,
                                       std::nullopt, 0, MatchSettings::Everything);
}

} // namespace Corvane::Tallyrun::Gameplay
