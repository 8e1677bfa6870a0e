// Growth at the end of the board through the playable pattern: appends,
// the two add steps, the add-step preview, the stage reset and copies.
#include "board/model/BoardModel.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Gameplay {
namespace {

// At most this many placeholders go before one digit, so a pattern without
// a playable bit cannot stall an append.
constexpr int MaxPlaceholdersPerCell = 32;

// Rounds to the nearest integer, a half to the even neighbour, whatever the
// floating-point environment's rounding mode is.
int RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    auto result = static_cast<long long>(floor);
    // For example, 2.5 has the even floor 2 and stays 2, while 3.5 goes from 3 up to 4. Negative
    // values follow the same path: -2.5 has floor -3 and fraction 0.5, and the odd -3 moves up to
    // -2.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0)) {
        ++result;
    }
    return static_cast<int>(result);
}

} // namespace

// Both add steps, AddCells and ApplyPattern append through here, and GetDuplicatedCells replays
// the same steps without the model, so a change to the placeholder loop has to be made in both
// places.
void BoardModel::AddCell(std::uint8_t number, std::uint8_t generation) {
    auto& data = *_data;
    if (data.Pattern()) {
        for (int inserted = 0; inserted < MaxPlaceholdersPerCell && !data.IsNextPositionPlayable();
             ++inserted) {
            // A placeholder is a real closed cell that uses up an id and a place in the list. The
            // digit's own id is therefore fetched after the loop, which keeps ids rising in list
            // order.
            const CellId id = data.GetNextCellId();
            data.AppendCell(data.NewCell(id.Value, 0, true, 0));
        }
    }
    const CellId id = data.GetNextCellId();
    data.AppendCell(data.NewCell(id.Value, number, number == 0, generation));
}

void BoardModel::AddCells(std::span<const std::int32_t> numbers, std::uint8_t generation) {
    _data->ReserveCells(numbers.size());
    for (const std::int32_t number : numbers) {
        // For example, 261 is appended as 5 and -1 as 255, while 256 becomes 0 and so arrives as a
        // closed cell.
        AddCell(static_cast<std::uint8_t>(static_cast<std::uint32_t>(number) & 0xFFu), generation);
    }
}

void BoardModel::AddCells(std::span<const std::uint8_t> numbers, std::uint8_t generation) {
    _data->ReserveCells(numbers.size());
    for (const std::uint8_t number : numbers) {
        AddCell(number, generation);
    }
}

BoardActionEvents BoardModel::DuplicateNonClosedCells() {
    const auto& cells = _data->Cells();
    // Fixed before the first append: `cells` refers to the live list, so a loop up to its current
    // size would duplicate its own copies too.
    const std::size_t count = cells.size();
    // The generation is 8 bits wide, so the step after 255 gives 0.
    const auto generation = static_cast<std::uint8_t>(_data->CellGeneration() + 1);
    _data->SetCellGeneration(generation);
    _data->ReserveCells(static_cast<std::size_t>(
        std::count_if(cells.begin(), cells.end(), [](const BoardCellPtr& c) { return !c->IsClosed(); })));
    // An index survives the reallocation an append can cause; an iterator into the list would not.
    for (std::size_t i = 0; i < count; ++i) {
        const BoardCellData& cell = *cells[i];
        if (!cell.IsClosed()) {
            AddCell(cell.Number(), generation);
        }
    }
    BoardActionEvents events;
    for (const auto& rule : Rules()) {
        auto more = rule->OnCellsDuplicated(*this, static_cast<int>(count));
        events.insert(events.end(), more.begin(), more.end());
    }
    return events;
}

BoardActionEvents BoardModel::AddNonClosedCells(int count) {
    struct DigitCount {
        std::uint8_t Digit;
        int Count;
    };
    std::vector<DigitCount> digits; // in order of first appearance
    int open = 0;
    for (const auto& cell : Cells()) {
        if (cell->IsClosed()) {
            continue;
        }
        ++open;
        auto it = std::find_if(digits.begin(), digits.end(),
                               [&cell](const DigitCount& d) { return d.Digit == cell->Number(); });
        if (it == digits.end()) {
            digits.push_back({cell->Number(), 1});
        } else {
            ++it->Count;
        }
    }
    // No more digits are added than there are open cells. A result of 0 leaves before the
    // generation is raised or a rule is called.
    count = std::min(count, open);
    if (count == 0) {
        return {};
    }
    const auto generation = static_cast<std::uint8_t>(_data->CellGeneration() + 1);
    _data->SetCellGeneration(generation);
    // The sort is stable so that equally frequent digits keep their order of first appearance,
    // which makes the result repeatable for a given board.
    std::stable_sort(digits.begin(), digits.end(),
                     [](const DigitCount& x, const DigitCount& y) { return x.Count > y.Count; });

    std::vector<std::uint8_t> numbers;
    int added = 0;
    for (const auto& [digit, frequency] : digits) {
        if (added >= count) {
            break;
        }
        // For example, with 10 open cells holding five 1s, three 2s and two 3s, a count of 4 gives
        // 2, 1.2 and 0.8, rounded to 2, 1 and 1.
        const int share = RoundHalfToEven(static_cast<double>(count) * frequency / open);
        if (share >= 1) {
            // Rounding can overshoot: two digits open three times each and a count of 3 give 1.5,
            // so 2 each, and the second is cut to 1.
            const int times = std::min(share, count - added);
            numbers.insert(numbers.end(), static_cast<std::size_t>(times), digit);
            added += times;
        }
    }
    // Rounding can also fall short: five different digits and a count of 2 give 0.4 each, so
    // nothing yet, and this loop takes the first two. It ends because at least one open cell means
    // `digits` is not empty.
    while (added < count) {
        for (const auto& entry : digits) {
            if (added >= count) {
                break;
            }
            numbers.push_back(entry.Digit);
            ++added;
        }
    }
    AddCells(numbers, generation);

    BoardActionEvents events;
    const int newCount = static_cast<int>(Cells().size()) - count;
    for (const auto& rule : Rules()) {
        auto more = rule->OnCellsDuplicated(*this, newCount);
        events.insert(events.end(), more.begin(), more.end());
    }
    return events;
}

std::vector<BoardModel::AppendedCell> BoardModel::GetDuplicatedCells() const {
    std::vector<AppendedCell> appended;
    const auto& pattern = _data->Pattern();
    const std::size_t length = pattern ? pattern->size() : 0;
    std::size_t patternIdx = _data->NextPatternIdx();
    const auto generation = static_cast<std::uint8_t>(_data->CellGeneration() + 1);
    const auto append = [&](std::uint8_t number, std::uint8_t cellGeneration) {
        // The local index moves one place per appended cell, placeholders included. With pattern
        // bits 1, 0, 1 and index 1, the first digit gets a placeholder before it and the second
        // gets none.
        patternIdx = length != 0 ? (patternIdx + 1) % length : 0;
        appended.push_back({number, cellGeneration});
    };
    for (const auto& cell : Cells()) {
        if (cell->IsClosed()) {
            continue;
        }
        for (int k = 0; length != 0 && k < MaxPlaceholdersPerCell && !(*pattern)[patternIdx % length]; ++k) {
            append(0, 0);
        }
        append(cell->Number(), generation);
    }
    return appended;
}

std::vector<CellAndPos> BoardModel::GetCloneDuplicatedCells() const {
    std::vector<CellAndPos> preview = GetCellsCounter().EnumerateCells();
    const auto appended = GetDuplicatedCells();
    preview.reserve(preview.size() + appended.size());
    // Ids are counted up locally and not taken from the board, so repeated previews start from the
    // same id.
    std::uint32_t nextId = _data->NextCellId().Value;
    for (const auto& [number, generation] : appended) {
        auto cell = std::make_shared<BoardCellData>(nextId++, number, number == 0, generation);
        // The size before the push is the new cell's list index.
        preview.push_back({std::move(cell), FindPos(static_cast<int>(preview.size()))});
    }
    return preview;
}

void BoardModel::ApplyPattern(std::optional<BitArray> pattern, bool applyOnExistingCells) {
    _data->SetPattern(std::move(pattern));
    if (applyOnExistingCells) {
        // The digits are copied out first because ClearCells empties the list they are read from.
        std::vector<std::uint8_t> digits;
        digits.reserve(Cells().size());
        for (const auto& cell : Cells()) {
            digits.push_back(cell->Number());
        }
        _data->ClearCells();
        AddCells(digits, 0);
    } else {
        const int length = _data->PatternLength();
        // The index is set as if the present cells had been laid through the pattern from its
        // start: 20 cells and a length of 9 give 2. The length test avoids a modulo by zero.
        _data->SetNextPatternIdx(
            length != 0 ? static_cast<std::uint8_t>(Cells().size() % static_cast<std::size_t>(length)) : 0);
    }
}

void BoardModel::OnRulesNewStage() {
    // Reset before the rules run, so they see generation 0 and the next add step marks its cells
    // 1.
    _data->SetCellGeneration(0);
    for (const auto& rule : Rules()) {
        rule->OnNewStage(*this);
    }
}

} // namespace Corvane::Tallyrun::Gameplay
