/*
 * Keeps the awards module's state on disk and in memory: the player's awards file, the cached
 * catalog and the older record held in the data provider. Initialize must run first to fill
 * `_data`, from the file, from its backup, or from the older record's general fields. The awards
 * of that record are copied separately by MigrateAwardsToNewModelsFor200, and changes to the
 * record are stored only by SaveLegacy. File writes share WriteFile, and failures are reported to
 * analytics instead of being thrown to the caller.
 */
#include "awards/AwardsDataManager.h"

#include "awards/Analytics.h"
#include "awards/Constants.h"
#include "awards/DateTimeExtensions.h"
#include "awards/records/AwardsDataModelsSerializer.h"
#include "awards/records/AwardsSystemSerializer.h"
#include "core/data/AtomicFile.h"
#include "core/data/CheckedSaveFile.h"
#include "core/data/ChecksumList.h"
#include "core/data/RegularFile.h"
#include "core/data/SaveNotices.h"
#include "core/extensions/CoreDateTimeExt.h"
#include "core/json/JsonForm.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <system_error>
#include <type_traits>
#include <vector>

namespace Corvane::Awards {

using namespace DataModels;
using Analytics::GameHandledException;
using AwardsSystem::RequestsModels::AwardsCatalogResponseModel;
namespace fs = std::filesystem;

namespace {

// The whole file, through the bounded reader; nullopt when it cannot be
// read or does not match its checksum list (a flipped bit that still
// decodes would otherwise be played).
std::optional<std::vector<std::uint8_t>> ReadFile(const fs::path& path) {
    auto bytes =
        DataManagement::RegularFile::TryReadAll(path, DataManagement::RegularFile::Limits::SavedFile);
    if (!bytes || !DataManagement::ChecksumList::Matches(path, *bytes)) {
        return std::nullopt;
    }
    return std::move(*bytes);
}

} // namespace

AwardsDataManager::AwardsDataManager(DataManagement::IDataProvider& dataProvider,
                                     const Json::IJsonProvider& jsonProvider)
    : _dataProvider(dataProvider), _jsonProvider(jsonProvider) {}

// Takes the saved file when one can be read. Otherwise it starts from an empty model, and from the
// older record if that was not taken over before.
void AwardsDataManager::Initialize() {
    bool fromBackup = false;
    if (std::optional<AwardsDataModel> saved = GetModuleSaveFile(fromBackup)) {
        _data = std::move(*saved);
        // The backup answered: saved back in the file's place at once, so
        // the next start reads it without a word.
        if (fromBackup) {
            Save();
        }
        return;
    }
    _data = {};
    AwardsManagerData& legacy = LegacyData();
    // Copies only the general fields; the awards themselves stay in the older record for
    // MigrateAwardsToNewModelsFor200.
    if (!legacy.IsMigratedTo200) {
        _data.VersionStr = legacy.VersionStr;
        _data.OptionsField = legacy.Options;
        _data.IsChallengesMigrated = legacy.IsChallengesMigrated;
        _data.IsEventsMigrated = legacy.IsEventsMigrated;
        _data.TotalUnwatched = legacy.TotalUnwatched;
        _data.IsDataMigratedFromLegacy = true;
        // Stored with the next SaveLegacy.
        legacy.IsMigratedTo200 = true;
    }
    // Runs even when nothing was taken over, so that the next start finds a file and returns early
    // above.
    Save();
}

// Parses the older record on first use and keeps it in memory, so later calls return the same
// object with unsaved changes included. Missing or unparsable text gives a default record.
AwardsManagerData& AwardsDataManager::LegacyData() {
    if (!_legacyData) {
        _legacyData.emplace();
        const std::string text = _dataProvider.GetValue<std::string>(LegacyDataKey, std::string());
        if (!text.empty()) {
            try {
                _legacyData = Json::JsonForm<AwardsManagerData>::FromText(_jsonProvider, text);
            } catch (const std::exception&) {
                _legacyData.emplace();
            }
        }
    }
    return *_legacyData;
}

// Writes nothing if the record was never loaded, which leaves the stored text as it was. Flags set
// by Initialize and by the migration are lost at exit unless this runs.
void AwardsDataManager::SaveLegacy() {
    if (_legacyData) {
        _dataProvider.SetValue(LegacyDataKey, _jsonProvider.ToJson(*_legacyData));
    }
}

std::optional<AwardsDataModel> AwardsDataManager::GetModuleSaveFile(bool& fromBackup) {
    // The player's awards are kept as the game's files are: a damaged file
    // is set aside, told once, and its backup (the save before) answers.
    std::optional<AwardsDataModel> model;
    const DataManagement::CheckedSaveFile::ReadResult read = DataManagement::CheckedSaveFile::Read(
        GetPath(ModuleDataFile), [&model](std::span<const std::uint8_t> bytes) {
            // Parsing doubles as the validity check, and the captured model keeps the result of
            // the last bytes tried, so accepted bytes aren't parsed again.
            model = AwardsDataModelsSerializer::TryDeserialize<AwardsDataModel>(bytes);
            return model.has_value();
        });
    using DataManagement::CheckedSaveFile::Damage;
    // Bytes that failed to parse are told apart from other damage. A missing file, as on a first
    // start, is not reported.
    if (read.FileDamage == Damage::Rejected) {
        Analytics::SendGameHandledException(ModuleDataFile, GameHandledException::parse_error);
    } else if (read.FileDamage != Damage::None && read.FileDamage != Damage::Missing) {
        Analytics::SendGameHandledException(ModuleDataFile, GameHandledException::read_exception);
    }
    if (!read.Bytes) {
        // With no saved awards the old request time no longer describes anything; deleting it
        // makes GetUserAwardsRequestTimestamp return 0. `fromBackup` is not written on this path,
        // so the caller has to initialise it.
        _dataProvider.Delete(UserAwardsTimestampKey);
        return std::nullopt;
    }
    fromBackup = read.FromBackup;
    return model;
}

// Serializes fully in memory before touching the disk, so a model that can't be serialized leaves
// the existing file as it was.
void AwardsDataManager::SetModuleSaveFile(const AwardsDataModel& model) {
    if (!EnsureFolder()) {
        return;
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes = AwardsDataModelsSerializer::Serialize(model);
    } catch (const std::exception&) {
        Analytics::SendGameHandledException(ModuleDataFile, GameHandledException::serialize_error);
        return;
    }
    WriteFile(ModuleDataFile, bytes, true);
}

// Returns `defaultValue` when the file is absent, unreadable or empty, but nullopt when its bytes
// don't decode, so callers must handle an empty result even if they pass a default. The etag is
// deleted on each of these paths: sent without a matching catalog, it could bring a "not modified"
// answer and no content.
std::optional<AwardsCatalogResponseModel>
AwardsDataManager::GetSavedCatalogFile(std::optional<AwardsCatalogResponseModel> defaultValue) {
    const fs::path path = GetPath(CatalogFile);
    std::error_code error;
    // The error_code overload doesn't throw; a failed check counts as an absent file.
    if (!fs::exists(path, error)) {
        _dataProvider.Delete(CatalogEtagKey);
        return defaultValue;
    }
    const std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
    if (!bytes || bytes->empty()) {
        Analytics::SendGameHandledException(CatalogFile, GameHandledException::read_exception);
        KeepAside(path);
        _dataProvider.Delete(CatalogEtagKey);
        return defaultValue;
    }
    if (auto catalog = AwardsSystem::Requests::TryDeserialize<AwardsCatalogResponseModel>(*bytes)) {
        return catalog;
    }
    KeepAside(path);
    _dataProvider.Delete(CatalogEtagKey);
    return std::nullopt;
}

void AwardsDataManager::SetSavedCatalogFile(std::span<const std::uint8_t> bytes) {
    // Empty bytes are ignored, so an empty response can't replace a good catalog.
    if (!EnsureFolder() || bytes.empty()) {
        return;
    }
    WriteFile(CatalogFile, bytes, false);
}

std::int64_t AwardsDataManager::GetUserAwardsRequestTimestamp() const {
    return _dataProvider.GetValue<std::int64_t>(UserAwardsTimestampKey, 0);
}

void AwardsDataManager::SetUserAwardsRequestTimestamp(std::int64_t value) {
    _dataProvider.SetValue(UserAwardsTimestampKey, value);
}

// Maps award id to model, leaving out null entries and id 0. The values share the models in
// `_data`, so a change made through the dictionary changes the saved state too. Trophies are added
// after cups: if both lists hold id 7, the trophy is the one returned.
Serialization::Dictionary<std::uint32_t, std::shared_ptr<AbstractAwardModel>>
AwardsDataManager::GetLocalAwardsAsDictionary() const {
    Serialization::Dictionary<std::uint32_t, std::shared_ptr<AbstractAwardModel>> awards;
    const auto add = [&awards](const std::shared_ptr<AbstractAwardModel>& award) {
        if (award && award->AwardId() != 0) {
            awards[award->AwardId()] = award;
        }
    };
    for (const auto& cup : _data.ChallengeModels) {
        add(cup);
    }
    for (const auto& trophy : _data.EventModels) {
        add(trophy);
    }
    return awards;
}

// Copies older awards into the new model lists and tells whether any was added. It changes `_data`
// and the older record in memory only, so on true the caller has to store both. A second run finds
// the entries marked and returns false.
bool AwardsDataManager::MigrateAwardsToNewModelsFor200() {
    AwardsManagerData& legacy = LegacyData();
    // Read once, so that all timestamps are converted against the same instant.
    const Core::DateTime now = Core::CTime::Now();
    bool copied = false;
    // Appends a model made from each legacy award that has a catalog id, was
    // not copied yet and whose id has no model; `fill` sets the kind's own fields.
    const auto copy = [&](auto& legacyAwards, auto& models, const auto& fill) {
        for (auto& old : legacyAwards) {
            const std::uint32_t id = old.award_id;
            // The search includes models added in this run: with two older entries of id 5, the
            // first becomes a model and the second is skipped, its is_migrated still false.
            if (id == 0 || old.is_migrated || std::ranges::any_of(models, [id](const auto& model) {
                    return model && model->AwardId() == id;
                })) {
                continue;
            }
            auto model =
                std::make_shared<typename std::remove_cvref_t<decltype(models)>::value_type::element_type>();
            model->AwardIdField = id;
            model->AwardTypeField = old.award_type;
            model->AwardStateField = old.state;
            model->IsWatchedField = old.is_watched;
            model->ReceivedTimestampField = DateTimeExtensions::ToUnixTime(
                Extensions::CoreDateTimeExt::FromSecondsPrecision(old.received_timestamp, now));
            fill(old, *model);
            models.push_back(std::move(model));
            // Marked only after the model is in the list; if an earlier step throws, the entry
            // stays unmarked.
            old.is_migrated = true;
            copied = true;
        }
    };
    copy(legacy.MedalsChallenges, _data.ChallengeModels,
         [](const AwardChallenge& old, AwardChallengeModel& cup) {
             // Only a finished cup needs a sync: 10 of 10 gives true, 7 of 10 false. The > 0 test
             // keeps an entry with 0 of 0 from counting as finished.
             cup.IsSyncRequiredField = old.RequiredValue == old.CurrentValue && old.RequiredValue > 0;
             cup.RequiredValue = old.RequiredValue;
             cup.CurrentValue = old.CurrentValue;
         });
    // A trophy has no progress to compare here, so each copied one is marked for sync.
    copy(legacy.MedalsEvents, _data.EventModels,
         [](const AwardEvent&, AwardEventModel& trophy) { trophy.IsSyncRequiredField = true; });
    return copied;
}

// Removes the stored record, keys and files, and replaces the in-memory older record with a
// default one. `_data` is not reset here, so a later Save writes its current content again.
void AwardsDataManager::Clear() {
    _dataProvider.Delete(LegacyDataKey);
    _legacyData.emplace();
    _dataProvider.Delete(CatalogEtagKey);
    _dataProvider.Delete(UserAwardsTimestampKey);
    std::error_code ignored;
    fs::remove(GetPath(CatalogFile), ignored);
    DataManagement::ChecksumList::Remove(GetPath(CatalogFile));
    try {
        DataManagement::CheckedSaveFile::Remove(GetPath(ModuleDataFile));
    } catch (const std::exception&) {
        // As before: a file that stays is read at the next start.
    }
}

// Deletes the whole module folder, including a catalog set aside as ".corrupt". Keys in the data
// provider and the state in memory remain.
void AwardsDataManager::DeleteAll() {
    std::error_code ignored;
    fs::remove_all(CachePath(), ignored);
}

fs::path AwardsDataManager::CachePath() const {
    return fs::path(Utils::ApplicationUtils::OpsResources()) / Constants::ModuleFolder;
}

fs::path AwardsDataManager::GetPath(const std::string& name) const {
    return CachePath() / name;
}

// Called before each write. On failure it reports and returns false, and the caller gives up
// without trying the file.
bool AwardsDataManager::EnsureFolder() {
    if (!Utils::ApplicationUtils::CreateDirectory(CachePath().string())) {
        Analytics::SendGameHandledException(Constants::ModuleFolder, GameHandledException::write_exception,
                                            std::nullopt, "Can't create module directory");
        return false;
    }
    return true;
}

// A failed write leaves the old file whole, so trying once more is safe; a
// failure is reported once whether or not the second try succeeds. The
// player's own state (not the catalog, a copy of the server's) keeps a
// backup, and its failure after the second try is told as the game's are.
void AwardsDataManager::WriteFile(const char* name, std::span<const std::uint8_t> bytes, bool playersOwn) {
    DataManagement::AtomicFile::WriteOptions options;
    options.Fault = _writeFault;
    const fs::path path = GetPath(name);
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (playersOwn) {
                DataManagement::CheckedSaveFile::Write(path, bytes, options);
            } else {
                // Writes the checksum list that ReadFile later compares the catalog with; a plain
                // write would leave the two out of step.
                DataManagement::ChecksumList::WriteWithList(path, bytes, options,
                                                            DataManagement::RegularFile::Limits::SavedFile);
            }
            return;
        } catch (const std::exception& error) {
            if (attempt == 0) {
                Analytics::SendGameHandledException(name, GameHandledException::write_exception);
            } else if (playersOwn) {
                DataManagement::SaveNotices::WriteFailed(path.string(), error.what());
            }
        }
    }
}

// Moves a bad file out of the way under its own name plus ".corrupt", replacing one kept earlier.
// With the path free, the next GetSavedCatalogFile takes the absent-file branch and doesn't report
// the same damage again.
void AwardsDataManager::KeepAside(const fs::path& path) {
    std::error_code ignored;
    fs::rename(path, fs::path(path) += ".corrupt", ignored);
    // The next save starts a list of its own.
    DataManagement::ChecksumList::Remove(path);
}

} // namespace Corvane::Awards
