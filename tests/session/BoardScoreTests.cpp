/*
 * Checks what a match is worth, how the points reach the profile, and when the view is told to
 * show them. Play takes a match through the whole path: calculate, apply to the profile, then
 * raise the match event, on which BoardScore sends an effect through SignalsToView. Effects land
 * in Effects and the raised tasks in Pending, as a raise may still be waiting for an animation.
 * The two animation flags decide whether an effect comes at once, after a wait or with the
 * field-cleaned event.
 */
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"
#include "fakes/FakeGameRecords.h"
#include "session/events/GameEvents.h"
#include "session/scoring/BoardScore.h"
#include "session/signals/SignalsToView.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;
namespace GamehostMainThreadDispatcher = Corvane::Core::GamehostMainThreadDispatcher;
using Corvane::Core::Tasks::TaskClock;

struct Flags final : GameUi::IScreenImprovementsWrapper {
    bool NewScore = false;
    bool MatchAnimation = false;
    bool UseEndGameSecondChance() const override { return false; }
    bool UseNewScoreAnimation() const override { return NewScore; }
    bool UseMatchAnimation() const override { return MatchAnimation; }
    bool UseNewEndGameAnimation() const override { return false; }
};

struct Bonus final : IScoreMultiplierSource {
    std::int32_t Value = 1;
    std::int32_t GetScoreMultiplier() const override { return Value; }
};

// The cells and positions are the same for each match, so differences in score come from the
// arguments. The rows list is absent, not empty, when no row is removed; its entries are all 0, so
// it carries just a count.
MatchInfo Match(MatchType type, MatchKind kind, int distance, int rowsRemoved, bool fieldCleared) {
    std::optional<std::vector<int>> rows;
    if (rowsRemoved > 0) {
        rows = std::vector<int>(static_cast<std::size_t>(rowsRemoved), 0);
    }
    return MatchInfo(std::make_shared<BoardCellData>(0, 3, false, 0),
                     std::make_shared<BoardCellData>(1, 7, false, 0), CellPos{0, 0}, CellPos{0, 1}, type,
                     kind, distance, rows, fieldCleared);
}

class BoardScoreTest : public testing::Test {
protected:
    explicit BoardScoreTest(bool newScore = false, bool matchAnimation = false) {
        Improvements->NewScore = newScore;
        Improvements->MatchAnimation = matchAnimation;
        Profile->PrepareGame(GameType::Default, "default");
        _effects = View->SubscribeAddScoreEffect([this](AddScoreData d) { Effects.push_back(d); });
    }
    void SetClears(std::int32_t clears) {
        Profile->Change([clears](Data::GameProfileData& d) { d.Clears = clears; });
    }
    // Built on first use, so that a test can change flags, settings or the profile first. Later
    // calls return the same object, which keeps an effect that is waiting for the field-cleaned
    // event.
    BoardScore& Score() {
        if (!_score) {
            _score = std::make_unique<BoardScore>(
                BoardScore::Services{Hub, View, Profile, ChooseBonus, Improvements});
        }
        return *_score;
    }
    // Scores and applies a match the way the match step does, then raises it.
    StageMatchScoreInfo Play(const MatchInfo& match) {
        // The call to Score() also creates BoardScore, which must exist before InvokeMatch for the
        // event to reach it. The score passed in is the one before this match.
        const auto info = Score().CalculateScore(match, {}, Profile->Data().UserScore);
        Score().ApplyScore(info);
        MatchEventData data;
        data.MatchInfo = match;
        data.ScoreInfo = info;
        Pending.push_back(Hub->InvokeMatch({}, data));
        return info;
    }

    Corvane::Tests::TempDirectory Dir;
    std::shared_ptr<GameEvents> Hub = std::make_shared<GameEvents>();
    std::shared_ptr<SignalsToView> View = std::make_shared<SignalsToView>();
    std::shared_ptr<Corvane::Fakes::FakeGameProfileManager> Profile =
        std::make_shared<Corvane::Fakes::FakeGameProfileManager>(
            std::make_shared<Corvane::Fakes::FakeRecordFolder>(Dir.Path()));
    std::shared_ptr<Bonus> ChooseBonus = std::make_shared<Bonus>();
    std::shared_ptr<Flags> Improvements = std::make_shared<Flags>();
    std::vector<AddScoreData> Effects;
    std::vector<Corvane::Core::Tasks::Task<>> Pending;

private:
    // Destroyed after _effects but before the hub, view and profile it was given, because members
    // go in reverse order of declaration.
    std::unique_ptr<BoardScore> _score;
    Corvane::Base::Subscription _effects;
};

TEST_F(BoardScoreTest, WorkedExampleAfterTwoClears) {
    SetClears(2);
    // The multiplier is the clears plus one, here 3, so the totals 3, 12, 33 and 513 are base
    // values of 1, 4, 11 and 171. The first three add up to 48, and 48 + 513 = 561 once the field
    // is cleared.
    EXPECT_EQ(Score().GetStageMultiplier(), 3);
    EXPECT_EQ(Play(Match(MatchType::Horizontal, MatchKind::Equal, 0, 0, false)).Total(), 3);
    EXPECT_EQ(Play(Match(MatchType::RowToRow, MatchKind::Sum, 2, 0, false)).Total(), 12);
    EXPECT_EQ(Play(Match(MatchType::Diagonal, MatchKind::Equal, 0, 1, false)).Total(), 33);
    EXPECT_EQ(Profile->Data().UserScore, 48);
    EXPECT_EQ(Profile->Data().UserScoreCurrentStage, 48);
    // New score animation off: the clearing match's effect waits for the
    // field-cleaned event.
    const auto clear = Play(Match(MatchType::Horizontal, MatchKind::Sum, 0, 2, true));
    EXPECT_EQ(clear.Total(), 513);
    ASSERT_EQ(Effects.size(), 3u);
    EXPECT_EQ(Effects[2].Amount, 33);
    EXPECT_EQ(Effects[2].UserScoreAfter, 48);
    (void)Hub->InvokeFieldCleaned({}, FieldCleanedData{});
    ASSERT_EQ(Effects.size(), 4u);
    EXPECT_EQ(Effects[3].Amount, 513);
    EXPECT_EQ(Effects[3].UserScoreAfter, 561);
    EXPECT_TRUE(Effects[3].MatchInfo.FieldCleared());
    (void)Hub->InvokeFieldCleaned({}, FieldCleanedData{});
    EXPECT_EQ(Effects.size(), 4u);
}

TEST_F(BoardScoreTest, MultiplierFollowsTheClearsClampedToTheTableAndTheBonus) {
    // Clears plus one is held between 1 and 9: 9 would give 10 and becomes 9, and -1 would give 0
    // and becomes 1.
    const std::pair<std::int32_t, std::int32_t> table[] = {{0, 1}, {9, 9}, {57, 9}, {-1, 1}};
    for (const auto& [clears, multiplier] : table) {
        SetClears(clears);
        EXPECT_EQ(Score().GetStageMultiplier(), multiplier) << clears;
    }
    // The bonus multiplies the stage value: 3 x 2 = 6. It changes after BoardScore was built, so
    // it has to be read on each call.
    ChooseBonus->Value = 2;
    SetClears(2);
    EXPECT_EQ(Score().GetStageMultiplier(), 6);
}

TEST_F(BoardScoreTest, ScoresAreCappedForTheStageAndTheGame) {
    Profile->Change([](Data::GameProfileData& d) {
        d.UserScore = 9'999'990;
        d.UserScoreCurrentStage = 9'999'990;
        d.Clears = 2;
    });
    // This match is worth 33, and 9,999,990 + 33 = 10,000,023 is cut to 10,000,000.
    const auto info = Play(Match(MatchType::Diagonal, MatchKind::Equal, 0, 1, false));
    EXPECT_EQ(info.ScoreAfter(), 10'000'000);
    EXPECT_EQ(Profile->Data().UserScore, 10'000'000);
    EXPECT_EQ(Profile->Data().UserScoreCurrentStage, 10'000'000);
    Play(Match(MatchType::Diagonal, MatchKind::Equal, 0, 1, false));
    EXPECT_EQ(Profile->Data().UserScore, 10'000'000);
    // At the cap an effect is still shown, with the total unchanged.
    EXPECT_EQ(Effects.back().UserScoreAfter, 10'000'000);
}

TEST_F(BoardScoreTest, AMatchWorthNothingShowsNoEffect) {
    auto zero = std::make_shared<GameSettings>();
    // Zero base values make the match worth 0. The settings are replaced before Play first builds
    // BoardScore.
    zero->NumbersNearby.Values.assign(7, 0);
    Profile->Settings = zero;
    Play(Match(MatchType::Horizontal, MatchKind::Equal, 0, 0, false));
    EXPECT_TRUE(Effects.empty());
    EXPECT_TRUE(Pending.back().IsCompletedSuccessfully());
}

class BoardScoreAnimated : public BoardScoreTest {
protected:
    BoardScoreAnimated() : BoardScoreTest(true, true) {}
};

TEST_F(BoardScoreAnimated, WaitsForTheMatchAnimationAndShowsTheClearAtOnce) {
    Play(Match(MatchType::Horizontal, MatchKind::Sum, 0, 2, true));
    EXPECT_TRUE(Effects.empty());
    EXPECT_FALSE(Pending.back().IsCompleted());
    // Moves the game clock by hand past the animation's wait; the continuation then sits in the
    // dispatcher's queue until Drain runs it.
    TaskClock::Game().Advance(0.4);
    GamehostMainThreadDispatcher::Drain();
    ASSERT_EQ(Effects.size(), 1u);
    // No clears gives a multiplier of 1, so this is the bare 171. With the new score animation on,
    // the effect does not wait for the field-cleaned event, which then adds no second one.
    EXPECT_EQ(Effects[0].Amount, 171);
    EXPECT_TRUE(Pending.back().IsCompletedSuccessfully());
    (void)Hub->InvokeFieldCleaned({}, FieldCleanedData{});
    EXPECT_EQ(Effects.size(), 1u);
}

TEST_F(BoardScoreAnimated, ACancelledWaitShowsNothing) {
    Corvane::Core::Tasks::CancellationTokenSource source;
    const auto info =
        Score().CalculateScore(Match(MatchType::Horizontal, MatchKind::Equal, 0, 0, false), {}, 0);
    MatchEventData data;
    data.ScoreInfo = info;
    const auto raise = Hub->InvokeMatch(source.Token(), data);
    source.Cancel();
    GamehostMainThreadDispatcher::Drain();
    // The clock moves on after the cancel to show that the wait does not end normally later.
    TaskClock::Game().Advance(1);
    GamehostMainThreadDispatcher::Drain();
    EXPECT_TRUE(raise.IsCanceled());
    EXPECT_TRUE(Effects.empty());
}

} // namespace
