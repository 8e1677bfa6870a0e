/*
 * Carries the older JSON records and pack files over to the present binary records and id-named
 * packs. Migrate reads up to three old records, brings the pack folder and cache record through
 * the 270 and 280 steps, then converts module, cache and catalogue data and writes each to its own
 * file. Flags in the common record mark finished steps, and the last one is stored only after the
 * module data was written, so an unfinished run is tried again. Unreadable entries are skipped or
 * get defaults, so one bad month does not stop the rest.
 */
#include "daily_challenge/content/migration/DailyChallengeMigrator.h"

#include "core/data/ContainedPath.h"
#include "core/json/JsonForm.h"
#include "core/utils/ApplicationUtils.h"
#include "daily_challenge/content/cache/DailyChallengeCacheManager.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeAnalytics.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeSyncController.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <charconv>
#include <cstdio>
#include <exception>
#include <system_error>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

namespace fs = std::filesystem;
using DateTimeExtensions::ToUnixTimestamp;
using nlohmann::json;

namespace {

constexpr std::string_view MigratorSource = "DailyChallengeMigrator";
// Keeps the low 62 bits, the tick count of a .NET binary date; the top two bits hold its kind.
constexpr std::int64_t TicksMask = 0x3FFF'FFFF'FFFF'FFFF;

// Reads of older members that never throw: a member of the wrong kind reads
// as absent.
std::string Text(const json& record, const char* name) {
    const auto found = record.find(name);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}
bool Flag(const json& record, const char* name) {
    const auto found = record.find(name);
    return found != record.end() && found->is_boolean() && found->get<bool>();
}
// Out-of-range numbers become 0 and are not cut to 32 bits: 4294967296 and -1 both read as 0, and
// so does a fraction such as 5.0.
std::uint32_t Number(const json& record, const char* name) {
    const auto found = record.find(name);
    if (found == record.end() || !found->is_number_integer()) {
        return 0;
    }
    const std::int64_t value = found->get<std::int64_t>();
    return value >= 0 && value <= 0xFFFF'FFFFLL ? static_cast<std::uint32_t>(value) : 0;
}
// The member when it is a JSON object (or, with `list`, an array).
json* Member(json& record, const char* name, bool list = false) {
    const auto found = record.find(name);
    if (found == record.end() || (list ? !found->is_array() : !found->is_object())) {
        return nullptr;
    }
    // Points into the record itself, so it is good only while that record lives and keeps this
    // member.
    return &*found;
}
const json* Member(const json& record, const char* name, bool list = false) {
    // Shares the look-up of the other overload. The cast does no harm to a const record, since
    // that overload only reads and the result is const again.
    return Member(const_cast<json&>(record), name, list);
}

void ReportInvalid(std::string_view object, std::string_view message) {
    DailyChallengeAnalytics::SendGameHandledException(MigratorSource, GameHandledException::invalid_value,
                                                      object, message);
}

// Reports a bad key itself, so callers only need to skip the entry when this gives none.
std::optional<std::uint32_t> MonthStamp(std::string_view key) {
    const std::optional<Core::DateTime> month = DailyChallengeMigrator::ParseMonthKey(key);
    if (!month) {
        ReportInvalid(key, "month key is invalid, skipped");
        return std::nullopt;
    }
    return ToUnixTimestamp(*month);
}

std::optional<int> Decimal(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "03" gives 3, while "3a", " 3" and "+3" give none. An
    // overflow shows in error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> FileCrc(const fs::path& path) {
    return DailyChallengeCacheManager::FileCrc(path);
}

bool IsFile(const std::optional<fs::path>& path) {
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

} // namespace

// The values are positional and must keep the order in which Folders declares its members. The
// second is the cache manager's own default folder.
DailyChallengeMigrator::Folders DailyChallengeMigrator::Folders::Game() {
    return {fs::path(Utils::ApplicationUtils::PersistentDirectory()) / "Corvane" / Constants::PackageId,
            DailyChallengeCacheManager::DefaultFolder(),
            fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / Constants::PackageId};
}

// _files is built from _folders, not from the parameter, which has been moved from by then.
// Members are initialised in declaration order, so _folders has to stay declared before _files.
DailyChallengeMigrator::DailyChallengeMigrator(DataManagement::IDataProvider& dataProvider,
                                               const DailyChallengeSettings& settings, Folders folders)
    : _dataProvider(dataProvider), _settings(settings), _folders(std::move(folders)),
      _files(_folders.ModuleSave) {}

// Keys are month first with exactly one underscore: "3_2021" gives 1 March 2021, while "2021_3"
// fails because 2021 is no month.
std::optional<Core::DateTime> DailyChallengeMigrator::ParseMonthKey(std::string_view key) {
    const std::size_t split = key.find('_');
    if (split == std::string_view::npos || key.find('_', split + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<int> month = Decimal(key.substr(0, split));
    const std::optional<int> year = Decimal(key.substr(split + 1));
    if (!month || !year || *month < 1 || *month > 12 || *year < 1 || *year > 9999) {
        return std::nullopt;
    }
    return Core::DateTime(*year, *month, 1);
}

// Tries three forms: ISO with a time, ISO date alone, then month/day/year with a time. Text that
// fits none, or names an impossible date, gives a default DateTime and no error. "03/04/2021
// 05:06:07" is 4 March, and "2021-03-04" is midnight of that day.
Core::DateTime DailyChallengeMigrator::ParseDate(std::string_view text) {
    const std::string value(text);
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, used = 0;
    // %n stores the number of characters read and is not counted in the result of sscanf. The ISO
    // form with a time does not compare it with the length, so a tail such as a fraction or "Z" is
    // ignored; the other two forms must match to the end.
    const bool iso = std::sscanf(value.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &year, &month, &day, &hour,
                                 &minute, &second, &used) == 6 ||
                     (std::sscanf(value.c_str(), "%4d-%2d-%2d%n", &year, &month, &day, &used) == 3 &&
                      static_cast<std::size_t>(used) == value.size());
    const bool us = !iso &&
                    std::sscanf(value.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &month, &day, &year, &hour,
                                &minute, &second, &used) == 6 &&
                    static_cast<std::size_t>(used) == value.size();
    // sscanf accepts signs, so lower bounds are tested too. Year and month are tested before
    // DaysInMonth is called with them, and 30 February fails there.
    const bool inRange = year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                         day <= Core::DateTime::DaysInMonth(year, month) && hour < 24 && minute < 60 &&
                         second < 60 && hour >= 0 && minute >= 0 && second >= 0;
    if (!(iso || us) || !inRange) {
        return Core::DateTime();
    }
    return Core::DateTime(year, month, day, hour, minute, second);
}

// Reads the decimal text of a .NET binary date. Local dates have the top bit set and are therefore
// negative numbers: -9223372036854775808 has kind 2 and 0 ticks.
std::optional<Core::DateTime> DailyChallengeMigrator::ParseBinaryDate(std::string_view raw) {
    std::int64_t binary = 0;
    const auto [end, error] = std::from_chars(raw.data(), raw.data() + raw.size(), binary);
    if (raw.empty() || error != std::errc() || end != raw.data() + raw.size()) {
        return std::nullopt;
    }
    const std::int64_t ticks = binary & TicksMask;
    // 62 bits can hold more than the latest date allows, so a damaged number is turned away before
    // it reaches FromTicks.
    if (ticks > Core::DateTime::MaxTicks) {
        return std::nullopt;
    }
    // The shift is done unsigned; a signed one would copy the sign bit and give -2 for a local
    // date instead of 2.
    const auto kind = static_cast<std::uint64_t>(binary) >> 62;
    const Core::DateTime utc = Core::DateTime::FromTicks(ticks, kind == 2 ? Core::DateTimeKind::Utc
                                                                          : Core::DateTimeKind::Unspecified);
    // A local value holds UTC ticks, shown in local time.
    return kind == 2 ? Core::DateTime::SpecifyKind(utc.ToLocalTime(), Core::DateTimeKind::Unspecified) : utc;
}

// An absent key is normal and gives none silently; a text that does not parse, or is not an
// object, is reported. Callers can therefore look up members without testing the kind of the
// record.
std::optional<json> DailyChallengeMigrator::Read(const std::string& key) const {
    if (!_dataProvider.HasKey(key)) {
        return std::nullopt;
    }
    const std::string text = _dataProvider.GetValue<std::string>(key, std::string());
    // With exceptions switched off, a bad text comes back as a discarded value.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        ReportInvalid(key, "record is unreadable, skipped");
        return std::nullopt;
    }
    return parsed;
}

// Writes the whole common record, so data must be the complete object read from CommonKey and not
// just the changed flag.
void DailyChallengeMigrator::Store(const json& data) {
    _dataProvider.SetValue(CommonKey, data.dump());
}

std::optional<DailyChallengeModuleDataModel>
DailyChallengeMigrator::MigrateModuleData(const json* legacyData, const DailyChallengeSettings& settings) {
    if (legacyData == nullptr || !legacyData->is_object()) {
        return std::nullopt;
    }
    DailyChallengeModuleDataModel data;
    const std::string installText = Text(*legacyData, "InstallDateRaw");
    const std::string firstText = Text(*legacyData, "FirstMonthRaw");
    const std::optional<Core::DateTime> install = ParseBinaryDate(installText);
    const std::optional<Core::DateTime> first = ParseBinaryDate(firstText);
    // 0 marks a date that could not be read, and the test below relies on it.
    data.InstallDate = install ? ToUnixTimestamp(*install) : 0;
    data.FirstMonthDate = first ? ToUnixTimestamp(*first) : 0;
    // The two dates are replaced together: one bad value also discards a good other one, so an old
    // install date is never paired with a newly computed first month.
    if (data.InstallDate == 0 || data.FirstMonthDate == 0) {
        data.InstallDate = ToUnixTimestamp(DailyChallengeTimeManager::Now());
        data.FirstMonthDate = ToUnixTimestamp(DailyChallengeDataController::FirstMonthForNewPlayer(settings));
        DailyChallengeAnalytics::SendGameHandledException(
            "MigrateModuleData", GameHandledException::invalid_value,
            "install date is " + installText + ", first month is " + firstText,
            "some value is invalid, use default date");
    }
    data.IsTutorialShown = Flag(*legacyData, "IsTutorialShown");
    if (const json* months = Member(*legacyData, "Months")) {
        for (const auto& [name, month] : months->items()) {
            if (!month.is_object()) {
                ReportInvalid(name, "month is unreadable, skipped");
                continue;
            }
            // A Key member wins over the name of the entry. If it is there but not a string, it
            // reads as empty text, and the month is reported and skipped without falling back to
            // the name.
            const std::string keyText = month.contains("Key") ? Text(month, "Key") : name;
            const std::optional<std::uint32_t> key = MonthStamp(keyText);
            if (!key) {
                continue;
            }
            DailyChallengeMonthDataModel record;
            record.Key = *key;
            record.IsCompletedMonth = Flag(month, "IsCompletedMonth");
            record.IsAwardReceived = Flag(month, "IsAwardReceived");
            // A month without a day list gets an empty one.
            if (const json* days = Member(month, "_days", true)) {
                for (const json& day : *days) {
                    // A day of the wrong kind becomes 0 and is not dropped, because dropping it
                    // would shift the later days to other positions.
                    record.Days.push_back(day.is_number() ? day.get<float>() : 0.0f);
                }
            }
            // Two spellings of one month, such as "3_2021" and "03_2021", give the same stamp, and
            // the one walked later replaces the other.
            data.Months[*key] = std::move(record);
        }
    }
    // Called once FirstMonthDate has its final value, whether read or defaulted.
    data.UpdateFirstMonthDateTime();
    return data;
}

// Moves the pack folder from its old place to the present one. The flag is stored before any file
// is touched, so the step is started once at most, even if the run is cut short.
void DailyChallengeMigrator::MigrateTo270(json& data) {
    if (Flag(data, "IsCompletedFileMigrationFor270")) {
        return;
    }
    data["IsCompletedFileMigrationFor270"] = true;
    Store(data);
    std::error_code error;
    if (!fs::is_directory(_folders.OldPacks, error)) {
        return;
    }
    // The target is cleared because a folder cannot be renamed onto one that has contents, and its
    // parent is created because rename does not do that. Without an old folder the method has
    // already returned, so present packs are then left alone.
    fs::remove_all(_folders.Packs, error);
    fs::create_directories(_folders.Packs.parent_path(), error);
    fs::rename(_folders.OldPacks, _folders.Packs, error);
    // Each call overwrites error, so this sees the result of the rename alone. When the move
    // failed, the old folder is deleted and its packs are not kept.
    if (error) {
        fs::remove_all(_folders.OldPacks, error);
    }
}

// Fills the two newer tables of the cache record from their older counterparts. The entries are
// added to the caller's object in memory and not stored, so MigrateCacheManagerData has to take
// them up in the same run. As in the 270 step, the flag is stored first.
void DailyChallengeMigrator::MigrateTo280(json& data, json& cacheManagerData) {
    if (Flag(data, "IsCompletedCacheMigrationFor280")) {
        return;
    }
    data["IsCompletedCacheMigrationFor280"] = true;
    Store(data);
    const json* contents = Member(cacheManagerData, "DailyChallengeContents");
    json* cached = Member(cacheManagerData, "CacheManagerContents");
    // Only a table that exists and is empty gets filled, so entries already in the newer form are
    // not overwritten.
    if (contents && cached && cached->empty()) {
        for (const auto& [key, content] : contents->items()) {
            const std::optional<fs::path> pack = DataManagement::ContainedPath(_folders.Packs, key);
            // The CRC is computed from the file on disk, so an entry whose pack is missing or
            // unreadable is left out.
            const std::optional<std::uint32_t> crc = IsFile(pack) ? FileCrc(*pack) : std::nullopt;
            if (content.is_object() && crc) {
                (*cached)[key] = {{"DcPath", Text(content, "dc_path")},
                                  {"UpdatedAt", Text(content, "updated_at")},
                                  {"Crc", *crc}};
            }
        }
    }
    const json* packs = Member(cacheManagerData, "PacksToUpdates");
    json* toUpdate = Member(cacheManagerData, "CacheManagerContentsToUpdate");
    if (packs && toUpdate && toUpdate->empty()) {
        for (const auto& [key, pack] : packs->items()) {
            if (!pack.is_object()) {
                continue;
            }
            const std::optional<fs::path> current =
                DataManagement::ContainedPath(_folders.Packs, Text(pack, "CurrentPackPath"));
            const std::optional<fs::path> original =
                DataManagement::ContainedPath(_folders.Packs, Text(pack, "OriginalPackPath"));
            // Both files have to exist, but the CRC is that of the current pack.
            const std::optional<std::uint32_t> crc =
                IsFile(current) && IsFile(original) ? FileCrc(*current) : std::nullopt;
            if (crc) {
                (*toUpdate)[key] = {{"Content",
                                     {{"DcPath", Text(pack, "DcPath")},
                                      {"UpdatedAt", Text(pack, "UpdatedAt")},
                                      {"Crc", *crc}}},
                                    {"OriginalPackPath", Text(pack, "OriginalPackPath")},
                                    {"CurrentPackPath", Text(pack, "CurrentPackPath")}};
            }
        }
    }
}

// Turns the name-keyed cache record into tables keyed by file id and by month, and renames the
// pack files to match. A listed pack gets a month only when the catalogue record has an entry with
// the same date.
DailyChallengeCacheManagerDataModel
DailyChallengeMigrator::MigrateCacheManagerData(const json& legacyData,
                                                const json* legacyResourceManagerData) {
    DailyChallengeCacheManagerDataModel data;
    const json* resourceContent =
        legacyResourceManagerData ? Member(*legacyResourceManagerData, "Content", true) : nullptr;
    if (const json* cached = Member(legacyData, "CacheManagerContents")) {
        std::uint32_t counter = 1;
        for (const auto& [key, content] : cached->items()) {
            // The number is taken before the entry is checked, so skipped entries use one up: if
            // the second of three has a bad key, the others get 1 and 3. The same record therefore
            // gives the same ids in a repeated run.
            const std::uint32_t fileId = counter++;
            const std::optional<std::uint32_t> month = MonthStamp(key);
            if (!month || !content.is_object()) {
                continue;
            }
            const DailyChallengeBackendFileModel file{fileId, Text(content, "DcPath"), Number(content, "Crc"),
                                                      ToUnixTimestamp(ParseDate(Text(content, "UpdatedAt")))};
            const std::optional<fs::path> from = DataManagement::ContainedPath(_folders.Packs, key);
            if (from) {
                std::error_code error;
                // A pack called "3_2021" becomes "1" if it comes first, the name under which the
                // cache manager looks for it. A failed rename is ignored and the pack is still
                // listed, which also suits a repeated run in which the file already has its new
                // name.
                fs::rename(*from, _folders.Packs / std::to_string(fileId), error);
            }
            data.CachedFiles[fileId] = file;
            // Without catalogue data the pack stays listed, but no month refers to it.
            if (resourceContent == nullptr) {
                continue;
            }
            for (const json& entry : *resourceContent) {
                // The date is compared as text, so "03_2021" does not match "3_2021". The first
                // match is taken.
                if (entry.is_object() && Text(entry, "date") == key) {
                    data.CachedContent[*month] = {*month, fileId, Number(entry, "award_id"),
                                                  ToUnixTimestamp(ParseDate(Text(entry, "updated_at")))};
                    break;
                }
            }
        }
    }
    if (const json* toUpdate = Member(legacyData, "CacheManagerContentsToUpdate")) {
        for (const auto& [key, entry] : toUpdate->items()) {
            const std::optional<fs::path> current =
                entry.is_object()
                    ? DataManagement::ContainedPath(_folders.Packs, Text(entry, "CurrentPackPath"))
                    : std::nullopt;
            // Waiting updates are not carried over: their current pack files are deleted and
            // CachedContentToUpdate stays empty in the new record.
            if (current) {
                std::error_code error;
                fs::remove(*current, error);
            }
        }
    }
    return data;
}

// Splits each old catalogue entry, which held month and pack together, into a file and a content
// joined by a new id. Without a Content list there is nothing to convert and the result is none.
std::optional<DailyChallengeBackendDataModel>
DailyChallengeMigrator::MigrateResourceManagerData(const DailyChallengeSettings&, const json* legacyData) {
    const json* contents = legacyData ? Member(*legacyData, "Content", true) : nullptr;
    if (contents == nullptr) {
        return std::nullopt;
    }
    DailyChallengeBackendDataModel data;
    data.ResponseEtag = Text(*legacyData, "ContentHash");
    data.Response = std::make_shared<DailyChallengeBackendResponseModel>();
    if (const json* hosts = Member(*legacyData, "Cdn", true)) {
        for (const json& host : *hosts) {
            if (host.is_string()) {
                data.Response->Cdn.push_back(host.get<std::string>());
            }
        }
    }
    std::uint32_t fileId = 1;
    for (const json& content : *contents) {
        // Ids follow the position in the list, counting skipped entries: a bad second entry leaves
        // ids 1 and 3.
        const std::uint32_t id = fileId++;
        const std::optional<std::uint32_t> month =
            content.is_object() ? MonthStamp(Text(content, "date")) : std::nullopt;
        if (!month) {
            continue;
        }
        data.Response->Files.push_back({id, Text(content, "dc_path"), Number(content, "crc"),
                                        ToUnixTimestamp(ParseDate(Text(content, "updated_at")))});
        // The old update time goes to the file entry; the content entry gets 0.
        data.Response->Content.push_back({*month, id, Number(content, "award_id"), 0});
    }
    // The shipped content's repeatable flag comes with the local content
    // settings, read when the content manager loads the shipped packs.
    data.Response->PrepareDictionary();
    return data;
}

// False when the record cannot be serialized, the directory check fails or the write fails; the
// first failure stops the rest. Migrate then leaves its final flag unset.
bool DailyChallengeMigrator::WriteModuleData(const DailyChallengeModuleDataModel& migrated) {
    // Progress made since an earlier, unfinished run is merged in.
    DailyChallengeModuleDataModel record = migrated;
    if (std::optional<DailyChallengeModuleDataModel> existing = _files.GetModuleData()) {
        record = DailyChallengeSyncController::Merge(*existing, migrated);
    }
    const auto bytes = DailyChallengeSerializer().TrySerialize(record);
    return bytes && _files.CheckDirectory() && _files.SetDataToFile(*bytes, Constants::ModuleDataFile);
}

// True means nothing is left to do, which includes a common record that is absent or unreadable.
// False means the module data was not written, and a later call starts again.
bool DailyChallengeMigrator::Migrate() {
    std::optional<json> common = Read(CommonKey);
    if (!common || Flag(*common, "IsCompletedCacheMigrationFor300")) {
        return true;
    }
    std::optional<json> cache = Read(CacheKey);
    const std::optional<json> resource = Read(ResourceKey);
    // The 270 step has to come first: the 280 step computes CRCs from the files in the Packs
    // folder, where this one puts them.
    MigrateTo270(*common);
    if (cache) {
        MigrateTo280(*common, *cache);
    }
    const std::optional<DailyChallengeModuleDataModel> moduleData = MigrateModuleData(&*common, _settings);
    // This write comes before the other two because it is the one that runs CheckDirectory; they
    // write without it.
    const bool written = moduleData && WriteModuleData(*moduleData);
    if (cache) {
        const DailyChallengeCacheManagerDataModel tables =
            MigrateCacheManagerData(*cache, resource ? &*resource : nullptr);
        // A failure to serialize or write the cache tables does not change the result, and the
        // same holds for the catalogue data below.
        if (const auto bytes = DailyChallengeSerializer().TrySerialize(tables)) {
            _files.SetDataToFile(*bytes, Constants::CacheManagerDataFile);
        }
    }
    if (const std::optional<DailyChallengeBackendDataModel> backend =
            MigrateResourceManagerData(_settings, resource ? &*resource : nullptr)) {
        if (const auto bytes = DailyChallengeSerializer().TrySerialize(*backend)) {
            _files.SetDataToFile(*bytes, Constants::ResourcesManagerDataFile);
        }
    }
    // Only the module data, which holds the player's progress, decides whether the migration
    // counts as done.
    if (!written) {
        return false;
    }
    (*common)["IsCompletedCacheMigrationFor300"] = true;
    // Stored after all the files; if it came earlier, an interruption in between would keep the
    // rest from being migrated.
    Store(*common);
    return true;
}

} // namespace Corvane::Tallyrun::DailyChallenge
