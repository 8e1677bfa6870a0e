// The won games waiting for the server: stamped with its clock, grouped by
// user, kept out of a second request while one carries them.

#include "TournamentsBackendFixture.h"
#include "tournaments/backend/SavedGamesProvider.h"
#include "tournaments/backend/TimeStampController.h"
#include "tournaments/data/TournamentsDataWrappers.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

class SavedGamesTest : public BackendTest {
protected:
    void SetUp() override {
        BackendTest::SetUp();
        _wrapper = _paths->Wrapper<TournamentsSavedGameResultsDataWrapper>();
        _games = std::make_unique<SavedGamesProvider>(_wrapper, _clock);
    }

    // Score and time of each game to send for `token`, in order.
    std::vector<std::pair<std::int32_t, std::int64_t>> ToSend(const std::string& token) {
        std::vector<std::pair<std::int32_t, std::int64_t>> games;
        auto perUser = _games->GetGameResultsToSendPerUser();
        if (perUser && perUser->contains(token)) {
            for (const auto& entry : perUser->at(token).GameResults) {
                games.emplace_back(entry.Result->GameInfo->Score, entry.Result->GameInfo->Time);
            }
        }
        return games;
    }
    TournamentsSavedGameResultsData Group(const std::string& token) {
        return _games->GetGameResultsToSendPerUser().value().at(token);
    }
    std::size_t SavedCount() { return _wrapper->Data()->GameResults.size(); }

    using Sent = std::vector<std::pair<std::int32_t, std::int64_t>>;
    TimeStampController _clock;
    std::shared_ptr<TournamentsSavedGameResultsDataWrapper> _wrapper;
    std::unique_ptr<SavedGamesProvider> _games;
};

TEST_F(SavedGamesTest, GamesWaitForTheServersClockAndMoveOntoIt) {
    EXPECT_FALSE(_games->GetGameResultsToSendPerUser());
    _games->SavePassedLevel(0, "u1");
    _games->SavePassedLevel(-1, "u1");
    EXPECT_EQ(SavedCount(), 1u);
    EXPECT_TRUE(_games->HasSavedGameResults());
    // Saved on the device's clock: not sendable yet.
    EXPECT_EQ(ToSend("u1"), Sent{});
    // The server runs 100 s behind the device.
    _clock.UpdateTimeStamp(Now - 100);
    EXPECT_EQ(ToSend("u1"), (Sent{{0, Now - 100}}));
    // Later games take the server's time at once; the converted ones keep theirs.
    AdvanceSeconds(10);
    _games->SavePassedLevel(5, "u1");
    EXPECT_EQ(ToSend("u1"), (Sent{{0, Now - 100}, {5, Now - 90}}));
}

TEST_F(SavedGamesTest, AGameSavedAfterTheFlagWasClearedGetsTheRightServerTime) {
    _clock.UpdateTimeStamp(Now - 100);
    // The app comes back to the foreground: the flag is cleared, the offset kept.
    _clock.ResetTimeStamp();
    _games->SavePassedLevel(7, "u1");
    EXPECT_EQ(ToSend("u1"), Sent{});
    AdvanceSeconds(20);
    _clock.UpdateTimeStamp(Now - 80);
    EXPECT_EQ(ToSend("u1"), (Sent{{7, Now - 100}}));
}

TEST_F(SavedGamesTest, AConvertedTimeInTheDevicesFutureTakesTheServersNow) {
    // The server's clock is ahead: the device's "now" converted lands past it.
    _games->SavePassedLevel(3, "u1");
    _clock.UpdateTimeStamp(Now + 500);
    EXPECT_EQ(ToSend("u1"), (Sent{{3, Now + 500}}));
}

TEST_F(SavedGamesTest, APendingGameGoesInOneRequestAtATime) {
    _clock.UpdateTimeStamp(Now);
    _games->SavePassedLevel(1, "u1");
    _games->SavePassedLevel(2, "u2");
    _games->SavePassedLevel(3, "u1");
    _games->SavePassedLevel(4, "");
    auto perUser = _games->GetGameResultsToSendPerUser().value();
    EXPECT_EQ(perUser.size(), 2u);
    EXPECT_EQ(ToSend("u1"), (Sent{{1, Now}, {3, Now}}));
    EXPECT_EQ(ToSend("u2"), (Sent{{2, Now}}));

    auto first = Group("u1");
    _games->AppToPending(first);
    EXPECT_EQ(ToSend("u1"), Sent{});
    // A failure offers them again and keeps them saved.
    _games->RemoveFromPending(false, first);
    EXPECT_EQ(ToSend("u1").size(), 2u);
    EXPECT_EQ(SavedCount(), 4u);
    _games->AppToPending(first);
    _games->RemoveFromPending(true, first);
    EXPECT_EQ(ToSend("u1"), Sent{});
    EXPECT_EQ(SavedCount(), 2u);
    // Removing them again changes nothing.
    _games->RemoveFromPending(true, first);
    EXPECT_EQ(SavedCount(), 2u);

    // A game saved without a user goes with the next one to log in.
    _games->OverrideEmptyTokensForSavedGameResults("u3");
    EXPECT_EQ(ToSend("u3"), (Sent{{4, Now}}));
}

TEST_F(SavedGamesTest, AThousandSavesInOneTickKeepAThousandEntries) {
    _clock.UpdateTimeStamp(Now);
    for (int i = 0; i < 1000; ++i) {
        _games->SavePassedLevel(i, "u1");
    }
    EXPECT_EQ(SavedCount(), 1000u);
    const auto sent = ToSend("u1");
    ASSERT_EQ(sent.size(), 1000u);
    EXPECT_EQ(sent.front().first, 0);
    EXPECT_EQ(sent.back().first, 999);
    // A new provider over the same record goes on past the saved ids.
    SavedGamesProvider again(_wrapper, _clock);
    again.SavePassedLevel(1000, "u1");
    EXPECT_EQ(SavedCount(), 1001u);
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
