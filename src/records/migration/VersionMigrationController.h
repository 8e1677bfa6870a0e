#pragma once

#include "records/migration/MigrationServices.h"
#include "records/migration/VersionMigrationId.h"
#include "records/migration/VersionMigratorBase.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Data {

class MigrationContext;

// How one run of the chain ended.
struct MigrationResult {
    // The version the run started from, and the one stored at its end.
    VersionMigrationId From = VersionMigrationId::Unversioned;
    VersionMigrationId Reached = VersionMigrationId::Unversioned;
    // "save/version_info" held something that is not a number.
    bool VersionUnreadable = false;
    // The migrator that let an error through (its number stays unstored and
    // it runs again at the next start), with the error's text.
    std::optional<std::string> FailedMigrator;
    std::string FailureMessage;

    bool Completed() const { return !FailedMigrator; }
};

// Brings the saves of older versions up to today's layout before any record
// manager reads them. Each migrator runs when its number is above the stored
// one, which is stored ("save/version_info", a JSON number in the text
// stack) as soon as it is done; the old key "VersionInfo" is only read.
//
// A stored version that is there but does not read as a number is reported;
// when today's files are present ("save/balance_version", "save/profile.bin"
// or anything below "save/game"), the latest version is assumed and stored,
// since running old migrators over today's files would destroy records;
// otherwise the old key (and its default 40) decides, as for a missing one.
//
// Start-up makes one, calls MigrateFilesBeforeInitialization once on the
// main thread and drops it.
class VersionMigrationController {
public:
    static constexpr const char* VersionSaveDataKey = "save/version_info";
    static constexpr const char* VersionSaveDataKeyOld = "VersionInfo";

    // Why a run must not start over the saves in `persistent`: they were
    // laid out by a newer version than this one (a stored version above
    // Latest), which this one would play and rewrite in its older layout.
    // None for this version's saves, older ones, none, or a stored version
    // that does not read (the migration reports that).
    static std::optional<std::string> NewerSavesIn(const std::filesystem::path& persistent);

    // Text and Binary of `services` must not be null (ArgumentNullException).
    explicit VersionMigrationController(MigrationServices services);
    ~VersionMigrationController();

    VersionMigrationId Version() const { return _version; }

    // Runs the whole chain. An error a migrator lets through is reported
    // (source "VersionMigrationController", logic_error) and ends the run;
    // nothing is thrown.
    MigrationResult MigrateFilesBeforeInitialization();
    // The same over a chain of the caller's, for tests.
    MigrationResult Run(const std::vector<std::unique_ptr<VersionMigratorBase>>& chain);
    // The chain in its order.
    std::vector<std::unique_ptr<VersionMigratorBase>> MakeChain();

private:
    void LoadVersion();
    bool CurrentFilesPresent() const;
    void UpdateVersion(VersionMigrationId version);

    MigrationServices _services;
    std::unique_ptr<MigrationContext> _context;
    VersionMigrationId _version = VersionMigrationId::Unversioned;
    bool _versionUnreadable = false;
};

} // namespace Corvane::Tallyrun::Data
