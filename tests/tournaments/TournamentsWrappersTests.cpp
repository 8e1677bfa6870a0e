// The module's saved files through their wrappers, and the operations of
// the tournament progress record.

#include "TournamentsFixture.h"
#include "TournamentsTestSupport.h"
#include "tournaments/data/TournamentsDataWrappers.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using WrappersTest = TournamentsTest;

TEST_F(WrappersTest, MissingFilesGiveTheDefaults) {
    EXPECT_EQ(*_paths->Wrapper<CommonPersistentDataWrapper>()->Data(), CommonPersistentData{});
    EXPECT_EQ(*_paths->Wrapper<CachedResourcesDataWrapper>()->Data(), CachedResourcesData{});
    // The extra parentheses keep the macro from splitting its arguments at the commas in the
    // braces.
    EXPECT_EQ(*_paths->Wrapper<LastRequestDataWrapper>()->Data(), (LastRequestData{0, -1, ""}));
    EXPECT_EQ(*_paths->Wrapper<UserTokenDataWrapper>()->Data(), UserTokenData{});
    EXPECT_EQ(*_paths->Wrapper<TournamentsResponseDataWrapper>()->Data(), TournamentsResponseData::Empty());
    EXPECT_EQ(*_paths->Wrapper<TournamentsSavedGameResultsDataWrapper>()->Data(),
              TournamentsSavedGameResultsData::Empty());
    EXPECT_EQ(*_paths->Wrapper<TournamentsUiDataWrapper>()->Data(), TournamentsUiData{});
    EXPECT_EQ(*_paths->Wrapper<TournamentInfoDataWrapper>()->Data(), ApiMigration::TournamentInfoData{});
    EXPECT_EQ(*_paths->Wrapper<TournamentsMigrationDataWrapper>()->Data(),
              ApiMigration::TournamentsMigrationData{});
    EXPECT_EQ(*_paths->Wrapper<TournamentsEventProgressDataWrapper>()->Data(),
              TournamentsEventProgressData::Empty());
    // A missing file is an ordinary start and not an error, so nothing is reported.
    EXPECT_TRUE(_analytics->EventsNamed("game_handled_exception").empty());
}

TEST_F(WrappersTest, WrittenRecordsAreReadByTheNextRun) {
    auto ui = _paths->Wrapper<TournamentsUiDataWrapper>();
    ui->Data()->IsTutorialShown = true;
    ASSERT_TRUE(ui->Write().IsSuccess());
    // Stored is a reading of its own, apart from the wrapper held here. The test with the
    // oversized record depends on that: there the two differ.
    EXPECT_EQ(Stored<TournamentsUiDataWrapper>(), (TournamentsUiData{false, true}));
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::path(TournamentsPaths::Directory()) / "ui_data_back00"));

    auto reply = _paths->Wrapper<TournamentsResponseDataWrapper>();
    const auto tournament = FullTournament(2);
    reply->Data()->SetTournament(&tournament);
    ASSERT_TRUE(reply->Write().IsSuccess());
    EXPECT_EQ(Stored<TournamentsResponseDataWrapper>().Tournament()->Uuid, "t-1");
}

TEST_F(WrappersTest, OneWrapperPerFileSoADeleteIsSeenByEveryHolder) {
    auto first = _paths->Wrapper<UserTokenDataWrapper>();
    auto second = _paths->Wrapper<UserTokenDataWrapper>();
    EXPECT_EQ(first, second);
    first->Data()->Value = "token";
    ASSERT_TRUE(first->Write().IsSuccess());
    // Delete also resets the record in memory to its default. As both pointers lead to the same
    // wrapper, first has the default value at once and cannot write the deleted token back.
    second->Delete();
    EXPECT_EQ(first->Data()->Value, "");
    EXPECT_FALSE(first->IsExistsOnDisk());
}

TEST_F(WrappersTest, CachedResourceIdsAreListedOnce) {
    auto cached = _paths->Wrapper<CachedResourcesDataWrapper>();
    cached->Add("a");
    cached->Add("b");
    // Adding an id for the second time neither repeats it nor moves it to the end, so the order
    // stays a, b. Removing one that is not listed changes nothing.
    cached->Add("a");
    cached->Remove("");
    EXPECT_EQ(cached->Data()->CachedResources, (Serialization::List<std::string>{"a", "b"}));
    cached->Remove("a");
    EXPECT_EQ(cached->Data()->CachedResources, (Serialization::List<std::string>{"b"}));
}

TEST_F(WrappersTest, ProgressDefaultsToTheLegacyProgressOfTheAwaitedTournament) {
    auto legacyRecord = std::make_shared<TournamentsEventProgressData>();
    legacyRecord->PendingScore = 70;
    std::vector<std::string> asked;
    // Null means that there is no old record for the id. Each id asked for is noted, so that the
    // test can also count the calls.
    const GetEventProgressData legacy = [&](const std::string& id) {
        asked.push_back(id);
        return id == "t-1" ? legacyRecord : nullptr;
    };
    const struct {
        const char* Name;
        std::optional<std::string> Awaited;
        bool WithSource;
        std::int32_t PendingScore;
    } cases[] = {{"legacy record", "t-1", true, 70},
                 {"no legacy record", "t-2", true, 0},
                 {"no awaited id", std::nullopt, true, 0},
                 {"no source", "t-1", false, 0}};
    for (const auto& c : cases) {
        auto wrapper =
            TournamentsEventProgressDataWrapper::Create(*_paths, c.Awaited, c.WithSource ? legacy : nullptr);
        // Delete puts the wrapper back to its default, which is where the legacy source matters; a
        // record still stored would take its place. The first row gets 70 from the legacy record,
        // the others end at 0.
        wrapper->Delete();
        EXPECT_EQ(wrapper->Data()->PendingScore, c.PendingScore) << c.Name;
    }
    // The source is asked once per row, and only where there is both an awaited id and a source.
    // The other two rows must not call it.
    EXPECT_EQ(asked, (std::vector<std::string>{"t-1", "t-2"}));
}

TEST_F(WrappersTest, ANewTournamentStartsFromFreshProgress) {
    auto progress = TournamentsEventProgressDataWrapper::Create(*_paths, "new", nullptr);
    progress->Data()->TournamentId = "old";
    progress->Data()->PendingScore = 12;
    ASSERT_TRUE(progress->Write().IsSuccess());

    // What the tournament's event data does on opening the new tournament.
    auto opened = TournamentsEventProgressDataWrapper::Create(*_paths, "new", nullptr);
    // The check on the id is what drops the old record: without the delete, its 12 pending points
    // could count for the new tournament.
    if (opened->Data()->TournamentId != "new") {
        opened->Delete();
    }
    opened->Data()->TournamentId = "new";
    EXPECT_EQ(opened->Data()->PendingScore, 0);
    EXPECT_FALSE(opened->IsExistsOnDisk());
}

TEST_F(WrappersTest, SetTakesOverAWholeProgressRecord) {
    auto progress = TournamentsEventProgressDataWrapper::Create(*_paths, std::nullopt, nullptr);
    // The pointer is kept to show that Set fills the existing record and does not swap it for
    // another. Code that took Data earlier thus sees the new values.
    const auto kept = progress->Data();
    TournamentsEventProgressData other{{1, 2}, {}, true, true, 5, 6, true, true, true, {}, "t-3"};
    progress->Set(other);
    EXPECT_EQ(progress->Data(), kept);
    EXPECT_EQ(*kept, other);
}

TEST_F(WrappersTest, PendingResultsKeepTheNewestTenThousand) {
    auto results = _paths->Wrapper<TournamentsSavedGameResultsDataWrapper>();
    // Ids rise with each push, so the newest stand at the end. Of 12000 results the first 2000 are
    // dropped, and the stored list starts with 2001.
    for (std::int64_t id = 1; id <= 12000; ++id) {
        results->Data()->GameResults.push_back(
            {id, "t",
             std::make_shared<SavedGameInfoData>(SavedGameInfoData{
                 std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{id, 1}), true})});
    }
    ASSERT_TRUE(results->Write().IsSuccess());
    // The second write brings no second report: the single event checked at the end stands for
    // both calls.
    ASSERT_TRUE(results->Write().IsSuccess());
    const auto stored = Stored<TournamentsSavedGameResultsDataWrapper>();
    ASSERT_EQ(stored.GameResults.size(), 10000u);
    EXPECT_EQ(stored.GameResults.front().ResultId, 2001);
    EXPECT_EQ(stored.GameResults.back().ResultId, 12000);
    EXPECT_EQ(_analytics->EventsNamed("game_handled_exception").size(), 1u);
}

TEST_F(WrappersTest, AnOversizedRecordIsReportedAndTheFileKeepsItsLastCopy) {
    auto progress = TournamentsEventProgressDataWrapper::Create(*_paths, std::nullopt, nullptr);
    progress->Data()->TournamentId = "good";
    ASSERT_TRUE(progress->Write().IsSuccess());
    // The serializer throws on a text this long, as the last check shows. Write turns that into a
    // failed result and a report, so callers must look at the result.
    progress->Data()->TournamentId = std::string(70000, 'x');
    EXPECT_FALSE(progress->Write().IsSuccess());
    EXPECT_FALSE(_analytics->EventsNamed("game_handled_exception").empty());
    EXPECT_EQ(Stored<TournamentsEventProgressDataWrapper>().TournamentId, "good");
    EXPECT_THROW(TournamentsSerializerFacade::Serialize(*progress->Data()), std::exception);
}

TEST_F(WrappersTest, UnreadableFilesGiveTheDefault) {
    auto token = _paths->Wrapper<UserTokenDataWrapper>();
    token->Data()->Value = "kept";
    ASSERT_TRUE(token->Write().IsSuccess());
    const std::filesystem::path folder = TournamentsPaths::Directory();
    const struct {
        const char* Name;
        Bytes Content;
    } cases[] = {{"version 2", Container(4, {4, 1, 1, 208}, 4, {0, 0})},
                 {"no root class", Container(4, {3, 1, 1, 208}, 4, {0, 0})}};
    for (const auto& c : cases) {
        auto bytes = c.Content;
        if (std::string(c.Name) == "version 2") {
            bytes[0] = 2;
        }
        // Each file whose name starts with user_token is replaced, since names on disk can carry
        // an ending such as _back00. A copy left with "kept" could be read instead of the damaged
        // one.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().filename().string().starts_with("user_token")) {
                // The stream is a temporary, so it is closed at the end of the statement and the
                // bytes are in the file before Stored reads it.
                std::ofstream(entry.path(), std::ios::binary | std::ios::trunc)
                    .write(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<std::streamsize>(bytes.size()));
            }
        }
        EXPECT_EQ(Stored<UserTokenDataWrapper>(), UserTokenData{}) << c.Name;
    }
}

TEST(TournamentsProgress, SeenRanksAndScores) {
    TournamentsEventProgressData progress;
    EXPECT_EQ(progress.GetSeenPlayerRanks(LeaderboardType::total_score), -1);
    progress.CreateSeenData(0);
    EXPECT_TRUE(progress.SeenPlayerRanks.empty());
    progress.CreateSeenData(2);
    EXPECT_EQ(progress.SeenPlayerRanks, (Serialization::List<std::int32_t>{-1, -1}));
    EXPECT_EQ(progress.SeenPlayerScores, (Serialization::List<std::int32_t>{-1, -1}));
    // The first argument is the index in both lists, and -1 leaves a value as it is: here only the
    // score at index 1 changes, to 40.
    progress.ModifySeenData(1, -1, 40);
    EXPECT_EQ(progress.SeenPlayerRanks, (Serialization::List<std::int32_t>{-1, -1}));
    EXPECT_EQ(progress.SeenPlayerScores, (Serialization::List<std::int32_t>{-1, 40}));
    // A leaderboard the lists do not hold yet grows both with -1.
    progress.ModifySeenData(3, 2, -1);
    EXPECT_EQ(progress.SeenPlayerRanks, (Serialization::List<std::int32_t>{-1, -1, -1, 2}));
    EXPECT_EQ(progress.SeenPlayerScores, (Serialization::List<std::int32_t>{-1, 40, -1, -1}));

    const struct {
        Serialization::List<std::int32_t> Ranks;
        LeaderboardType Type;
        std::int32_t Expected;
    } ranks[] = {{{5, 9}, LeaderboardType::total_score, 5},
                 {{5, 9}, LeaderboardType::max_score, 9},
                 {{5}, LeaderboardType::max_score, -1},
                 {{5, 9}, LeaderboardType::None, -1}};
    // total_score reads index 0 and max_score index 1. With the single rank 5 there is no index 1,
    // so the answer is -1 and not a read past the end; None also gives -1.
    for (const auto& c : ranks) {
        TournamentsEventProgressData seen;
        seen.SeenPlayerRanks = c.Ranks;
        EXPECT_EQ(seen.GetSeenPlayerRanks(c.Type), c.Expected);
    }

    const struct {
        Serialization::List<std::int32_t> Ranks, Scores, Expected;
    } populate[] = {{{3, 7}, {}, {0, 0}}, {{3, 7}, {4, 6}, {4, 6}}, {{}, {}, {}}};
    // Ranks without scores get a 0 for each rank, so {3, 7} leads to {0, 0} and not to -1. Scores
    // that are already there are kept.
    for (const auto& c : populate) {
        TournamentsEventProgressData seen;
        seen.SeenPlayerRanks = c.Ranks;
        seen.SeenPlayerScores = c.Scores;
        seen.TryPopulateSeen();
        EXPECT_EQ(seen.SeenPlayerScores, c.Expected);
    }
}

TEST(TournamentsProgress, CustomValues) {
    TournamentsEventProgressData progress;
    EXPECT_TRUE(progress.TrySetCustomValue("IsParticipant", "False"));
    // False here means that nothing changed: the value was already stored. A first value and a
    // different one both give true.
    EXPECT_FALSE(progress.TrySetCustomValue("IsParticipant", "False"));
    // Tells whether the name has a value at all, not whether that value is true: "False" counts.
    EXPECT_TRUE(progress.IsCustomValue("IsParticipant"));
    EXPECT_FALSE(progress.IsCustomValue("BannerShowed"));
    EXPECT_TRUE(progress.TrySetCustomValue("IsParticipant", "True"));
    EXPECT_EQ(progress.TryGetCustomValue("IsParticipant"), "True");
    EXPECT_EQ(progress.TryGetCustomValue("BannerShowed"), std::nullopt);
    EXPECT_THROW(progress.TrySetCustomValue("", "x"), Base::ArgumentException);
    EXPECT_THROW((void)progress.TryGetCustomValue(""), Base::ArgumentException);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
