// A finished tournament's trophies as awards, the award-event record of
// each, the trophy thumbnails pre-loaded and the won avatars claimed.

#include "TournamentsBackendFixture.h"
#include "awards/AwardsManagerData.h"
#include "awards/ClaimAwardModel.h"
#include "fakes/FakePlayerAvatars.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/data/TournamentsResponseData.h"
#include "tournaments/event/TournamentEvent.h"
#include "tournaments/rewards/ITournamentsAvatarSubscriber.h"
#include "tournaments/rewards/TournamentsAvatarController.h"
#include "tournaments/rewards/TournamentsAwardsController.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

class RewardsTest : public BackendTest {
protected:
    // The award-event records are collected through the callback given to Initialize, apart from
    // the claims, which go through the services of the constructor.
    void SetUp() override {
        BackendTest::SetUp();
        _awards.Initialize(
            [this](const Awards::DataModels::AwardEvent& award) { _records.push_back(award); });
    }

    // Makes an event that has already received its final result. The result is taken by value, so
    // setting the id leaves the test's own data alone. The event is given pointers to the
    // fixture's paths and clock and must be gone before they are.
    std::unique_ptr<Events::TournamentEvent> Finished(TournamentsResponseTournamentData result) {
        result.Uuid = "t-1";
        TournamentsResponseData reply;
        reply.SetTournamentResult(&result);
        Events::TournamentEventServices services;
        services.Paths = _paths.get();
        services.Clock = &_clock;
        auto event = std::make_unique<Events::TournamentEvent>(reply, services);
        event->UpdateWithResponse_Finished(&result);
        return event;
    }

    TimeStampController _clock;
    std::vector<std::uint32_t> _claims;
    std::vector<std::uint32_t> _thumbnails;
    std::vector<Awards::DataModels::AwardEvent> _records;
    // The callbacks write into the vectors above, which therefore have to be declared first. The
    // last two services stay empty.
    TournamentsAwardsController _awards{
        {[this](const Awards::ClaimAwardModel& claim) { _claims.push_back(claim.AwardId()); },
         [this](std::uint32_t id) { _thumbnails.push_back(id); },
         {},
         {}}};
};

// Four trophies, two of them left out: "tin" is no known medal and award id 0 means no award. The
// other two share award 11 and are both claimed and both recorded, so this controller does not
// merge equal awards.
TEST_F(RewardsTest, EachTrophyWithAMedalAndAnAwardIsClaimedAndAnnounced) {
    // 2024-03-05 09:07:02 UTC, the device in UTC.
    TournamentsResponseTournamentData result;
    result.Achievements.push_back({"tr-a", 11, "total_score", "gold", false, 1709629622});
    result.Achievements.push_back({"tr-b", 11, "total_score", "silver", false, 1709629622});
    result.Achievements.push_back({"tr-no-medal", 12, "total_score", "tin", false, 1709629622});
    result.Achievements.push_back({"tr-no-award", 0, "max_score", "gold", false, 1709629622});
    _awards.ApplyAchievements(*Finished(result));
    EXPECT_EQ(_claims, (std::vector<std::uint32_t>{11, 11})) << "the awards module keeps one award per id";
    ASSERT_EQ(_records.size(), 2u);
    EXPECT_EQ(_records[0].id, "tr-a");
    // The record's time is the date written as digits and read as one number, year first and
    // seconds last. It is neither a count of seconds nor small enough for 32 bits.
    EXPECT_EQ(std::to_string(_records[0].received_timestamp), "20240305090702");
    EXPECT_EQ(_records[0].award_id, 11u);
}

// The last value of each entry is the give type, where 0 means none. Avatar 6 is left out for that
// and the second entry for its id of 0, which leaves 5 and 7.
TEST_F(RewardsTest, WonAvatarsWithAnIdAndAGiveTypeAreClaimed) {
    TournamentsResponseTournamentData result;
    result.AchievedAvatars.push_back({5, "total_score", 1709629622, 2});
    result.AchievedAvatars.push_back({0, "total_score", 1709629622, 2});
    result.AchievedAvatars.push_back({6, "max_score", 1709629622, 0});
    result.AchievedAvatars.push_back({7, "max_score", 1709629622, 1});
    std::vector<std::uint32_t> claimed;
    _awards.ApplyAchievedAvatars(*Finished(result), [&claimed](std::uint32_t id) { claimed.push_back(id); });
    EXPECT_EQ(claimed, (std::vector<std::uint32_t>{5, 7}));
}

// The same controller is asked three times: without a current event, with a silent one and with a
// visible one. The list is never emptied in between, so the final comparison also proves that the
// first two calls added nothing.
TEST_F(RewardsTest, TrophyThumbnailsLoadOnlyForAVisibleCurrentTournament) {
    TournamentsResponseTournamentData tournament;
    TournamentsResponseTournamentInfoData info;
    info.Trophies.push_back({21, "total_score", "gold", 1});
    info.Trophies.push_back({0, "total_score", "silver", 3});
    info.Trophies.push_back({22, "max_score", "gold", 1});
    tournament.SetInfo(&info);
    TournamentsResponseData reply;
    reply.SetTournament(&tournament);
    auto current = Finished(tournament);
    _awards.TryLoadTrophyAssets(reply, nullptr);
    EXPECT_TRUE(_thumbnails.empty());
    current->Silent = true;
    _awards.TryLoadTrophyAssets(reply, current.get());
    EXPECT_TRUE(_thumbnails.empty());
    current->Silent = false;
    _awards.TryLoadTrophyAssets(reply, current.get());
    // The silver trophy has id 0, hence no picture to load.
    EXPECT_EQ(_thumbnails, (std::vector<std::uint32_t>{21, 22}));
}

// Stands for a screen row. Destroyed is a flag and not the end of the object, so the controller
// can still ask the view after the test has "destroyed" it.
struct View final : ITournamentsAvatarSubscriber {
    bool WasDestroyed() const override { return Destroyed; }
    bool Destroyed = false;
    Corvane::Avatars::AvatarSpritePtr Shown;
};

class AvatarPicturesTest : public RewardsTest {
protected:
    // The callback holds a reference, so the view has to outlive any load started with it.
    TournamentsAvatarController::OnSprite Into(View& view) {
        return [&view](const Corvane::Avatars::AvatarSpritePtr& sprite) { view.Shown = sprite; };
    }
    FakePlayerAvatars _game;
    const Events::TournamentEvent* _current = nullptr;
    // Reads _current at each call, so a test can set the event after the controller has been
    // built.
    TournamentsAvatarController _avatars{&_game, [this] { return _current; }};
};

// The picture is counted by the views that show it. The first release leaves it with the second
// view, and the second release gives it back to the game.
TEST_F(AvatarPicturesTest, TwoRowsShareOneLoadAndTheLastToLetGoGivesItBack) {
    View first, second;
    _avatars.LoadAvatar("a", false, 5, &first, Into(first));
    const auto sprite = _game.EndLoad();
    _avatars.LoadAvatar("b", false, 5, &second, Into(second));
    EXPECT_TRUE(_game.Loads.empty()) << "the second row gets the registered picture";
    EXPECT_EQ(second.Shown, sprite);
    _avatars.UnloadAvatarSprite(5, &first, sprite);
    EXPECT_TRUE(_game.Released.empty());
    _avatars.UnloadAvatarSprite(5, &second, sprite);
    EXPECT_EQ(_game.Released.size(), 1u);
}

// The row never unloads 5 itself. Asking for 6 under the same subscriber releases 5, which no
// other view holds, while 6 comes from the picture already registered for the other row.
TEST_F(AvatarPicturesTest, ARowReusedForAnotherAvatarGivesUpItsOldPicture) {
    View row, other;
    _avatars.LoadAvatar("a", false, 5, &row, Into(row));
    const auto five = _game.EndLoad();
    _avatars.LoadAvatar("b", false, 6, &other, Into(other));
    _game.EndLoad();
    _avatars.LoadAvatar("b", false, 6, &row, Into(row));
    EXPECT_EQ(_game.Released, std::vector<Corvane::Avatars::AvatarSpritePtr>{five});
}

// The own picture and the picture of avatar 5 are kept apart although the id is the same, so the
// prize row starts a load of its own.
TEST_F(AvatarPicturesTest, ThePlayersOwnPictureIsGivenBackOnceItsRowLetsGo) {
    View own, prize;
    _avatars.LoadAvatar("me", true, 5, &own, Into(own));
    const auto mine = _game.EndLoad();
    // Another row's avatar 5 is not the player's picture.
    _avatars.LoadAvatar(5, Into(prize), &prize, {});
    // One open load shows that the prize did not borrow the player's picture.
    ASSERT_EQ(_game.Loads.size(), 1u);
    _game.EndLoad();
    EXPECT_NE(prize.Shown, mine);
    _avatars.UnloadAvatarSprite(5, &own, mine);
    EXPECT_EQ(_game.Released, std::vector<Corvane::Avatars::AvatarSpritePtr>{mine});
    // The own picture has already gone back, so this releases the prize's alone and the total is
    // 2; a total of 3 would mean one was returned twice.
    _avatars.UnloadAllAvatars();
    EXPECT_EQ(_game.Released.size(), 2u) << "each picture back once";
}

TEST_F(AvatarPicturesTest, ADestroyedViewGetsNothingItsLatePictureIsGivenBackAndAvatarsOffAnswerNothing) {
    View gone;
    bool failed = false;
    _avatars.LoadAvatar(5, Into(gone), &gone, [&failed] { failed = true; });
    // Set while the load is still open, so the picture arrives for a view that can no longer take
    // it.
    gone.Destroyed = true;
    const auto late = _game.EndLoad();
    EXPECT_EQ(gone.Shown, nullptr);
    // A destroyed view is not a failed load, so the failure callback stays silent.
    EXPECT_FALSE(failed);
    _avatars.LoadAvatar("a", false, 6, &gone, Into(gone));
    const auto lateRow = _game.EndLoad();
    EXPECT_EQ(_game.Released, (std::vector<Corvane::Avatars::AvatarSpritePtr>{late, lateRow}))
        << "a picture nobody shows is given back at once";
    _game.Enabled = false;
    // With avatars off the failure is answered at once and no load is opened, even though the view
    // still counts as destroyed.
    _avatars.LoadAvatar(5, Into(gone), &gone, [&failed] { failed = true; });
    EXPECT_TRUE(failed);
    EXPECT_TRUE(_game.Loads.empty());
    _avatars.ClaimAvatar(5);
    EXPECT_TRUE(_game.Claimed.empty());
}

// The avatars 5 and 6 are both on the total_score board, and the first in the list is the one
// offered. Places count from zero: place 2 is the third and still wins, place 3 is the fourth and
// does not.
TEST_F(AvatarPicturesTest, BoardsOfferTheirFirstAvatarAndNewIdsArePreloadedOnce) {
    TournamentsResponseTournamentData tournament;
    TournamentsResponseTournamentInfoData info;
    info.Avatars.push_back({5, "total_score", 3, 0, 2});
    info.Avatars.push_back({6, "total_score", 1, 0, 1});
    info.Avatars.push_back({7, "max_score", 1, 0, 1});
    tournament.SetInfo(&info);
    const auto event = Finished(tournament);
    // The controller gets a plain pointer, and the test keeps the event alive while it is used.
    _current = event.get();
    const auto won = _avatars.TryGetAvatarToReceiveForUser(LeaderboardType::total_score, 2);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->Id, 5u) << "only the first of a board is offered";
    EXPECT_FALSE(_avatars.TryGetAvatarToReceiveForUser(LeaderboardType::total_score, 3))
        << "the fourth place is past the prize's three";
    const auto offered = _avatars.GetAvatarInfoForLeaderboard(LeaderboardType::total_score);
    ASSERT_TRUE(offered) << "the board still offers its avatar to the places that do not win it";
    EXPECT_EQ(offered->Id, 5u);
    _avatars.CacheSpecialAvatars();
    // The second call finds no new ids, so there is still one batch. It holds 6 as well:
    // preloading covers every listed avatar, not just those offered.
    _avatars.CacheSpecialAvatars();
    ASSERT_EQ(_game.Cached.size(), 1u);
    EXPECT_EQ(_game.Cached[0], (std::vector<std::uint32_t>{5, 6, 7}));
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
