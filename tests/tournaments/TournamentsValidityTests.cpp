// What the module accepts of a reply and of its pending results: one table
// of changes to a valid record, each with its verdict.

#include "TournamentsTestSupport.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/data/TournamentsSavedGameResultsData.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

// One row is one change to a record that is otherwise valid, so a wrong verdict points straight at
// the rule that the change touches.
struct TournamentCase {
    const char* Name;
    std::function<void(TournamentsResponseTournamentData&)> Change;
    bool Valid;
};

// For records that still have their info: the first element is taken through a checked access, so
// it cannot be used once SetInfo(nullptr) has removed the info.
TournamentsResponseTournamentInfoData& InfoOf(TournamentsResponseTournamentData& tournament) {
    return tournament.InfoOptionalField.at(0);
}

TEST(TournamentsValidity, OfAReplyTournament) {
    // Limits are tried from both sides where they matter: time zones 12 and -12 pass, 13 and -13
    // do not. Some parts may be absent but not wrong: without info or with no scores at all the
    // record is valid, yet scores without a player row are refused. Start and end must differ, and
    // a trophy is required while avatars are not.
    const std::vector<TournamentCase> cases = {
        {"as built", [](auto&) {}, true},
        {"no id", [](auto& t) { t.Uuid.clear(); }, false},
        {"time zone 12", [](auto& t) { t.TimeZone = 12; }, true},
        {"time zone -12", [](auto& t) { t.TimeZone = -12; }, true},
        {"time zone 13", [](auto& t) { t.TimeZone = 13; }, false},
        {"time zone -13", [](auto& t) { t.TimeZone = -13; }, false},
        {"no info", [](auto& t) { t.SetInfo(nullptr); }, true},
        {"empty scores", [](auto& t) { t.Scores.clear(); }, true},
        {"no player row", [](auto& t) { t.Scores[0].P = false; }, false},
        {"two player rows", [](auto& t) { t.Scores[1].P = true; }, true},
        {"a row without a name", [](auto& t) { t.Scores[1].U.clear(); }, false},
        {"a row with a negative total", [](auto& t) { t.Scores[1].Ts = -1; }, false},
        {"start equals end", [](auto& t) { InfoOf(t).EndTime = InfoOf(t).StartTime; }, false},
        {"start after end", [](auto& t) { InfoOf(t).StartTime = InfoOf(t).EndTime + 1; }, false},
        {"start 0", [](auto& t) { InfoOf(t).StartTime = 0; }, false},
        {"no name", [](auto& t) { InfoOf(t).Name.clear(); }, false},
        {"no trophy", [](auto& t) { InfoOf(t).Trophies.clear(); }, false},
        {"no avatars", [](auto& t) { InfoOf(t).Avatars.clear(); }, true},
        {"a trophy medal \"Gold\"", [](auto& t) { InfoOf(t).Trophies[0].Medal = "Gold"; }, false},
        {"a trophy board \"score\"", [](auto& t) { InfoOf(t).Trophies[0].Type = "score"; }, false},
        {"a trophy place 0", [](auto& t) { InfoOf(t).Trophies[0].MaxPlace = 0; }, false},
        {"a trophy award 0", [](auto& t) { InfoOf(t).Trophies[0].AwardResourceId = 0; }, false},
        {"an avatar give type 0", [](auto& t) { InfoOf(t).Avatars[0].GiveType = 0; }, false},
        {"an avatar give type 4", [](auto& t) { InfoOf(t).Avatars[0].GiveType = 4; }, false},
        {"an avatar id 0", [](auto& t) { InfoOf(t).Avatars[0].Id = 0; }, false},
        {"an avatar min score -1", [](auto& t) { InfoOf(t).Avatars[0].MinScore = -1; }, false},
    };
    for (const auto& c : cases) {
        // Built anew for each row because Change alters it in place. The rows write to Scores[1],
        // so the record needs at least two scores.
        auto tournament = FullTournament(2);
        c.Change(tournament);
        EXPECT_EQ(tournament.IsValid(), c.Valid) << c.Name;
        // Both questions are asked so that the two methods stay exact opposites.
        EXPECT_EQ(tournament.IsNotValid(), !c.Valid) << c.Name;
    }
}

TEST(TournamentsValidity, OfWonRecords) {
    TournamentsResponseTournamentAchievementData achievement{"trophy", 1, "total_score", "copper", false, 5};
    EXPECT_TRUE(achievement.IsValid());
    // One field is spoilt on a record just found valid, so the change of verdict can only come
    // from it.
    achievement.ClaimedAt = 0;
    EXPECT_FALSE(achievement.IsValid());
    TournamentsResponseAchievementAvatarData avatar{3, "max_score", 9, 3};
    EXPECT_TRUE(avatar.IsValid());
    // The board type is compared with regard to case: "max_score" passes and "Max_score" does not.
    avatar.BoardType = "Max_score";
    EXPECT_FALSE(avatar.IsValid());
}

TEST(TournamentsValidity, ForceKillIsExactlyNotFound) {
    const struct {
        const char* Status;
        bool ForceKill;
    } cases[] = {{"not.found", true}, {"Not.found", false}, {"not.found ", false}, {"finished", false}};
    // The match is on the whole text: another capital or a trailing space is enough to miss it.
    // IsFinished is true in each row, so it follows from the reply having a result and not from
    // the status.
    for (const auto& c : cases) {
        TournamentsResponseData reply;
        auto result = FullTournament(1);
        result.Status = c.Status;
        reply.SetTournamentResult(&result);
        EXPECT_EQ(reply.IsForceKill(), c.ForceKill) << c.Status;
        EXPECT_TRUE(reply.IsFinished());
    }
    // A reply with a running tournament and no result: never a force kill, and its id is the
    // tournament's own. An empty reply has no id at all.
    TournamentsResponseData current;
    const auto tournament = FullTournament(1);
    current.SetTournament(&tournament);
    EXPECT_FALSE(current.IsForceKill());
    EXPECT_EQ(current.GetLastTournamentUuid(), "t-1");
    EXPECT_EQ(current.GetActualTournamentResponse()->Uuid, "t-1");
    EXPECT_EQ(TournamentsResponseData::Empty().GetLastTournamentUuid(), std::nullopt);
}

// The same pattern for pending results. Change may also remove whole parts, so IsValid has to
// check the nested pointers before it reads through them.
struct ResultCase {
    const char* Name;
    std::function<void(TournamentsSavedGameResultData&)> Change;
    bool Valid;
};

TEST(TournamentsValidity, OfPendingResults) {
    // Zero is treated differently by field: a score of 0 is a real result and passes, while an id
    // or a time of 0 is refused.
    const std::vector<ResultCase> cases = {
        {"as built", [](auto&) {}, true},
        {"id 0", [](auto& r) { r.ResultId = 0; }, false},
        {"empty token", [](auto& r) { r.Token.clear(); }, false},
        {"time 0", [](auto& r) { r.Result->GameInfo->Time = 0; }, false},
        {"negative score", [](auto& r) { r.Result->GameInfo->Score = -1; }, false},
        {"score 0", [](auto& r) { r.Result->GameInfo->Score = 0; }, true},
        {"no game", [](auto& r) { r.Result->GameInfo = nullptr; }, false},
        {"no result", [](auto& r) { r.Result = nullptr; }, false},
    };
    for (const auto& c : cases) {
        // The nested objects are created inside the loop on purpose. Changes write through shared
        // pointers, so a common game object would carry one row's time 0 into all the rows after
        // it.
        TournamentsSavedGameResultData result{
            638400000000000000, "token",
            std::make_shared<SavedGameInfoData>(SavedGameInfoData{
                std::make_shared<TournamentsRequestGameData>(TournamentsRequestGameData{1700000000, 15}),
                true})};
        c.Change(result);
        EXPECT_EQ(result.IsValid(), c.Valid) << c.Name;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
