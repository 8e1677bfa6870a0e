#pragma once

#include "base/Random.h"
#include "board/model/BoardData.h"
#include "board/model/BoardMatches.h"
#include "board/model/BoardModelSettings.h"
#include "board/model/CellAndPos.h"
#include "board/model/CellsCounter.h"
#include "board/model/IBoardInfo.h"
#include "board/model/RuntimeData.h"
#include "board/model/SearchWorkspace.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace Corvane::Tallyrun::Gameplay {

// The board of digits: one flat list of cells in reading order, the match
// rule, row removal, growth at the end and the pair search.
//
// A model is a value: a copy has its own board data (cells, rules and
// pattern copied) and runtime data, and draws from the same random source
// as the original, as a source given in the settings is shared. Queries are
// const and may run on several threads while nobody changes the board;
// changing it is for one thread at a time. Operations that change the board
// return the events of the board's rules (none without rules).
class BoardModel final : public IBoardInfo {
public:
    using Settings = BoardModelSettings;

    static constexpr int DefaultWidth = 9;

    BoardModel(int width, Settings settings, BoardRules rules);
    // A null data throws ArgumentNullException("data").
    BoardModel(std::shared_ptr<BoardData> data, Settings settings);
    BoardModel(const BoardModel& other);
    BoardModel& operator=(const BoardModel& other);
    BoardModel(BoardModel&&) noexcept = default;
    BoardModel& operator=(BoardModel&&) noexcept = default;
    ~BoardModel() override = default;

    static int CalculateHeight(int count, int width);

    // The data itself, not a copy: the game saves it and generators change it.
    BoardData& GetData() { return *_data; }
    const BoardData& GetData() const { return *_data; }
    // The data for a reader that keeps it (the level storage saves it).
    std::shared_ptr<const BoardData> DataPtr() const { return _data; }
    const Settings& GetSettings() const { return _settings; }
    Base::Random& Random() override { return *_random; }

    // IBoardInfo
    int Width() const override { return _data->Width(); }
    int Height() const override;
    Gameplay::CellsCounter GetCellsCounter() const override { return Gameplay::CellsCounter(*this); }
    BoardMatches Matches() const override { return BoardMatches(*this); }
    // The searches' working memory, the board's own: a copy starts empty.
    SearchWorkspace& SearchBuffers() const { return _searchBuffers; }
    const std::vector<BoardCellPtr>& Cells() const override { return _data->Cells(); }
    const BoardRules& Rules() const override { return _data->Rules(); }
    Gameplay::RuntimeData& GetRuntimeData() override { return _runtimeData; }
    const Gameplay::RuntimeData& GetRuntimeData() const override { return _runtimeData; }
    const std::optional<BitArray>& Pattern() const override { return _data->Pattern(); }
    int NextPatternIdx() const override { return _data->NextPatternIdx(); }
    CellId NextCellId() const override { return _data->NextCellId(); }
    std::uint8_t Generation() const override { return _data->CellGeneration(); }

    MatchInfo GetMatchInfo(CellPos a, CellPos b) const override;
    MatchInfo GetMatchInfo(const BoardCellPtr& a, const BoardCellPtr& b) const override;
    // Both ids must be on the board (null cells throw "a" or "b"); the
    // hammer passes the same id twice.
    MatchInfo GetMatchInfo(CellId a, CellId b) const;
    // Throws ArgumentNullException("data") for null and
    // InvalidOperationException("Model ... not found on board") for an id
    // that is not on the board. The search is by id.
    CellPos FindPos(const BoardCellPtr& cell) const override;
    CellPos FindPos(int idx) const override;
    BoardCellPtr TryToFindCell(CellPos pos) const override;
    BoardCellPtr FindCell(CellPos pos) const override;
    // Every cell is closed; an empty board is completed.
    bool IsCompleted() const override;
    // The row is closed with no cell excepted; rows past the end are empty.
    bool IsLineEmpty(int row) const override;
    BoardCellPtr FindCell(CellId id) const override;
    bool IsCellMatchable(CellId id) const override;
    bool IsCellMatchable(const BoardCellData& cell) const override;
    bool IsCellHighlightable(const BoardCellData& cell) const override;
    bool IsMatchableOver(CellId id) const override;
    bool IsMatchableOver(const BoardCellData& cell) const override;

    // The index of a cell in the list by id, or -1.
    int IndexOf(CellId id) const;
    std::vector<BoardCellPtr> ActiveCells() const;

    // Counts and lists, as on the counter.
    int InteractiveCellsCount() const { return GetCellsCounter().InteractiveCellsCount(); }
    int OpenCellsCount() const { return GetCellsCounter().OpenCellsCount(); }
    std::vector<CellAndPos> EnumerateCellsRow(int row) const {
        return GetCellsCounter().EnumerateCellsRow(row);
    }
    std::vector<BoardCellPtr> GetCellsInBetween(const BoardCellPtr& a, const BoardCellPtr& b) const {
        return GetCellsCounter().GetCellsInBetween(a, b);
    }
    std::vector<BoardCellPtr> GetCellsInBetween(CellId a, CellId b) const {
        return GetCellsCounter().GetCellsInBetween(a, b);
    }
    std::vector<BoardCellPtr> GetCellsInBetween(CellPos a, CellPos b) const {
        return GetCellsCounter().GetCellsInBetween(a, b);
    }

    // Both open and digits equal or summing to ten; no path is tested.
    bool IsMatchable(const BoardCellPtr& a, const BoardCellPtr& b) const;
    bool IsMatchable(CellId a, CellId b) const;
    bool IsMatchable(CellPos a, CellPos b) const;

    // Applies a match on the board it was computed on: closes its cells once
    // each, then removes its rows highest first. A None result without rows
    // changes nothing.
    BoardActionEvents PerformMatch(const MatchInfo& matchInfo);
    // Throws ArgumentOutOfRangeException("row") outside the board.
    void RemoveLine(int row);
    // The rows that are closed without a match (positions Invalid, no cells).
    MatchInfo GetLineMatchInfo() const;
    // Cells that removing the given rows moves, with their new positions;
    // absent for no rows.
    std::optional<std::vector<CellAndPos>>
    GetDisplacedCellsBeforeMatch(const std::optional<std::vector<int>>& rows) const;
    void CloseCell(CellPos pos);
    // Removes every cell; ids, pattern index and generation keep counting.
    void Clear();
    bool CanCollapse() const;
    std::vector<CellAndPos> PerformCollapse();

    // Growth at the end of the board, through the pattern.
    void AddCell(std::uint8_t number, std::uint8_t generation);
    // 32-bit numbers are cut to their low 8 bits.
    void AddCells(std::span<const std::int32_t> numbers, std::uint8_t generation);
    void AddCells(std::span<const std::uint8_t> numbers, std::uint8_t generation);
    // The classic add step: every open digit again, in reading order.
    BoardActionEvents DuplicateNonClosedCells();
    // Appends `count` digits shared out by frequency among the open cells.
    BoardActionEvents AddNonClosedCells(int count);
    // The board as the classic add step would leave it, in new objects; the
    // board itself does not change.
    std::vector<CellAndPos> GetCloneDuplicatedCells() const;
    // The cells the classic add step would append, in order, as digit and
    // generation; a placeholder of the pattern is digit 0 of generation 0.
    // A new cell is closed when its digit is 0, and the n-th one takes the
    // id NextCellId() + n.
    struct AppendedCell {
        std::uint8_t Number;
        std::uint8_t Generation;
    };
    std::vector<AppendedCell> GetDuplicatedCells() const;
    // With applyOnExistingCells every cell's digit is laid out again through
    // the new pattern with new ids (closed digits reopen).
    void ApplyPattern(std::optional<BitArray> pattern, bool applyOnExistingCells);
    void OnRulesNewStage();

    // A copy, as the copy constructor makes it.
    std::unique_ptr<BoardModel> Clone() const;
    // Empties the model to the state BoardModel(Width(), settings, rules)
    // starts in, keeping its storage and cell objects: a caller that plays
    // many boards one after another reuses one model instead of allocating
    // a board each time. The data object stays the same (see BoardData::Reset).
    void Reset(Settings settings, BoardRules rules);
    // The same to the state BoardModel(data.Clone(), settings) starts in.
    void Reset(const BoardData& data, Settings settings);

private:
    // New settings, random source and runtime data; the rules are set up anew.
    void Restart(Settings settings);
    bool IsRowClosedExcept(int row, const BoardCellData* a, const BoardCellData* b) const;
    bool RulesKeepLine(int row) const;
    bool RulesWillKeepLine(int row, const BoardCellPtr& a, const BoardCellPtr& b,
                           const std::optional<std::vector<int>>& rows) const;
    bool IsCrossable(int from, int to, int step, int& passed) const;

    std::shared_ptr<BoardData> _data;
    Settings _settings;
    std::shared_ptr<Base::Random> _random;
    Gameplay::RuntimeData _runtimeData;
    mutable SearchWorkspace _searchBuffers;
};

} // namespace Corvane::Tallyrun::Gameplay
