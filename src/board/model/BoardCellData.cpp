/*
 * Holds a cell's fields and reports changes to the board data that owns it. The setters, Close and
 * assignment write the fields first and then call Changed, because the owner reads the new values
 * back from the cell. A cell without an owner changes silently.
 */
#include "board/model/BoardCellData.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/model/BoardData.h"

namespace Corvane::Tallyrun::Gameplay {

BoardCellData::BoardCellData(std::uint32_t id, std::uint8_t number, bool isClosed, std::uint8_t generation)
    : _id(id), _generation(generation), _number(number), _isClosed(isClosed) {}

// _owner and _index stay at their defaults, so the copy reports to no board.
BoardCellData::BoardCellData(const BoardCellData& other)
    : _id(other._id), _generation(other._generation), _number(other._number), _isClosed(other._isClosed) {}

BoardCellData& BoardCellData::operator=(const BoardCellData& other) {
    if (this != &other) {
        _id = other._id;
        _generation = other._generation;
        _number = other._number;
        _isClosed = other._isClosed;
        // The target keeps its own _owner and _index, but its id may no longer fit the list's
        // order, hence true.
        Changed(true);
    }
    return *this;
}

void BoardCellData::SetNumber(std::uint8_t number) {
    _number = number;
    Changed();
}

void BoardCellData::SetIsClosed(bool isClosed) {
    _isClosed = isClosed;
    Changed();
}

void BoardCellData::Close() {
    if (_isClosed) {
        throw Base::InvalidOperationException("Cell is already closed");
    }
    _isClosed = true;
    Changed();
}

void BoardCellData::Changed(bool idMayChange) {
    if (_owner != nullptr) {
        _owner->OnCellChanged(*this, idMayChange);
    }
}

// Compares instead of subtracting, since an unsigned difference wraps: 3 - 5 would come out large
// and positive.
int BoardCellData::CompareTo(const BoardCellData& other) const {
    if (_id < other._id) {
        return -1;
    }
    return _id > other._id ? 1 : 0;
}

std::shared_ptr<BoardCellData> BoardCellData::Clone() const {
    return std::make_shared<BoardCellData>(_id, _number, _isClosed, _generation);
}

std::string BoardCellData::ToString() const {
    return Base::Format("[{0}] #{1} {2} {3}:{4} {5}:{6}", "BoardCellData", _id, _number, "IsClosed",
                        _isClosed, "Generation", _generation);
}

} // namespace Corvane::Tallyrun::Gameplay
