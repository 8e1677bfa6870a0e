/*
 * Checks the week number rule, the high scores, the score milestones and the level statistics by
 * running the record classes over real files in a test folder. Each fixture owns its save stacks
 * and builds the class under test on request, so a test can first write good or damaged files and
 * then see what is loaded. The high score tests pin the process-wide clock, while the level
 * statistics take their day from a callback. Many tests read the saved value back as well, so they
 * cover what reaches storage and not just what is held in memory.
 */
#include "RecordsTestSupport.h"
#include "core/json/JsonForm.h"
#include "core/runtime/CTime.h"
#include "fakes/FakeGameRecords.h"
#include "records/game/GameProfileManager.h"
#include "records/scores/AnalyticsScoreSender.h"
#include "records/scores/HighScoresFacade.h"
#include "records/scores/WeekOfYear.h"
#include "records/stats/LevelStatsHandler.h"
#include "records/stats/LevelStatsManager.h"
#include "session/events/GameEvents.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Data {
namespace {

namespace fs = std::filesystem;
using Core::DateTime;
using Core::DateTimeKind;
using Gameplay::GameType;
using HighScores::HighScoresData;
using HighScores::HighScoresRecord;
using HighScores::HighScoresValuesData;

// Noon by default, so a test can move the clock by a few minutes without crossing into another
// day.
DateTime Local(int year, int month, int day, int hour = 12) {
    return DateTime(year, month, day, hour, 0, 0, DateTimeKind::Local);
}

// Pins the shared clock for a scope. The destructor goes back to the system clock, not to an
// earlier pinned time, so when an inner instance ends, the outer one no longer holds either.
struct FixedClock {
    explicit FixedClock(DateTime now) { Core::CTime::SetUtcNow(now); }
    ~FixedClock() { Core::CTime::UseSystemClock(); }
};

// The week rule computed the long way: week 1 starts on the year's first
// Monday; earlier days belong to the last week of the year before.
int WeekByCounting(DateTime date) {
    // Drop the time of day first. With noon kept, the loop below would also count the date itself,
    // and the Sunday that ends week 1 would give 7 / 7 + 1 = 2.
    date = date.Date();
    DateTime firstMonday(date.Year(), 1, 1);
    while (firstMonday.DayOfWeek() != Core::DayOfWeek::Monday) {
        firstMonday = firstMonday.AddDays(1);
    }
    if (date < firstMonday) {
        // Recurses once at most, since 31 December is never before its own year's first Monday.
        // For 1 January 2026 the first Monday is the 5th, so 31 December 2025 is counted from 6
        // January 2025: 359 days, 359 / 7 + 1 = 52.
        return WeekByCounting(DateTime(date.Year() - 1, 12, 31));
    }
    int days = 0;
    for (DateTime d = firstMonday; d < date; d = d.AddDays(1)) {
        ++days;
    }
    return days / 7 + 1;
}

TEST(WeekOfYear, FirstFullWeekWithMondayFirstIsNotIsoWeek) {
    EXPECT_EQ(GetWeekNumber(DateTime(2025, 12, 29)), 52);
    EXPECT_EQ(GetWeekNumber(DateTime(2026, 1, 1)), 52);
    // 2024 begins on a Monday, so 30 December is 364 days in: 364 / 7 + 1 = 53. ISO numbering
    // would call it week 1 of 2025.
    EXPECT_EQ(GetWeekNumber(DateTime(2024, 12, 30)), 53);
    // The range spans four turns of the year, where the two rules are most likely to part, and
    // includes the leap year 2024.
    for (DateTime d(2023, 12, 20); d < DateTime(2027, 1, 15); d = d.AddDays(1)) {
        ASSERT_EQ(GetWeekNumber(d), WeekByCounting(d)) << d.ToString();
    }
}

// Fixture for the high scores, set up as a default game. Tests call Store before the first Facade
// call, so that the facade finds the bests already on disk.
struct Scores {
    Scores() {
        folder = std::make_shared<Fakes::FakeRecordFolder>(stacks.Dir.Path());
        profile = std::make_shared<Fakes::FakeGameProfileManager>(folder);
        model = std::make_shared<Fakes::FakeGameModelManager>(folder);
        profile->PrepareGame(GameType::Default, "default");
        model->PrepareData(GameType::Default, "default");
    }
    // Arguments run from the shortest period to the longest, while HighScoresValuesData lists all
    // time first and daily last. Store(100, 500, 500, 800) is therefore expected back as {800,
    // 500, 500, 100}. The records are dated with the current clock, and that date later decides
    // which periods are reset.
    void Store(std::int32_t daily, std::int32_t weekly, std::int32_t monthly, std::int32_t allTime) {
        const auto now = Core::CTime::Now().ToBinary();
        auto record = [&](std::int32_t v) {
            return std::make_shared<HighScoresRecord>(HighScoresRecord{now, v});
        };
        stacks.BinaryBackup->SetValue(
            "save/high_scores_data.bin",
            HighScoresData{record(daily), record(weekly), record(monthly), record(allTime)});
        // Saving at once puts the values in the file, and makes a second Store turn the first
        // version into the backup.
        stacks.BinaryBackup->ForceSave();
    }
    HighScoresFacade& Facade() {
        if (!facade) {
            facade = std::make_unique<HighScoresFacade>(stacks.BinaryBackup, profile, model);
        }
        return *facade;
    }
    // Changes only the score in the profile. The bests stay as they are until UpdateScore is
    // called on the facade.
    void Score(std::int32_t score) {
        profile->Change([&](GameProfileData& data) { data.UserScore = score; });
    }

    // Declared first so that time is fixed before the other members are built and stays fixed
    // until they are destroyed.
    FixedClock clock{Local(2026, 3, 11)};
    Testing::SaveStacks stacks;
    std::shared_ptr<Fakes::FakeRecordFolder> folder;
    std::shared_ptr<Fakes::FakeGameProfileManager> profile;
    std::shared_ptr<Fakes::FakeGameModelManager> model;
    std::unique_ptr<HighScoresFacade> facade;
};

TEST(HighScores, NearestBestSkipsPeriodsEqualToTheNextLongerOne) {
    Scores scores;
    scores.Store(0, 500, 500, 800);
    auto& facade = scores.Facade();
    struct Case {
        std::int32_t score;
        const char* header;
        std::int32_t value;
    };
    // The week's 500 equals the month's, so the month is named. A score of 500 only equals that
    // best and still aims at it; 501 passes it and moves on to 800.
    for (const Case& c :
         {Case{300, "game_screen_best_score_month", 500}, Case{500, "game_screen_best_score_month", 500},
          Case{501, "game_screen_best_score_all_time", 800}}) {
        const auto view = facade.GetNearestHighScore(c.score, true);
        ASSERT_TRUE(view) << c.score;
        EXPECT_EQ(view->GetScoreHeader(), c.header) << c.score;
        EXPECT_EQ(view->Score, c.value) << c.score;
    }
    // Nothing shown before: none; once shown, the null view data.
    EXPECT_EQ(facade.GetNearestHighScore(801, true), nullptr);
    // Passing true starts afresh, which is why 801 gave nullptr even after the views in the loop.
    // Passing false builds on what was shown, so this call has to come before the next one.
    ASSERT_TRUE(facade.GetNearestHighScore(300, false));
    const auto none = facade.GetNearestHighScore(801, false);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Score, 0);
    EXPECT_TRUE(none->GetScoreHeader().empty());
    // 12345 is above the stored 800, so the text shows the score passed in, with a thousands
    // separator.
    EXPECT_EQ(facade.GetAllTimeHighScore(12345)->ScoreCountText, "12,345");
}

TEST(HighScores, PassingABestMovesToTheLongerPeriodAsANewRecord) {
    Scores scores;
    scores.Store(0, 500, 500, 800);
    auto& facade = scores.Facade();
    facade.OnGameEnter();
    const auto first = facade.GetNearestHighScore(450, false);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->IsNewRecord);
    const auto next = facade.GetNearestHighScore(510, false);
    ASSERT_TRUE(next);
    // The view speaks of two periods: the header names the next goal, 800 for all time, while the
    // new record flag and the beaten text refer to the month's 500 just passed.
    EXPECT_EQ(next->GetScoreHeader(), "game_screen_best_score_all_time");
    EXPECT_TRUE(next->IsNewRecord);
    EXPECT_EQ(next->BeatenNewBestScoreText, "game_screen_animation_best_score_month");
}

TEST(HighScores, FinishingADefaultGameRaisesTheBests) {
    struct Case {
        std::int32_t finalScore;
        HighScoresValuesData gains;
        const char* title;
        const char* finish;
        std::int32_t allTimeAfter;
    };
    // Gains are the final score minus the stored best, in the order all time, month, week, day.
    // For 600 that is 600 - 800 = -200, then 100, 100 and 500, so the title names the month, the
    // longest period with a gain above zero. At 800 the all-time gain is 0, and a tie does not
    // count as beaten.
    for (const Case& c : {Case{900,
                               {100, 400, 400, 800},
                               "win_screen_title_best_score_all_time",
                               "all_time,this_month,this_week,today",
                               900},
                          Case{600,
                               {-200, 100, 100, 500},
                               "win_screen_title_best_score_month",
                               "this_month,this_week,today",
                               800},
                          Case{800,
                               {0, 300, 300, 700},
                               "win_screen_title_best_score_month",
                               "this_month,this_week,today",
                               800}}) {
        Scores scores;
        scores.Store(100, 500, 500, 800);
        const auto allTimeDate =
            scores.stacks.BinaryBackup->GetValue<HighScoresData>("save/high_scores_data.bin", {})
                .AllTimeHighScore->DateTimeBinary;
        auto& facade = scores.Facade();
        std::vector<std::pair<int, int>> raised;
        auto subscription = facade.AllTimeUpdated.Subscribe([&](int o, int n) { raised.emplace_back(o, n); });
        // Move the clock so that a record written again would get a new date. Without this step
        // the date check for the tied score could not fail.
        Core::CTime::Advance(Core::TimeSpan::FromMinutes(5));
        scores.Score(c.finalScore);
        facade.UpdateScore();
        const auto gains = facade.CalculateWinScreenDeltas();
        EXPECT_EQ(gains, c.gains) << c.finalScore;
        EXPECT_EQ(HighScoresFacade::GetBeatenHighScoreText(gains), c.title) << c.finalScore;
        EXPECT_EQ(facade.GetGameFinishAnalyticsValues(GameType::Default), c.finish) << c.finalScore;
        EXPECT_EQ(facade.CalculateWinScreenValues().AllTime, c.allTimeAfter);
        EXPECT_EQ(facade.CalculateWinScreenValues().Daily, c.finalScore);
        // Only 900 goes above the stored 800, so only that case may announce a new all-time best.
        EXPECT_EQ(raised.size(), c.finalScore > 800 ? 1u : 0u);
        if (c.finalScore == 800) {
            const auto saved =
                scores.stacks.BinaryBackup->GetValue<HighScoresData>("save/high_scores_data.bin", {});
            EXPECT_EQ(saved.AllTimeHighScore->DateTimeBinary, allTimeDate);
        }
    }
}

TEST(HighScores, DailyAndEventGamesLeaveTheBestsAlone) {
    for (const GameType type : {GameType::Daily, GameType::CrocoQuest}) {
        Scores scores;
        scores.Store(100, 500, 500, 800);
        // Replaces the default game prepared by the fixture. A score of 5000 would beat all four
        // bests, so the game type alone must keep them unchanged.
        scores.model->PrepareData(type, "x");
        auto& facade = scores.Facade();
        scores.Score(5000);
        facade.UpdateScore();
        EXPECT_EQ(facade.CalculateWinScreenValues(), (HighScoresValuesData{800, 500, 500, 100}));
        EXPECT_FALSE(facade.Repository().LastDeltas());
        EXPECT_EQ(facade.GetGameFinishAnalyticsValues(type), "null");
    }
}

TEST(HighScores, QuitValueNamesThePeriodsPassedSinceEntry) {
    Scores scores;
    scores.Store(300, 1000, 1000, 1000);
    auto& facade = scores.Facade();
    EXPECT_EQ(facade.GetGameQuitAnalyticsValues(GameType::Default), "null");
    scores.Score(200);
    // The score must be 200 at this point, still below today's 300. Going on to 350 passes only
    // today's best, as the other periods stand at 1000.
    facade.OnGameEnter();
    scores.Score(350);
    EXPECT_EQ(facade.GetGameQuitAnalyticsValues(GameType::Default), "today");
}

TEST(HighScores, CalendarResetsComparePeriodNumbersOnly) {
    // 31 March to 1 April: a new day and month, the same week. Monday 29
    // December 2025 and Thursday 1 January 2026 share week 52. 15 March to 15
    // March a year later: the same week and month numbers.
    for (const auto& [set, opened, expected] :
         {std::tuple{Local(2026, 3, 31), Local(2026, 4, 1), HighScoresValuesData{400, 0, 400, 0}},
          std::tuple{Local(2025, 12, 29), Local(2026, 1, 1), HighScoresValuesData{400, 0, 400, 0}},
          std::tuple{Local(2025, 3, 15), Local(2026, 3, 15), HighScoresValuesData{400, 400, 400, 0}}}) {
        Scores s;
        {
            // This clock dates the stored records. Its end leaves the system clock running, so the
            // second one must be in place before the facade is first used.
            FixedClock at(set);
            s.Store(400, 400, 400, 400);
        }
        FixedClock at(opened);
        EXPECT_EQ(s.Facade().CalculateWinScreenValues(), expected) << opened.ToString();
        // Entering the menu after midnight resets today's best again.
        s.Score(0);
        Core::CTime::Advance(Core::TimeSpan::FromDays(1));
        s.Facade().OnActiveSceneChanged();
        EXPECT_EQ(s.Facade().CalculateWinScreenValues().Daily, 0);
    }
}

TEST(HighScores, UnreadableBestsFallBackToTheBackupThenToZerosDatedNow) {
    Scores scores;
    scores.Store(10, 20, 30, 40);
    scores.Store(11, 21, 31, 41); // the first version becomes the backup
    {
        // The stream is a temporary, closed at the end of the statement, so the damaged content is
        // on disk before the facade is built.
        std::ofstream(scores.stacks.Path("save/high_scores_data.bin"), std::ios::binary | std::ios::trunc)
            << "junk";
    }
    // 10 to 40 are the values of the first Store; 11 to 41 were lost with the main file.
    EXPECT_EQ(scores.Facade().CalculateWinScreenValues(), (HighScoresValuesData{40, 30, 20, 10}));

    Scores bad;
    // Nothing has been stored by this fixture yet, and an output stream does not create missing
    // folders.
    fs::create_directories(bad.stacks.Path("save"));
    std::ofstream(bad.stacks.Path("save/high_scores_data.bin"), std::ios::binary) << "junk";
    std::ofstream(bad.stacks.Path("save/high_scores_data.backup.bin"), std::ios::binary) << "junk";
    auto& facade = bad.Facade();
    EXPECT_EQ(facade.CalculateWinScreenValues(), (HighScoresValuesData{}));
    // Read the file again to show that the zeros were also saved, not just returned.
    const auto saved = bad.stacks.BinaryBackup->GetValue<HighScoresData>("save/high_scores_data.bin", {});
    ASSERT_TRUE(saved.DailyHighScore);
    EXPECT_EQ(DateTime::FromBinary(saved.AllTimeHighScore->DateTimeBinary), Core::CTime::Now());
}

// Fixture for the milestone sender, using the real profile manager so that setting a score
// notifies the sender. The callback keeps a pointer to the fixture, which must outlive the senders
// it makes.
struct Milestones {
    Milestones() { profile->PrepareGame(GameType::Default, "default"); }
    std::unique_ptr<AnalyticsScoreSender> Make(std::int32_t allTimeBest) {
        return std::make_unique<AnalyticsScoreSender>(
            [this](std::int32_t score) { sent.push_back("score" + std::to_string(score)); }, stacks.Text,
            profile, allTimeBest);
    }
    // Must stay above the profile, whose initializer uses these stacks.
    Testing::SaveStacks stacks;
    std::shared_ptr<GameProfileManager> profile =
        std::make_shared<GameProfileManager>(stacks.Binary, nullptr);
    std::vector<std::string> sent;
};

TEST(ScoreMilestones, AnInstallationWithBestsStartsPastThem) {
    Milestones m;
    auto sender = m.Make(2600);
    EXPECT_EQ(sender->MaxScoreSentIdx(), 8);
    // The index is that of the last milestone counted as sent, from 0, with -1 for none. The
    // default of -5 is neither, so it would reveal that nothing was saved.
    EXPECT_EQ(m.stacks.Text->GetValue<std::int32_t>("save/score_analytics", -5), 8);
    m.profile->Set(&GameProfileData::UserScore, 2700);
    EXPECT_TRUE(m.sent.empty());
    m.profile->Set(&GameProfileData::UserScore, 3000);
    EXPECT_EQ(m.sent, (std::vector<std::string>{"score3000"}));
}

TEST(ScoreMilestones, AJumpSendsEveryMilestonePassedInOrder) {
    Milestones m;
    auto sender = m.Make(0);
    EXPECT_EQ(sender->MaxScoreSentIdx(), -1);
    m.profile->Set(&GameProfileData::UserScore, 1200);
    // 1200 passes four milestones in one step, giving index 3. Falling to 100 and rising again
    // sends nothing more, because the index does not go back with the score.
    EXPECT_EQ(m.sent, (std::vector<std::string>{"score500", "score700", "score900", "score1100"}));
    EXPECT_EQ(m.stacks.Text->GetValue<std::int32_t>("save/score_analytics", -5), 3);
    m.profile->Set(&GameProfileData::UserScore, 100);
    m.profile->Set(&GameProfileData::UserScore, 1200);
    EXPECT_EQ(m.sent.size(), 4u);

    m.profile->Set(&GameProfileData::UserScore, 60000);
    EXPECT_EQ(m.sent.back(), "score50000");
    EXPECT_FALSE(sender->IsListening());
    // The saved index already stands at the last milestone, so a new sender has nothing to wait
    // for, even when told that the best is 0.
    EXPECT_FALSE(m.Make(0)->IsListening());
}

// Read as zero, a damaged index used to mark "score500" sent without
// sending it.
TEST(ScoreMilestones, AnUnreadableSavedIndexIsReportedOnceAndMarksNothingSent) {
    Milestones m;
    m.stacks.Dir.Write("save/score_analytics", "x7");
    auto sender = m.Make(0);
    EXPECT_EQ(sender->MaxScoreSentIdx(), -1);
    const auto reports = m.stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, Platform::ExceptionReason::converting_exception);
    EXPECT_EQ(reports[0].Object, "save/score_analytics");
    // Getting -1 and not the default -5 shows that the damaged text was replaced by a valid index.
    // A later read therefore adds no second report.
    EXPECT_EQ(m.stacks.Text->GetValue<std::int32_t>("save/score_analytics", -5), -1);

    m.profile->Set(&GameProfileData::UserScore, 600);
    EXPECT_EQ(m.sent, (std::vector<std::string>{"score500"}));
    EXPECT_EQ(m.stacks.Errors->Reports().size(), 1u);
}

// Fixture for the level statistics. The manager asks the callback for the day, so changing the
// field moves time for managers already made; they must not outlive the fixture.
struct Stats {
    std::shared_ptr<LevelStatsManager> Make() {
        return std::make_shared<LevelStatsManager>(stacks.Text, [this] { return today; });
    }
    Testing::SaveStacks stacks;
    DateTime today = DateTime(2026, 12, 20, DateTimeKind::Local);
};

TEST(LevelStats, KeepsTheFifteenLatestDays) {
    Stats stats;
    auto manager = stats.Make();
    const DateTime first = stats.today;
    // Sixteen days, 20 December to 4 January, are one more than is kept, so the first is dropped
    // and the oldest becomes 21 December. The run also crosses the year end.
    for (int day = 0; day < 16; ++day) {
        stats.today = first.AddDays(day);
        manager->TrackLaunch();
    }
    manager->TrackLaunch();
    EXPECT_EQ(manager->RecordsCount(), 15u);
    EXPECT_EQ(manager->GetMinDate(), first.AddDays(1));
    EXPECT_EQ(manager->CountSessions(stats.today), 2);
    // 0 means the day has a record without games. A day with no record gives -1, as the tutorial
    // test shows.
    EXPECT_EQ(manager->CountGames(stats.today), 0);
    EXPECT_EQ(stats.stacks.Text->GetValue<std::int32_t>("SESSION_STATS_VERSION", 0), 1);

    // Read back from the saved JSON text by a new manager.
    auto reread = stats.Make();
    reread->TrackLaunch();
    // Two launches came from the saved text, and this manager added the third.
    EXPECT_EQ(reread->CountSessions(stats.today), 3);
    EXPECT_EQ(reread->RecordsCount(), 15u);
}

TEST(LevelStats, GamesOfTheWholeLastDaysLeaveTodayOut) {
    Stats stats;
    auto manager = stats.Make();
    const DateTime today = stats.today;
    for (int back : {9, 7, 3, 1, 0}) {
        stats.today = today.AddDays(-back);
        manager->TrackLevelPassed(1);
        manager->TrackLevelPassed(1);
    }
    stats.today = today;
    // Seven whole days back from yesterday take in the days 7, 3 and 1 back, with two games each:
    // 6. Despite the method's name, this is a total. Today and the day 9 back fall outside.
    EXPECT_EQ(manager->GetGamesPerDayForWholeLastDays(7, false, false), 6);
    EXPECT_EQ(manager->GetGamesPerDayForWholeLastDays(7, true, false), 6);
    // The oldest record is only 9 days back, and a span of 10 asked for with true gives -1 in
    // place of a partial total.
    EXPECT_EQ(manager->GetGamesPerDayForWholeLastDays(10, true, false), -1);
    EXPECT_EQ(manager->GetGamesPerDayForWholeLastDays(15, false, false), -1);
    EXPECT_EQ(manager->GetActivity(today), 2);
    const auto average = manager->TryGetAverageActivityPerDay(7, false, true);
    ASSERT_TRUE(average);
    EXPECT_EQ(average->ActiveDays, 3);
    // The average divides by the active days, 6 / 3 = 2, not by the seven days asked for.
    EXPECT_EQ(average->Average, 2);
}

TEST(LevelStats, TheTutorialIsNotCounted) {
    Stats stats;
    auto manager = stats.Make();
    Fakes::FakeRecordFolder folder(stats.stacks.Dir.Path());
    auto model =
        std::make_shared<Fakes::FakeGameModelManager>(std::make_shared<Fakes::FakeRecordFolder>(folder));
    auto events = std::make_shared<Gameplay::GameEvents>();
    LevelStatsHandler handler(manager, events, model);
    handler.Initialize();
    model->PrepareData(GameType::Tutorial, "tutorial");
    events->InvokeGameFinishing({});
    // The handler looks at the current game when the event arrives, so the same handler skips this
    // one and counts the next. -1 shows that the tutorial did not even create a record for the
    // day.
    EXPECT_EQ(manager->CountGames(stats.today), -1);
    model->PrepareData(GameType::Daily, "d");
    events->InvokeGameFinishing({});
    EXPECT_EQ(manager->CountGames(stats.today), 1);
}

TEST(LevelStats, GarbageInTheRecordGivesAnEmptyOne) {
    Stats stats;
    // The key is also the file name. The JSON is cut off in the middle of its array and must be in
    // place before the manager is made.
    std::ofstream(stats.stacks.Path("SESSION_STATS_KEY"), std::ios::binary) << "{\"SerializedStats\": [oops";
    auto manager = stats.Make();
    manager->TrackLaunch();
    EXPECT_EQ(manager->RecordsCount(), 1u);
    EXPECT_EQ(manager->CountSessions(stats.today), 1);
    EXPECT_EQ(manager->GetGamesPerDayForWholeLastDays(3, true, false), -1);
}

} // namespace
} // namespace Corvane::Tallyrun::Data
