// Month progress: level reports, month records, counts, the first month of
// a new player and the pack a day is played from.
#include "DailyChallengeTestSupport.h"
#include "core/log/CLog.h"
#include "daily_challenge/core/DailyChallengeScreencastSettings.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "daily_challenge/core/Logs.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using DateTimeExtensions::ToUnixTimestamp;

// Runs the data controller with today at 10 March 2024 and writes each of its three events into
// Log in the order they arrive. Tests prepare month records directly and then compare the log, the
// stored values and the writes.
class Progress : public testing::Test, public DailyChallengeFixture {
protected:
    Progress() {
        // Comes before the subscriptions, so events raised while loading do not reach Log.
        _data.Initialize();
        _subscriptions.push_back(_data.CompletedMonth().Subscribe(
            [this](const Core::DateTime&) { Log.push_back("CompletedMonth"); }));
        _subscriptions.push_back(_data.LevelComplete().Subscribe([this](const Core::DateTime&, float value) {
            // std::to_string prints six decimals, which is why the expected texts read 0.250000
            // and 1.000000.
            Log.push_back("LevelComplete " + std::to_string(value));
        }));
        _subscriptions.push_back(_data.ProgressChanged().Subscribe(
            [this](const DailyChallengeMonthDataModel&, const Core::DateTime&) {
                Log.push_back("ProgressChanged");
            }));
    }
    // Sets stored values of a month (day number → value) without events.
    void Store(const Core::DateTime& month, const std::map<int, float>& days) {
        // The reference leads into the controller's own record, so the values take effect without
        // a report. Day 1 is at index 0.
        DailyChallengeMonthDataModel& record = _data.GetProgressForMonth(month);
        for (const auto& [day, value] : days) {
            record.Days[static_cast<std::size_t>(day - 1)] = value;
        }
    }
    void StoreWholeMonth(const Core::DateTime& month, float value) {
        DailyChallengeMonthDataModel& record = _data.GetProgressForMonth(month);
        std::fill(record.Days.begin(), record.Days.end(), value);
        // Cleared so that a month completed by an earlier case can complete again. The award flag
        // is left as it was.
        record.IsCompletedMonth = false;
    }

    DailyChallengeDataController _data{_settings, _provider};
    std::vector<std::string> Log;
    // Declared last, so the callbacks are released before Log, which they write to, and before the
    // controller.
    std::vector<Base::Subscription> _subscriptions;
};

// One report per case, from a prepared month. A report counts for today or earlier, is limited to
// 0..1 and is dropped if it is within 1e-6 of the stored value, is NaN, or if the day is already
// complete.
TEST_F(Progress, LevelReports) {
    struct Case {
        const char* name;
        Core::DateTime day;
        float before;
        bool restComplete; // every other day of the month already at 1
        float report;
        float stored;
        std::vector<std::string> events;
    };
    // Comparisons with NaN are false, so an ordinary range or difference test does not filter it
    // out.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.9999995 is 5e-7 short of 1, less than the tolerance of 1e-6, so it is stored as exactly 1
    // and can complete the month. 0.5000005 against 0.5 differs by the same 5e-7 and changes
    // nothing. Where a month completes, CompletedMonth comes before the two events of the day
    // itself.
    const Case cases[] = {
        {"tomorrow changes nothing", Date(2024, 3, 11), 0.0f, false, 0.5f, 0.0f, {}},
        {"above 1 stores 1",
         Date(2024, 3, 9),
         0.0f,
         false,
         1.5f,
         1.0f,
         {"LevelComplete 1.000000", "ProgressChanged"}},
        {"below 0 stores 0",
         Date(2024, 3, 9),
         0.5f,
         false,
         -0.2f,
         0.0f,
         {"LevelComplete 0.000000", "ProgressChanged"}},
        {"a lower value replaces a higher",
         Date(2024, 3, 10),
         0.75f,
         false,
         0.25f,
         0.25f,
         {"LevelComplete 0.250000", "ProgressChanged"}},
        {"equal within 1e-6 is no change", Date(2024, 3, 9), 0.5f, false, 0.5000005f, 0.5f, {}},
        {"a complete day is final", Date(2024, 3, 9), 1.0f, false, 0.0f, 1.0f, {}},
        {"the last open day completes the month",
         Date(2024, 2, 5),
         0.5f,
         true,
         1.0f,
         1.0f,
         {"CompletedMonth", "LevelComplete 1.000000", "ProgressChanged"}},
        {"within 1e-6 of 1 is stored 1 and completes the month",
         Date(2024, 2, 5),
         0.5f,
         true,
         0.9999995f,
         1.0f,
         {"CompletedMonth", "LevelComplete 1.000000", "ProgressChanged"}},
        {"no number is ignored", Date(2024, 3, 9), 0.5f, false, nan, 0.5f, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole month first, then the one day. The other way round the day's starting value
        // would be overwritten.
        StoreWholeMonth(c.day, c.restComplete ? 1.0f : 0.0f);
        Store(c.day, {{c.day.Day(), c.before}});
        // Log and write counter start after the preparation, so they cover the one report below
        // and nothing earlier.
        Log.clear();
        CountWrites();
        _data.UpdateProgressForDay(c.day, c.report);
        EXPECT_EQ(_data.GetProgressForDay(c.day), c.stored);
        EXPECT_EQ(Log, c.events);
        // Writing and raising go together: a report that changes nothing must not touch the disk
        // either.
        EXPECT_EQ(Writes > 0, !c.events.empty());
        // The month is complete only if the other days were at 1 and this one ended at 1. A single
        // full day in an empty month leaves the flag off.
        EXPECT_EQ(_data.GetProgressForMonth(c.day).IsCompletedMonth, c.restComplete && c.stored == 1.0f);
    }
}

TEST_F(Progress, AMonthCompletesOnce) {
    StoreWholeMonth(Date(2024, 2, 1), 1.0f);
    // 2024 is a leap year, so February's last day is the 29th, and it is the only open one.
    Store(Date(2024, 2, 1), {{29, 0.0f}});
    _data.UpdateProgressForDay(Date(2024, 2, 29), 1.0f);
    // Repeating the full report and then reporting 0 must change nothing. The day is final, so the
    // month neither completes again nor leaves the completed list.
    _data.UpdateProgressForDay(Date(2024, 2, 29), 1.0f);
    _data.UpdateProgressForDay(Date(2024, 2, 29), 0.0f);
    EXPECT_EQ(std::ranges::count(Log, std::string("CompletedMonth")), 1);
    EXPECT_EQ(_data.GetCompletedMonthsDates(), std::vector<Core::DateTime>{Date(2024, 2, 1)});
}

TEST_F(Progress, StoredMonthsTakeTheirMonthsLength) {
    struct Case {
        const char* name;
        Core::DateTime month;
        std::size_t stored;
        std::size_t expected;
    };
    const Case cases[] = {
        {"February of a leap year gains a day", Date(2024, 2, 1), 28, 29},
        {"a month of 40 values is cut", Date(2024, 3, 1), 40, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::uint32_t key = ToUnixTimestamp(c.month);
        Serialization::Array<float> days(c.stored, 0.0f);
        for (std::size_t i = 0; i < c.stored; ++i) {
            // Alternating 0 and 1 lets a shifted or reset array show up, which equal values would
            // hide.
            days[i] = static_cast<float>(i % 2);
        }
        // Initialize may already have made this month, so the key is freed before Add.
        _data.Data().Months.Remove(key);
        _data.Data().Months.Add(key, {key, false, false, days});
        CountWrites();
        // Reading is what repairs the length. Missing days are added at the end as 0, surplus ones
        // are cut from the end, and the repaired record is saved.
        const DailyChallengeMonthDataModel& month = _data.GetProgressForMonth(c.month);
        ASSERT_EQ(month.Days.size(), c.expected);
        for (std::size_t i = 0; i < c.expected; ++i) {
            EXPECT_EQ(month.Days[i], i < c.stored ? static_cast<float>(i % 2) : 0.0f) << i;
        }
        EXPECT_GT(Writes, 0);
    }
}

TEST_F(Progress, CountsFollowTheStoredMonths) {
    StoreWholeMonth(Date(2024, 1, 1), 1.0f);
    // Set by hand, as filling the days directly does not complete the month or give its cup.
    _data.Data().Months.Find(ToUnixTimestamp(Date(2024, 1, 1)))->IsCompletedMonth = true;
    _data.Data().Months.Find(ToUnixTimestamp(Date(2024, 1, 1)))->IsAwardReceived = true;
    // The first two count as complete: 1 - 0.9999995 is about 5e-7. The nearest float to 0.999999
    // lies about 1.013e-6 below 1, just beyond the tolerance, so day 3 is open and 29 - 2 = 27
    // days remain.
    Store(Date(2024, 2, 1), {{1, 1.0f}, {2, 0.9999995f}, {3, 0.999999f}});
    // Day 11 is still to come. It counts among March's two completed days but not among the
    // available ones: days 1 to 10 less day 1 leave 9.
    Store(Date(2024, 3, 1), {{1, 1.0f}, {11, 1.0f}});
    EXPECT_EQ(_data.GetCompletedDaysForMonth(Date(2024, 2, 1)), 2);
    EXPECT_EQ(_data.GetAllMonthProgress(),
              (std::vector<std::pair<Core::DateTime, int>>{
                  {Date(2024, 1, 1), 31}, {Date(2024, 2, 1), 2}, {Date(2024, 3, 1), 2}}));
    // February's 27 open days and March's 9 up to the 10th.
    EXPECT_EQ(_data.GetAvailableDays(), 27 + 9);
    EXPECT_EQ(_data.GetCompletedCupsCount(), 1);
}

TEST_F(Progress, OnTheFirstOnlyDayOneOfTheMonthIsAvailable) {
    SetNow(Date(2024, 3, 1, 8));
    // Called for its effect: it makes sure that March has a record before the days are counted.
    _data.GetProgressForMonth(Date(2024, 3, 1));
    EXPECT_EQ(_data.GetAvailableDays(), 1);
    _data.UpdateProgressForDay(Date(2024, 3, 1), 1.0f);
    EXPECT_EQ(_data.GetAvailableDays(), 0);
}

TEST_F(Progress, ACupReceivedIsSavedAndRaised) {
    int raised = 0;
    auto subscription = _data.UpdateAwardState().Subscribe(
        [&](const DailyChallengeMonthDataModel& month, const Core::DateTime&) {
            // Counts only if the flag is already set on the record passed in, so the change must
            // come before the event.
            raised += month.IsAwardReceived ? 1 : 0;
        });
    _data.UpdateAwardStateForMonth(Date(2024, 2, 1), true);
    EXPECT_EQ(raised, 1);
    // Read through the provider and not from the controller, which shows that the flag reached the
    // file.
    EXPECT_TRUE(_provider.GetModuleData()->Months.At(ToUnixTimestamp(Date(2024, 2, 1))).IsAwardReceived);
}

// A new player's first month, by the settings.
TEST(DailyChallengeFirstMonth, FollowsTheSettingsRule) {
    struct Case {
        const char* name;
        bool useStaticData;
        int year;
        int month;
        Core::DateTime firstMonth;
    };
    // With static data the first month is the configured one, but not later than today: May 2030
    // becomes 10 March 2024 at midnight. Without it the year and month are ignored and the default
    // of 3 months is taken from now, 10 March to 10 December 2023, time of day included.
    const Case cases[] = {
        {"the install month of the settings", true, 2021, 1, Date(2021, 1, 1)},
        {"an install month after today gives today", true, 2030, 5, Date(2024, 3, 10)},
        {"three months back with the time of day", false, 2021, 1, Date(2023, 12, 10, 12, 30, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixture per case and not a base class, because the first month is chosen for a player
        // without stored data, and each case needs that fresh start.
        DailyChallengeFixture fixture(Date(2024, 3, 10, 12, 30, 15));
        // The rule is applied in Initialize, so the settings have to be in place before it.
        fixture._settings.UseStaticData = c.useStaticData;
        fixture._settings.InstallDateYear = c.year;
        fixture._settings.InstallDateMonth = c.month;
        DailyChallengeDataController data(fixture._settings, fixture._provider);
        data.Initialize();
        EXPECT_EQ(data.Data().FirstMonthDate, ToUnixTimestamp(c.firstMonth));
        EXPECT_EQ(data.Data().FirstMonthDateTime(), c.firstMonth);
        EXPECT_EQ(data.Data().InstallDate, ToUnixTimestamp(Date(2024, 3, 10, 12, 30, 15)));
        // Initialize also saves what it chose; the file and the memory hold the same record.
        EXPECT_EQ(fixture._provider.GetModuleData(), data.Data());
    }
}

TEST(DailyChallengeSettingsAsset, DefaultsAndShippedFile) {
    const DailyChallengeSettings defaults = DailyChallengeSettings::FromJsonText("{}");
    EXPECT_EQ(defaults.MonthBeforeInstallDate, 3);
    EXPECT_EQ(defaults.InstallDateYear, 2021);
    EXPECT_EQ(defaults.InstallDateMonth, 1);
    EXPECT_EQ(defaults.RequestServerTimeTimeout, 5);
    EXPECT_FALSE(defaults.UseStaticData || defaults.UseCustomCvr || defaults.UseCustomImagesForDays);
    namespace Screencast = DailyChallengeScreencastSettings;
    EXPECT_FALSE(Screencast::IsScreencast || Screencast::ShowToastOffline ||
                 Screencast::ShowToastConnectionError || Screencast::ShowPopover ||
                 Screencast::ShowBannerContinue || Screencast::ShowBannerCompleted);
    DailyChallengeSettings five;
    five.MonthBeforeInstallDate = 5;
    // A value of the wrong type leaves its default: "yes" is no boolean, so useStaticData stays
    // false, while the 5 beside it is read.
    EXPECT_EQ(
        DailyChallengeSettings::FromJsonText(R"({"monthBeforeInstallDate": 5, "useStaticData": "yes"})"),
        five);
    // Created only here, so reports from the wrongly typed value above are not among those checked
    // below.
    Fakes::ScopedRecordingAnalytics analytics;
    // The shipped file keeps the defaults but for the click, the game's
    // secondary-button sound as in every other module.
    DailyChallengeSettings shipped;
    shipped.ClickSoundId = "UISecondaryButtonsPressed";
    EXPECT_EQ(DailyChallengeSettings::Read(std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets"), shipped);
    EXPECT_TRUE(Reports(*analytics).empty());
    // Valid JSON, but an array where an object is needed. It is reported once as a parse error.
    DailyChallengeSettings::FromJsonText("[1]");
    EXPECT_EQ(Reports(*analytics), std::vector<std::string>{"DailyChallengeSettings/parse_error"});
}

// The module's log lines are off here, whatever a switch says, and its
// colour helpers wrap a text in rich-text tags.
TEST(DailyChallengeLogs, OffAndTagged) {
    EXPECT_FALSE(Logs::IsLog());
    // Switching the tag on must have no effect on IsLog.
    Log::CLog::SetLog(std::string(Logs::Tag), true);
    EXPECT_FALSE(Logs::IsLog());
    const std::pair<std::string, std::string> cases[] = {
        {DebugStringExtension::Red("a"), "<color=red>a</color>"},
        {DebugStringExtension::Green("a"), "<color=green>a</color>"},
        {DebugStringExtension::Yellow("a"), "<color=yellow>a</color>"},
        {DebugStringExtension::Blue("a"), "<color=blue>a</color>"},
        {DebugStringExtension::Pink("a"), "<color=magenta>a</color>"},
        {DebugStringExtension::Orange("a"), "<color=orange>a</color>"},
        {DebugStringExtension::Bold("a"), "<b>a</b>"},
    };
    for (const auto& [made, expected] : cases) {
        EXPECT_EQ(made, expected);
    }
}

// The pack a day is played from, as the cache and the reply list them.
TEST_F(Progress, FileOfADayWithRepeatableContent) {
    // The content rows are keyed by these month stamps, while the day asked for is 14 May 2025.
    // The three years give it one month of its own and two candidates to stand in.
    const std::uint32_t may2023 = ToUnixTimestamp(Date(2023, 5, 1));
    const std::uint32_t may2024 = ToUnixTimestamp(Date(2024, 5, 1));
    const std::uint32_t may2025 = ToUnixTimestamp(Date(2025, 5, 1));
    struct Case {
        const char* name;
        bool repeatable;
        std::vector<DailyChallengeBackendContentModel> cached; // content in use
        std::vector<std::uint32_t> cachedFiles;                // file ids in the cache
        std::vector<std::uint32_t> onDisk;                     // of those, packs on disk
        std::vector<std::uint32_t> listed;                     // file ids in the reply
        std::optional<std::uint32_t> expected;
    };
    // The order of choice is the month's own pack on disk, then another year's on disk, then the
    // reply's file for the month, then a listed file of another year. In the fourth case the reply
    // lists 24 before 23 and 23 is still chosen, so the order of the content rows decides, not
    // that of the reply. Without the repeatable flag other years do not count, even with their
    // pack on disk.
    const Case cases[] = {
        {"a cached May 2024 pack for May 2025", true, {{may2024, 24}}, {24}, {24}, {}, 24},
        {"the own pack on disk first", true, {{may2024, 24}, {may2025, 25}}, {24, 25}, {24, 25}, {}, 25},
        {"the reply's file of the month", true, {{may2024, 24}, {may2025, 25}}, {24}, {}, {24, 25}, 25},
        {"else the first listed May of another year",
         true,
         {{may2023, 23}, {may2024, 24}, {may2025, 25}},
         {},
         {},
         {24, 23},
         23},
        {"no May listed", true, {{may2024, 24}}, {}, {}, {}, std::nullopt},
        {"not repeatable: the month's own only", false, {{may2024, 24}}, {24}, {24}, {24}, std::nullopt},
        {"not repeatable: the reply's file of the month", false, {{may2025, 25}}, {}, {}, {25}, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyChallengeCacheManagerDataModel& cache = _data.CacheManagerData();
        // Tables and reply are emptied for each case, as the controller is shared by the whole
        // loop.
        cache = {};
        for (const DailyChallengeBackendContentModel& content : c.cached) {
            cache.CachedContent.Add(content.Date, content);
        }
        for (const std::uint32_t id : c.cachedFiles) {
            cache.CachedFiles.Add(id, {id, "cache/" + std::to_string(id)});
        }
        DailyChallengeBackendResponseModel& reply = *_data.BackendData().Response;
        reply = {};
        reply.IsRepeatable = c.repeatable;
        for (const std::uint32_t id : c.listed) {
            reply.Files.push_back({id, "reply/" + std::to_string(id)});
        }
        // Has to follow the filling of Files, since lookups by id go through the dictionary it
        // prepares.
        reply.PrepareDictionary();
        // Answers from the case's list in place of the disk, so no pack is written. It refers to
        // the current case and is replaced on the next turn.
        _data.SetPackExists([&c](const DailyChallengeBackendFileModel& file) {
            return std::ranges::find(c.onDisk, file.FileId) != c.onDisk.end();
        });
        const std::optional<DailyChallengeBackendFileModel> file =
            _data.GetFileByDateWithRepeatableReplacement(Date(2025, 5, 14));
        EXPECT_EQ(file ? std::optional(file->FileId) : std::nullopt, c.expected);
    }
}

TEST_F(Progress, FileOfADayPrefersTheCacheThenTheReply) {
    const std::uint32_t may2024 = ToUnixTimestamp(Date(2024, 5, 1));
    _data.CacheManagerData().CachedContent.Add(may2024, {may2024, 24, 7});
    // The month has a content row naming file 24, but neither the cache nor the reply lists that
    // file yet.
    EXPECT_EQ(_data.GetFileByDate(Date(2024, 5, 3)), std::nullopt);
    _data.BackendData().Response->Files = {{24, "reply/24"}};
    _data.BackendData().Response->PrepareDictionary();
    EXPECT_EQ(_data.GetFileByDate(Date(2024, 5, 3))->Url, "reply/24");
    // Both now list file 24, and the cache's entry wins. No pack was saved here, so this lookup
    // goes by the tables.
    _data.CacheManagerData().CachedFiles.Add(24, {24, "cache/24"});
    EXPECT_EQ(_data.GetFileByDate(Date(2024, 5, 3))->Url, "cache/24");
    // Any day of May finds the row keyed by 1 May; 1 June already belongs to the next month.
    EXPECT_EQ(_data.GetContentByDate(Date(2024, 5, 31))->AwardId, 7u);
    EXPECT_EQ(_data.GetContentByDate(Date(2024, 6, 1)), std::nullopt);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
