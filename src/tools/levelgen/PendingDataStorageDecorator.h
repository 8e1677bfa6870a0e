#pragma once

#include "tools/levelgen/IDataStorage.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Tools::LevelGen {

// Holds the tool's writes until the designer saves. One slot per kind of
// write, each holding the latest entry whatever its level; a removal empties
// every slot. Reads go to the inner storage, except results, for which a
// pending entry of the same level wins. Slots outlive folder changes.
class PendingDataStorageDecorator final : public IDataStorage {
public:
    // A null storage throws ArgumentNullException("storage").
    explicit PendingDataStorageDecorator(std::shared_ptr<IDataStorage> storage);

    bool IsSelected() const override { return _storage->IsSelected(); }
    std::string BaseDirectory() const override { return _storage->BaseDirectory(); }
    Base::Event<>& OnDirectoryChanged() override { return _storage->OnDirectoryChanged(); }
    Base::Event<ToolVersion>& OnDirectoryChangedMigrations() override {
        return _storage->OnDirectoryChangedMigrations();
    }

    // Keeps the board; empties a pending removal.
    void StoreBoardData(int level, std::shared_ptr<const Gameplay::BoardData> data,
                        std::uint8_t addsCount) override;
    // Keeps the meta; a pending removal stays.
    void StoreMetaData(int level, const LevelMetaData& meta) override;
    // Empties every slot and keeps the removal.
    void RemoveData(int level) override;
    // Keeps the results; empties a pending removal.
    void StoreTestRunResults(int level, const AvgRunResult& result) override;
    StoredBoard ReadBoardData(int level) override { return _storage->ReadBoardData(level); }
    LevelMetaData ReadMetaData(int level) override { return _storage->ReadMetaData(level); }
    void SelectDirectory(const std::string& path) override { _storage->SelectDirectory(path); }
    // Writes the board, the results, the meta, then the removal, and empties
    // the slots. A failing write stops there and leaves every slot pending.
    void Commit() override;
    AvgRunResult ReadResults(int level) override;

    void ClearPending();
    bool HasPending() const;

private:
    struct PendingBoard {
        int Level;
        std::shared_ptr<const Gameplay::BoardData> Data;
        std::uint8_t AddsCount;
    };
    struct PendingResults {
        int Level;
        AvgRunResult Result;
    };
    struct PendingMeta {
        int Level;
        LevelMetaData Meta;
    };

    std::shared_ptr<IDataStorage> _storage;
    std::optional<PendingBoard> _board;
    std::optional<PendingResults> _results;
    std::optional<PendingMeta> _meta;
    std::optional<int> _removal;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
