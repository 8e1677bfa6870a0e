#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Corvane::Tallyrun::Gameplay {

class BoardData;

// One cell of the board. Cells are shared by identity: a MatchInfo, the
// views and the pair search hold the very objects the board holds, so there
// is no value equality (see CellsValueComparer for an ordering by value).
//
// A cell on a board tells the board's data of every change of its digit or
// open state, so the board's flat arrays stay in step with its cells; a
// copy of a cell is on no board.
class BoardCellData {
public:
    // The argument order differs from the field order; callers rely on it.
    BoardCellData(std::uint32_t id, std::uint8_t number, bool isClosed, std::uint8_t generation);
    BoardCellData(const BoardCellData& other);
    BoardCellData& operator=(const BoardCellData& other);
    ~BoardCellData() = default;

    std::uint32_t Id() const { return _id; }
    // The add step of the current stage that made the cell; 0 for start cells.
    std::uint8_t Generation() const { return _generation; }
    // 1 to 9; 0 only in a pattern placeholder.
    std::uint8_t Number() const { return _number; }
    void SetNumber(std::uint8_t number);
    bool IsClosed() const { return _isClosed; }
    void SetIsClosed(bool isClosed);
    // A closed cell without a digit that only fills a non-playable position.
    bool IsPattern() const { return _isClosed && _number == 0; }

    // Throws InvalidOperationException("Cell is already closed") on a closed cell.
    void Close();
    // Orders by id as unsigned numbers: the order of the board's cell list.
    int CompareTo(const BoardCellData& other) const;
    std::shared_ptr<BoardCellData> Clone() const;
    // "[BoardCellData] #12 7 IsClosed:False Generation:0"
    std::string ToString() const;

private:
    friend class BoardData;
    // idMayChange: the id may be another now (an assignment).
    void Changed(bool idMayChange = false);

    // The data whose list holds the cell, or null; set and cleared only by
    // that data.
    BoardData* _owner = nullptr;
    // Where that data last placed the cell on its list: a hint it checks
    // before use.
    std::size_t _index = 0;
    std::uint32_t _id;
    std::uint8_t _generation;
    std::uint8_t _number;
    bool _isClosed;
};

using BoardCellPtr = std::shared_ptr<BoardCellData>;

} // namespace Corvane::Tallyrun::Gameplay
