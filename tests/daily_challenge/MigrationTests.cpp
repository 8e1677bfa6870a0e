// The older versions' preferences records and pack folders turned into this
// version's files.
#include "DailyChallengeTestSupport.h"
#include "core/data/CrcCalculator.h"
#include "core/data/PreferencesDataProvider.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"
#include "daily_challenge/content/migration/DailyChallengeMigrator.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

namespace fs = std::filesystem;
using DateTimeExtensions::ToUnixTimestamp;
using nlohmann::json;

// .NET ticks, 100 ns steps since year 1, with the two top bits clear for an unspecified kind.
// (637450560000000000 - 621355968000000000) / 10000000 = 1609459200 Unix seconds.
constexpr const char* NewYear2021 = "637450560000000000"; // 2021-01-01 00:00, unmarked

// Each test puts older records into a preferences file of its own, runs the migrator and reads the
// outcome back through the fixture's provider. Results are thus checked as stored files, not as
// the migrator's own state. The clock stands at noon on 5 March 2026.
class Migration : public testing::Test, public DailyChallengeFixture {
protected:
    Migration() : DailyChallengeFixture(Date(2026, 3, 5, 12)) {}

    void Put(const std::string& key, const json& record) { _prefs->SetValue(key, record.dump()); }
    // The "{}" default makes a missing record parse to an empty object, so lookups with a default
    // work before anything was put.
    json Common() const {
        return json::parse(
            _prefs->GetValue<std::string>(DailyChallengeMigrator::CommonKey, std::string("{}")));
    }
    // One usable month holding two of March's 31 days, and one whose month number 13 names no
    // month. Tests that use it expect the first to be carried over and the second to be dropped.
    static json CommonRecord() {
        return {{"InstallDateRaw", NewYear2021},
                {"FirstMonthRaw", NewYear2021},
                {"IsTutorialShown", true},
                {"Months",
                 {{"3_2025", {{"Key", "3_2025"}, {"IsCompletedMonth", false}, {"_days", {1.0, 0.5}}}},
                  {"13_2025", {{"Key", "13_2025"}, {"_days", {1.0}}}}}}};
    }
    std::vector<std::string> Reports() const { return Testing::Reports(*_analytics); }
    fs::path OldPacks() const { return _folders.OldPacks; }
    fs::path Packs() const { return _folders.Packs; }

    Tests::TempDirectory _prefsFolder;
    std::shared_ptr<DataManagement::PreferencesDataProvider> _prefs =
        std::make_shared<DataManagement::PreferencesDataProvider>(
            std::make_shared<Json::LibraryJsonProvider>(),
            std::make_shared<DataManagement::PreferencesStore>(_prefsFolder / "prefs.json"));
    // Members are initialised in declaration order, and the migrator below takes the preferences,
    // the settings and these folders. It has to stay after them.
    DailyChallengeMigrator::Folders _folders = DailyChallengeMigrator::Folders::Game();
    DailyChallengeMigrator _migrator{*_prefs, _settings, _folders};
};

TEST_F(Migration, NothingToMigrateWritesNothing) {
    EXPECT_TRUE(_migrator.Migrate()) << "no older record";
    // The 300 marker alone ends the migration, although the 270 and 280 markers are absent. The
    // old pack written next must then stay where it is.
    Put(DailyChallengeMigrator::CommonKey, {{"IsCompletedCacheMigrationFor300", true}});
    Tests::WriteFileText(OldPacks() / "1_2025", "old pack");
    EXPECT_TRUE(_migrator.Migrate()) << "already migrated";
    EXPECT_FALSE(fs::exists(ModuleFolder()));
    EXPECT_TRUE(fs::exists(OldPacks() / "1_2025"));
    EXPECT_FALSE(fs::exists(Packs()));
}

TEST_F(Migration, OlderProgressAndPacksBecomeThisVersionsFiles) {
    Put(DailyChallengeMigrator::CommonKey, CommonRecord());
    Tests::WriteFileText(OldPacks() / "1_2025", "january");
    Tests::WriteFileText(OldPacks() / "2_2025", "february");
    // A file already in the new folder. The listing after the migration has only 1 and 2, so the
    // old folder replaces the new one and is not merged into it.
    Tests::WriteFileText(Packs() / "stale", "replaced by the old folder");
    const auto crcOf = [](const char* text) {
        return DataManagement::CrcCalculator::GetCrc(Tests::ToBytes(text));
    };
    // The two entries carry their dates in different text forms, ISO with an offset and
    // month/day/year, so one run covers both parsers. Their checksums are computed from the very
    // texts written above.
    Put(DailyChallengeMigrator::CacheKey,
        {{"DailyChallengeContents", json::object()},
         {"PacksToUpdates", json::object()},
         {"CacheManagerContents",
          {{"1_2025",
            {{"DcPath", "p/1"}, {"UpdatedAt", "2025-01-02T03:04:05+02:00"}, {"Crc", crcOf("january")}}},
           {"2_2025",
            {{"DcPath", "p/2"}, {"UpdatedAt", "02/03/2025 10:00:00"}, {"Crc", crcOf("february")}}}}},
         {"CacheManagerContentsToUpdate", json::object()}});
    // The single Content entry mixes what this version keeps apart: its date, award and time go to
    // a content row, its path to a file row. Its checksum of 9 does not match february's bytes,
    // while the cache record's one does.
    Put(DailyChallengeMigrator::ResourceKey, {{"ContentHash", "etag-1"},
                                              {"Cdn", {"http://127.0.0.1:1"}},
                                              {"Content",
                                               {{{"date", "2_2025"},
                                                 {"dc_path", "p/2"},
                                                 {"updated_at", "garbage"},
                                                 {"award_id", 7},
                                                 {"crc", 9}}}}});

    ASSERT_TRUE(_migrator.Migrate());

    // Packs lose their month_year names: 1_2025 becomes 1 and 2_2025 becomes 2, the same numbers
    // that key CachedFiles below.
    EXPECT_EQ(Tests::ListFolder(Packs()), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Tests::ReadFileText(Packs() / "2"), "february");
    EXPECT_FALSE(fs::exists(OldPacks()));

    const DailyChallengeModuleDataModel module = *_provider.GetModuleData();
    EXPECT_EQ(module.InstallDate, 1609459200u);
    EXPECT_EQ(module.FirstMonthDate, 1609459200u);
    EXPECT_TRUE(module.IsTutorialShown);
    ASSERT_EQ(module.Months.Count(), 1u) << "13_2025 is skipped";
    // Two values remain two values here. The migration does not stretch the array to March's 31
    // days; GetProgressForMonth does that when the controller reads the month.
    EXPECT_EQ(module.Months.At(ToUnixTimestamp(Date(2025, 3, 1))).Days,
              (Serialization::Array<float>{1.0f, 0.5f}));
    EXPECT_EQ(Reports(), std::vector<std::string>{"DailyChallengeMigrator/invalid_value"});

    const DailyChallengeCacheManagerDataModel cache = *_provider.GetCacheManagerData();
    // The clock time of the text is kept and its +02:00 is not applied: 03:04:05 is expected, not
    // 01:04:05.
    EXPECT_EQ(cache.CachedFiles.At(1),
              (DailyChallengeBackendFileModel{1, "p/1", crcOf("january"),
                                              ToUnixTimestamp(Date(2025, 1, 2, 3, 4, 5))}));
    // Slashed dates are month first, so 02/03/2025 is 3 February and not 2 March.
    EXPECT_EQ(cache.CachedFiles.At(2).UpdatedAt, ToUnixTimestamp(Date(2025, 2, 3, 10)));
    const std::uint32_t february = ToUnixTimestamp(Date(2025, 2, 1));
    // The row is keyed by the first of its month and takes award 7 from the reply record. The text
    // "garbage" parses to the default DateTime, whose stamp is 2147483648, as OlderTexts also
    // expects.
    EXPECT_EQ(cache.CachedContent.At(february),
              (DailyChallengeBackendContentModel{february, 2, 7, 2147483648u}))
        << "an unreadable date is the zero date";

    const DailyChallengeBackendDataModel backend = *_provider.GetBackendData();
    EXPECT_EQ(backend.ResponseEtag, "etag-1");
    EXPECT_EQ(backend.Response->Content.size(), 1u);
    EXPECT_EQ(backend.Response->Files.at(0).Url, "p/2");

    const json common = Common();
    EXPECT_TRUE(common["IsCompletedFileMigrationFor270"] && common["IsCompletedCacheMigrationFor280"] &&
                common["IsCompletedCacheMigrationFor300"]);
    EXPECT_TRUE(common.contains("Months")) << "older data kept";
}

// The older record stores dates in the .NET binary form, where the two top bits tell the kind and
// the other 62 hold the ticks. All three values here carry the same ticks and differ in those bits
// only.
TEST_F(Migration, BinaryDatesOfTheOlderRecord) {
    Core::LocalTimeZone::SetFixedOffset(Core::TimeSpan::FromHours(3));
    struct Case {
        const char* raw;
        std::uint32_t stamp;
    };
    // Adding 2^62 to the unmarked ticks gives the second value, which is marked UTC and keeps its
    // clock time. The third, read as unsigned, is the ticks plus 2^63, marked local: its UTC ticks
    // are moved to local time, 1609459200 + 3 * 3600 = 1609470000.
    const Case cases[] = {
        {NewYear2021, 1609459200u},
        {"5249136578427387904", 1609459200u},  // marked UTC
        {"-8585921476854775808", 1609470000u}, // marked local: UTC ticks shown at +03:00
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const json legacy = {{"InstallDateRaw", c.raw}, {"FirstMonthRaw", c.raw}};
        const auto data = DailyChallengeMigrator::MigrateModuleData(&legacy, _settings);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->InstallDate, c.stamp);
    }
    EXPECT_TRUE(Reports().empty());
    // One unreadable date voids both. The install date here is valid, yet the result holds the
    // current local time and not 2021, with a single report. A null record differs again: it gives
    // nullopt and no defaults.
    const json empty = {{"InstallDateRaw", NewYear2021}, {"FirstMonthRaw", ""}};
    const auto defaults = DailyChallengeMigrator::MigrateModuleData(&empty, _settings);
    EXPECT_EQ(defaults->InstallDate, ToUnixTimestamp(Core::CTime::Now().ToLocalTime()));
    EXPECT_EQ(Reports(), std::vector<std::string>{"MigrateModuleData/invalid_value"});
    EXPECT_EQ(DailyChallengeMigrator::MigrateModuleData(nullptr, _settings), std::nullopt);
}

TEST_F(Migration, OlderTexts) {
    EXPECT_EQ(DailyChallengeMigrator::ParseMonthKey("7_2026"), Date(2026, 7, 1));
    // The key must be exactly a month from 1 to 12, one underscore and a year. A third part,
    // another separator or an empty month gives nullopt.
    for (const char* bad : {"13_2025", "0_2025", "7-2026", "7_2026_1", "_2026", "a_2026", ""}) {
        EXPECT_EQ(DailyChallengeMigrator::ParseMonthKey(bad), std::nullopt) << bad;
    }
    // The fraction and the Z are accepted and dropped. A date without a time, as in the next line,
    // means midnight.
    EXPECT_EQ(DailyChallengeMigrator::ParseDate("2025-01-02T03:04:05.123Z"), Date(2025, 1, 2, 3, 4, 5));
    EXPECT_EQ(DailyChallengeMigrator::ParseDate("2025-01-02"), Date(2025, 1, 2));
    EXPECT_EQ(DailyChallengeMigrator::ParseDate("12/31/2024 23:59:58"), Date(2024, 12, 31, 23, 59, 58));
    // Besides texts that are no date, this has 30 February, and a day-first date whose 31 is read
    // as the month. All of them give the default DateTime and not an error.
    for (const char* bad : {"", "yesterday", "2025-02-30T00:00:00", "31/12/2024 23:59:58"}) {
        EXPECT_EQ(DailyChallengeMigrator::ParseDate(bad), Core::DateTime()) << bad;
    }
    EXPECT_EQ(ToUnixTimestamp(Core::DateTime()), 2147483648u);
}

// Module data of this version may already exist when the migration runs. Both sources then count:
// days 1 and 2 come from the older record, day 5 from the file written here.
TEST_F(Migration, ProgressPlayedSinceIsMergedIn) {
    DailyChallengeModuleDataModel played;
    played.FirstMonthDate = ToUnixTimestamp(Date(2025, 1, 1));
    DailyChallengeMonthDataModel march;
    march.Key = ToUnixTimestamp(Date(2025, 3, 1));
    // A full month of 31 zeros against two values in the older record. The merged array must keep
    // the longer length, or day 5 would be lost.
    march.Days.assign(31, 0.0f);
    march.Days[4] = 1.0f;
    played.Months[march.Key] = march;
    ASSERT_TRUE(_provider.CheckDirectory());
    _provider.SetDataToFile(*DailyChallengeSerializer().TrySerialize(played), "ModuleData");

    Put(DailyChallengeMigrator::CommonKey, CommonRecord());
    ASSERT_TRUE(_migrator.Migrate());
    const Serialization::Array<float> days = _provider.GetModuleData()->Months.At(march.Key).Days;
    ASSERT_EQ(days.size(), 31u);
    EXPECT_EQ(days[0], 1.0f);
    EXPECT_EQ(days[1], 0.5f);
    EXPECT_EQ(days[4], 1.0f) << "day 5, played since, kept";
}

TEST_F(Migration, AFailedModuleDataWriteLeavesTheMarkerUnset) {
    Put(DailyChallengeMigrator::CommonKey, CommonRecord());
    // A plain file at the folder's path keeps the folder from being created, so writing the module
    // data fails.
    Tests::WriteFileText(ModuleFolder(), "a file where the folder should be");
    EXPECT_FALSE(_migrator.Migrate());
    // The 300 marker is what stops later runs, so it may be set only after the data is stored.
    // Otherwise the second Migrate below would return at once and the older progress would never
    // arrive.
    EXPECT_FALSE(Common().value("IsCompletedCacheMigrationFor300", false));
    EXPECT_TRUE(Common().value("IsCompletedFileMigrationFor270", false)) << "marked before its step";
    fs::remove(ModuleFolder());
    EXPECT_TRUE(_migrator.Migrate()) << "the next start finishes it";
    EXPECT_TRUE(Common().value("IsCompletedCacheMigrationFor300", false));
}

TEST_F(Migration, BrokenOrHostileRecordsNeverEscape) {
    const fs::path victim = _folder.Dir / "victim";
    Tests::WriteFileText(victim, "keep");
    Tests::WriteFileText(Packs() / "current", "pack");
    Put(DailyChallengeMigrator::CommonKey, CommonRecord());
    // Every entry is unusable in its own way: a key that leads out of the folder with fields of
    // the wrong type, a value that is no object, and a waiting pack whose path leads outside. Only
    // "current" names a file within the pack folder.
    Put(DailyChallengeMigrator::CacheKey,
        {{"CacheManagerContents",
          {{"../../victim", {{"DcPath", 5}, {"Crc", "x"}}}, {"4_2025", "not an object"}}},
         {"CacheManagerContentsToUpdate",
          {{"1_2025", {{"CurrentPackPath", "../../victim"}}},
           {"2_2025", {{"CurrentPackPath", "current"}}}}}});
    // Goes past Put, which could only store text that is valid JSON.
    _prefs->SetValue(DailyChallengeMigrator::ResourceKey, std::string("{not json"));
    // Unreadable records are dropped and do not fail the run. The cache table ends up empty and no
    // backend file is written, yet the migration counts as done.
    EXPECT_TRUE(_migrator.Migrate());
    EXPECT_EQ(Tests::ReadFileText(victim), "keep");
    EXPECT_FALSE(fs::exists(Packs() / "current")) << "a waiting pack inside the folder goes";
    EXPECT_TRUE(_provider.GetCacheManagerData()->CachedFiles.Empty());
    EXPECT_FALSE(_provider.GetBackendData());
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
