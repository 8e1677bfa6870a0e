/*
 * Holds changes to a storage back in memory until Commit passes them on. There is one slot per
 * kind of change, so a later store replaces an earlier one of its kind, even for another level. A
 * removal drops what was pending before it, and a board or result stored later drops the removal.
 */
#include "tools/levelgen/PendingDataStorageDecorator.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::Tools::LevelGen {

PendingDataStorageDecorator::PendingDataStorageDecorator(std::shared_ptr<IDataStorage> storage)
    : _storage(std::move(storage)) {
    if (!_storage) {
        throw Base::ArgumentNullException("storage");
    }
}

void PendingDataStorageDecorator::StoreBoardData(int level, std::shared_ptr<const Gameplay::BoardData> data,
                                                 std::uint8_t addsCount) {
    // Checked here, so that the error reaches the caller who passed the null and not a later
    // Commit.
    if (!data) {
        throw Base::ArgumentNullException("data");
    }
    _board = PendingBoard{level, std::move(data), addsCount};
    _removal.reset();
}

void PendingDataStorageDecorator::StoreMetaData(int level, const LevelMetaData& meta) {
    _meta = PendingMeta{level, meta};
}

void PendingDataStorageDecorator::RemoveData(int level) {
    ClearPending();
    _removal = level;
}

void PendingDataStorageDecorator::StoreTestRunResults(int level, const AvgRunResult& result) {
    _results = PendingResults{level, result};
    _removal.reset();
}

void PendingDataStorageDecorator::Commit() {
    if (_board) {
        _storage->StoreBoardData(_board->Level, _board->Data, _board->AddsCount);
    }
    if (_results) {
        _storage->StoreTestRunResults(_results->Level, _results->Result);
    }
    if (_meta) {
        _storage->StoreMetaData(_meta->Level, _meta->Meta);
    }
    if (_removal) {
        _storage->RemoveData(*_removal);
    }
    // Reached only when the calls above have returned, so after an exception the changes stay
    // pending and the next Commit sends them again.
    ClearPending();
}

IDataStorage::AvgRunResult PendingDataStorageDecorator::ReadResults(int level) {
    // A result is readable before it is committed: with one pending for level 3, level 3 is
    // answered from here and level 4 from the storage.
    if (_results && _results->Level == level) {
        return _results->Result;
    }
    return _storage->ReadResults(level);
}

void PendingDataStorageDecorator::ClearPending() {
    _board.reset();
    _results.reset();
    _meta.reset();
    _removal.reset();
}

bool PendingDataStorageDecorator::HasPending() const {
    return _board || _results || _meta || _removal;
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
