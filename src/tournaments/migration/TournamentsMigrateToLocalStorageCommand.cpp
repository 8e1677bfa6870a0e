/*
 * Copies old key-value entries into the module's files in four groups: session keys, shown flags,
 * cached resources and saved game results. The first three groups go through Move, which deletes a
 * key once its store callback reports success; the saved results have a flag of their own and do
 * their own deleting. _allStored collects failures from the groups, and Execute writes it as the
 * flag that stops later runs.
 */
#include "tournaments/migration/TournamentsMigrateToLocalStorageCommand.h"

#include "core/data/IDataProvider.h"
#include "core/json/JsonForm.h"
#include "tournaments/core/Constants.h"
#include "tournaments/core/TournamentsReports.h"
#include "tournaments/migration/MigrationFiles.h"
#include "tournaments/migration/OldRecords.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Tournaments::Migration {

namespace {

// The JSON of an old record; none when the key is absent or does not read
// (the store has reported an unreadable one).
std::optional<nlohmann::json> Document(const DataManagement::IDataProvider& old, std::string_view key) {
    auto read = old.ReadValue<nlohmann::json>(std::string(key));
    if (!read) {
        return std::nullopt;
    }
    return std::move(read).Value();
}

} // namespace

void TournamentsMigrateToLocalStorageCommand::Execute() {
    auto flags = Files::MigrationFlags(_paths);
    if (flags.IsDataMigratedToLocalStorage) {
        return;
    }
    MoveSessionKeys();
    MoveUiFlags();
    MoveCachedResources();
    MoveSavedResults();
    _old.Delete(std::string(Constants::TournamentGamesMigratedKey));
    // Read again, because MoveSavedResults may have stored AreGamesMigrated since the first read;
    // writing the earlier copy back would lose it.
    flags = Files::MigrationFlags(_paths);
    flags.IsDataMigratedToLocalStorage = _allStored;
    (void)Files::StoreMigrationFlags(_paths, flags);
}

void TournamentsMigrateToLocalStorageCommand::Move(std::string_view key, const std::function<bool()>& store) {
    const std::string name(key);
    // An absent key leaves _allStored alone, so it does not hold back the final flag.
    if (!_old.HasKey(name)) {
        return;
    }
    if (store()) {
        _old.Delete(name);
    } else {
        _allStored = false;
    }
}

void TournamentsMigrateToLocalStorageCommand::MoveSessionKeys() {
    Move(Constants::TokenKey, [&] {
        const auto token = _old.GetValue<std::string>(std::string(Constants::TokenKey), std::string());
        // An empty token counts as stored, so its key is deleted without a file being written.
        return token.empty() || Files::StoreUserToken(_paths, token);
    });
    Move(Constants::TournamentSaveKey, [&] {
        const auto old = Document(_old, Constants::TournamentSaveKey);
        const auto id = old ? OldRecords::TournamentId(*old) : std::nullopt;
        // Without an id the store call is skipped and the result is true, so Move deletes the key.
        // The two records below follow the same rule.
        return !id || Files::StoreTournamentId(_paths, *id);
    });
    Move(Constants::TournamentSingleRequestInfoSaveKey, [&] {
        const auto old = Document(_old, Constants::TournamentSingleRequestInfoSaveKey);
        const auto last = old ? OldRecords::LastRequestOf(*old) : std::nullopt;
        return !last || Files::StoreLastRequest(_paths, *last);
    });
    Move(Constants::TournamentSingleRequestSaveKey, [&] {
        const auto old = Document(_old, Constants::TournamentSingleRequestSaveKey);
        const auto reply = old ? OldRecords::Reply(*old) : std::nullopt;
        return !reply || Files::StoreReply(_paths, *reply);
    });
}

void TournamentsMigrateToLocalStorageCommand::MoveUiFlags() {
    auto flag = [&](std::string_view key) -> std::optional<bool> {
        const std::string name(key);
        // An absent key is kept apart from a stored false.
        return _old.HasKey(name) ? std::optional<bool>(_old.GetValue<bool>(name, false)) : std::nullopt;
    };
    const auto tutorial = flag(Constants::TutorialShownKey);
    const auto banner = flag(Constants::BannerShownKey);
    // Both flags go into one store call before either key is deleted, so the two keys share its
    // result: both go or both stay.
    const bool stored = Files::StoreUiFlags(_paths, tutorial, banner);
    Move(Constants::TutorialShownKey, [stored] { return stored; });
    Move(Constants::BannerShownKey, [stored] { return stored; });
}

void TournamentsMigrateToLocalStorageCommand::MoveCachedResources() {
    std::optional<std::string> version;
    if (_old.HasKey(std::string(Constants::CachedAppVersionKey))) {
        version = _old.GetValue<std::string>(std::string(Constants::CachedAppVersionKey), std::string());
    }
    std::optional<std::vector<std::string>> resources;
    if (const auto old = Document(_old, Constants::CachedResourcesKey)) {
        resources = OldRecords::CachedResources(*old);
    }
    // One store call covers both keys here too, and it comes before either is deleted.
    const bool stored = Files::StoreCachedResources(_paths, version, resources);
    Move(Constants::CachedAppVersionKey, [stored] { return stored; });
    Move(Constants::CachedResourcesKey, [stored] { return stored; });
}

void TournamentsMigrateToLocalStorageCommand::MoveSavedResults() {
    auto flags = Files::MigrationFlags(_paths);
    // The results have their own flag, so a run repeated because another group failed does not
    // move them again.
    if (flags.AreGamesMigrated) {
        return;
    }
    const std::string key(Constants::TournamentsSavedGameResultsDataKey);
    OldRecords::Results results;
    if (_old.HasKey(key)) {
        auto read = _old.ReadValue<nlohmann::json>(key);
        std::optional<std::string> error;
        if (read) {
            // The same JSON is tried in both record forms and the finds are joined, the first form
            // ahead of the second.
            if (auto first = OldRecords::FirstFormResults(read.Value())) {
                results = std::move(*first);
            }
            auto second = OldRecords::SecondFormResults(read.Value());
            results.insert(results.end(), second.Valid.begin(), second.Valid.end());
            error = std::move(second.Error);
        } else if (read.Error().reason == DataManagement::EntryReadFailure::Unreadable) {
            error = read.Error().message;
        }
        // A report does not end the move: the results that could be read are still stored.
        if (error) {
            TournamentsReports::SendGameHandledException(
                "tournaments_migration", "invalid_value", "TournamentsSavedGameResult",
                "Could not restore saved games from model v1. Exception " + *error);
        }
    }
    // Having no results counts as success. After a failed store the key stays and the flag stays
    // unset, so the next start tries again.
    if (!results.empty() && !Files::StoreSavedResults(_paths, results)) {
        _allStored = false;
        return;
    }
    // If the run stops between this delete and the flag, the next one finds no key, stores no
    // results and just sets the flag.
    _old.Delete(key);
    flags.AreGamesMigrated = true;
    if (!Files::StoreMigrationFlags(_paths, flags)) {
        _allStored = false;
    }
}

} // namespace Corvane::Tallyrun::Tournaments::Migration
