#pragma once

#include <functional>
#include <string_view>

namespace Corvane::DataManagement {
class IDataProvider;
} // namespace Corvane::DataManagement

namespace Corvane::Tallyrun::Tournaments {
class TournamentsPaths;
}

namespace Corvane::Tallyrun::Tournaments::Migration {

// Moves the module's old key-value entries into its files, once per
// installation ("migration_data" remembers it). Each value is written to
// its file at once and its key deleted only after: a start killed in
// between finds both and moves the value again. A key whose file could not
// be written is kept, and the move runs again at the next start. A key that
// does not read as its record moves nothing and is deleted.
class TournamentsMigrateToLocalStorageCommand {
public:
    // Both outlive the command.
    TournamentsMigrateToLocalStorageCommand(DataManagement::IDataProvider& oldEntries,
                                            TournamentsPaths& paths)
        : _old(oldEntries), _paths(paths) {}

    void Execute();

private:
    // Deletes `key` when `store` succeeds (true when nothing was to write).
    void Move(std::string_view key, const std::function<bool()>& store);
    void MoveSessionKeys();
    void MoveUiFlags();
    void MoveCachedResources();
    void MoveSavedResults();

    DataManagement::IDataProvider& _old;
    TournamentsPaths& _paths;
    bool _allStored = true;
};

} // namespace Corvane::Tallyrun::Tournaments::Migration
