/*
 * Finds out which save layout the files on disk have and walks a chain of migrators from there to
 * the newest. The constructor checks the providers, builds the context the migrators share and
 * loads the stored number into _version. Run compares each migrator with _version, and
 * UpdateVersion raises it in memory and on disk together before the next one is looked at.
 * NewerSavesIn stands apart: it needs no instance and reads the version file straight from the
 * folder.
 */
#include "records/migration/VersionMigrationController.h"

#include "base/Exceptions.h"
#include "core/api/NoGameErrors.h"
#include "core/data/RegularFile.h"
#include "core/json/JsonForm.h"
#include "core/json/LimitedJson.h"
#include "records/migration/MigrationContext.h"

#include <filesystem>

namespace Corvane::Tallyrun::Data {

namespace {

constexpr const char* ReportSource = "VersionMigrationController";

void Report(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, std::string_view object,
            std::string_view message) {
    errors.SendGameHandledException(ReportSource, Platform::ExceptionReason::logic_error, object, message);
}

// The number under `key`: none when nothing is stored, and `unreadable` set
// when something is stored that is not a 32-bit number.
std::optional<std::int32_t> ReadVersion(const DataManagement::IDataProvider& provider, const std::string& key,
                                        bool& unreadable) {
    if (!provider.HasKey(key)) {
        return std::nullopt;
    }
    const auto document = MigrationContext::ReadDocument(provider, key);
    if (document && document->is_number_integer()) {
        // Read as 64 bits so the range is checked before the narrowing: 4294967336 is refused here
        // instead of being cut down to 40.
        const auto value = document->get<std::int64_t>();
        if (value >= INT32_MIN && value <= INT32_MAX) {
            return static_cast<std::int32_t>(value);
        }
    }
    // Also reached for 40.0 or a quoted "40", since neither is a JSON integer.
    unreadable = true;
    return std::nullopt;
}

} // namespace

std::optional<std::string> VersionMigrationController::NewerSavesIn(const std::filesystem::path& persistent) {
    const std::filesystem::path file = persistent / VersionSaveDataKey;
    auto text =
        DataManagement::RegularFile::TryReadText(file, DataManagement::RegularFile::Limits::SavedValue);
    if (!text) {
        return std::nullopt;
    }
    const nlohmann::json document = Json::ParseLimited(*text);
    if (!document.is_number_integer()) {
        return std::nullopt;
    }
    const auto stored = document.get<std::int64_t>();
    const auto latest = static_cast<std::int64_t>(VersionMigrationId::Latest);
    // With Latest at 110, a stored 110 may be played, while 120 gives the refusal text.
    if (stored <= latest) {
        return std::nullopt;
    }
    // The folder named to the player is the one above the persistent folder.
    return "the saved game in " + persistent.parent_path().string() +
           " is from a newer Tallyrun (save layout " + std::to_string(stored) + ", this one reads up to " +
           std::to_string(latest) + "): play it with that version, or give another --data-dir";
}

VersionMigrationController::VersionMigrationController(MigrationServices services)
    : _services(std::move(services)) {
    if (!_services.Text) {
        throw Base::ArgumentNullException("dataProvider");
    }
    // Must come before LoadVersion, which dereferences Errors for its reports although the caller
    // may pass null.
    _services.Errors = Platform::NoGameErrors::Or(std::move(_services.Errors));
    if (!_services.Binary) {
        throw Base::ArgumentNullException("binaryDataProvider");
    }
    // Built from the member, because the parameter has been moved from by now.
    _context = std::make_unique<MigrationContext>(_services);
    LoadVersion();
}

// Defined here because the header only declares MigrationContext, and destroying the unique_ptr
// needs the complete type.
VersionMigrationController::~VersionMigrationController() = default;

bool VersionMigrationController::CurrentFilesPresent() const {
    namespace fs = std::filesystem;
    // The overloads that take an error code do not throw; a path that cannot be examined counts as
    // absent.
    std::error_code error;
    const fs::path& root = _services.Persistent;
    if (fs::exists(root / "save/balance_version", error) || fs::exists(root / "save/profile.bin", error)) {
        return true;
    }
    const fs::path games = root / "save/game";
    if (!fs::is_directory(games, error)) {
        return false;
    }
    // Empty folders do not count; the walk stops at the first regular file, however deep it lies.
    for (auto it = fs::recursive_directory_iterator(games, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file(error)) {
            return true;
        }
    }
    return false;
}

void VersionMigrationController::LoadVersion() {
    auto& text = *_services.Text;
    bool unreadable = false;
    if (const auto stored = ReadVersion(text, VersionSaveDataKey, unreadable)) {
        // A number without a name in the enum is kept as it is: from 65, the migrators numbered 70
        // and up still run.
        _version = static_cast<VersionMigrationId>(*stored);
        return;
    }
    if (unreadable) {
        // Remembered apart from _version, so that the result can still tell of it after Latest has
        // replaced the bad value.
        _versionUnreadable = true;
        Report(*_services.Errors, VersionSaveDataKey, "The stored version is not a number");
        if (CurrentFilesPresent()) {
            UpdateVersion(VersionMigrationId::Latest);
            return;
        }
    }
    bool oldUnreadable = false;
    const auto old = ReadVersion(text, VersionSaveDataKeyOld, oldUnreadable);
    // Same rule as for the new key, but _versionUnreadable stays as it was, since it speaks of the
    // new key only.
    if (oldUnreadable) {
        Report(*_services.Errors, VersionSaveDataKeyOld, "The stored version is not a number");
        if (CurrentFilesPresent()) {
            UpdateVersion(VersionMigrationId::Latest);
            return;
        }
    }
    // Kept in memory only; the new key is first written when a migrator finishes. With nothing
    // stored this gives 40, so steps numbered 40 or lower are passed over.
    _version = static_cast<VersionMigrationId>(
        old.value_or(static_cast<std::int32_t>(VersionMigrationId::iOS_1_11)));
}

void VersionMigrationController::UpdateVersion(VersionMigrationId version) {
    _version = version;
    _services.Text->SetValue<std::int32_t>(VersionSaveDataKey, static_cast<std::int32_t>(version));
    // At once: a later step must not run again after a crash.
    _services.Text->ForceSave();
}

std::vector<std::unique_ptr<VersionMigratorBase>> VersionMigrationController::MakeChain() {
    std::vector<std::unique_ptr<VersionMigratorBase>> chain;
    // The order counts: Run compares against a rising _version, so a migrator placed after one
    // with a higher number would be skipped.
    for (auto make :
         {MakeVersionMigratorV1_3_0, MakeVersionMigrator_GP_1_17, MakeVersionMigrator_iOS_1_11,
          MakeVersionMigrator_GP_1_18, MakeVersionMigrator_GP_1_21, MakeVersionMigrator_iOS_1_14_1,
          MakeVersionMigrator_GP_1_23, MakeVersionMigrator_GP_1_25, MakeVersionMigrator_iOS_1_16_0,
          MakeVersionMigrator_GP_1_31}) {
        chain.push_back(make(*_context));
    }
    return chain;
}

MigrationResult VersionMigrationController::MigrateFilesBeforeInitialization() {
    return Run(MakeChain());
}

MigrationResult
VersionMigrationController::Run(const std::vector<std::unique_ptr<VersionMigratorBase>>& chain) {
    MigrationResult result;
    result.From = _version;
    result.VersionUnreadable = _versionUnreadable;
    for (const auto& migrator : chain) {
        // Of two migrators with the same number only the first runs, because finishing it lifts
        // _version to the number of the second.
        if (migrator->Version() <= _version) {
            continue;
        }
        try {
            // Called directly, as the comparison above already did the check of Upgrade. The
            // argument is the version reached so far, not the starting one: from 40, a step 60
            // that follows a step 50 is given 50.
            migrator->Upgrading(_version);
        } catch (const std::exception& error) {
            result.FailedMigrator = std::string(migrator->Name());
            result.FailureMessage = error.what();
            Report(*_services.Errors, migrator->Name(), error.what());
            // Going on would let a later step store a higher number, and the failed one would then
            // never run again.
            break;
        }
        UpdateVersion(migrator->Version());
    }
    // When 50 succeeds and 60 fails on a run from 40, From is 40 and Reached is 50.
    result.Reached = _version;
    return result;
}

} // namespace Corvane::Tallyrun::Data
