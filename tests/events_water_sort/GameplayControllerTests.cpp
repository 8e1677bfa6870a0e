/*
 * Plays taps on a WaterSortLevelGameplayController and compares everything it asked of its
 * surroundings with an expected list of lines. Two recording doubles, one for the flask views and
 * one for the level host, append to the same Log, so the list also fixes the order between
 * animations, spending, events and saves. The views keep the callbacks of a field refresh instead
 * of running them, and the test decides when the midpoint and the end happen. Board, currency and
 * random seed are set before Initialize, and the taps follow it. A table of cases covers the taps;
 * two plain tests cover a board that starts stuck and deselection.
 */
#include "WaterSortFixtures.h"
#include "base/Format.h"
#include "base/Random.h"
#include "events/water_sort/game/WaterSortLevelGameplayController.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Log = std::vector<std::string>;

// Flask views that write what they are asked into one log; the field
// refresh waits until the test runs its midpoint and end.
class RecordingViews final : public IWaterSortFlaskViews {
public:
    // The log is held by reference, so it must be declared before the views and outlive them.
    explicit RecordingViews(Log& log) : _log(log) {}

    void Lift(int flask) override { _log.push_back(Base::Format("lift {0}", flask)); }
    // Flask 1, 0.15 seconds and a sound give "lower 1 0.15 sound"; without the sound the last word
    // is left off.
    void Lower(int flask, float seconds, bool withSound) override {
        _log.push_back(Base::Format("lower {0} {1}{2}", flask, seconds, withSound ? " sound" : ""));
    }
    void Shake(int flask) override { _log.push_back(Base::Format("shake {0}", flask)); }
    // Two units of colour 1 poured from flask 1 that fill flask 0 give "pour 1>0 colour 1 x2
    // completed". The half second returned is the delay seen again in "field refresh after 0.5"
    // when the pour leaves the board stuck.
    float Pour(const WaterSortPourAnimation& pour) override {
        _log.push_back(Base::Format("pour {0}>{1} colour {2} x{3}{4}", pour.From, pour.To, pour.Color,
                                    pour.Count, pour.TargetCompleted ? " completed" : ""));
        return 0.5f;
    }
    // No flask reports itself busy, so a tap that goes unanswered in these tests was held back by
    // the controller and not by the views.
    bool IsBusy(int) const override { return false; }
    bool IsLiquidBusy(int) const override { return false; }
    void Refresh() override { _log.push_back("refresh"); }
    // Both callbacks are stored by the same call and run by nobody here: until the test calls
    // them, the controller is in the middle of a refresh.
    void PlayFieldRefresh(float delaySeconds, std::function<void()> midpoint,
                          std::function<void()> done) override {
        _log.push_back(Base::Format("field refresh after {0}", delaySeconds));
        Midpoint = std::move(midpoint);
        Done = std::move(done);
    }
    void CancelFieldRefresh() override { _log.push_back("refresh cancelled"); }
    void FinishAnimations() override { _log.push_back("animations finished"); }

    // Empty until a refresh is asked for; calling an empty std::function throws.
    std::function<void()> Midpoint;
    std::function<void()> Done;

private:
    Log& _log;
};

class RecordingHost final : public IWaterSortLevelHost {
public:
    explicit RecordingHost(Log& log) : _log(log) {}

    // Once Gone is set the controller gets null, while the test can still read Data directly.
    WaterSortEventDataModel* EventData() override { return Gone ? nullptr : &Data; }
    std::uint32_t Currency() const override { return Data.Currency; }
    // The attempt is logged before the balance is checked, so a refused spend would show in the
    // log too. The check also keeps the unsigned balance from wrapping below zero.
    bool DecreaseCurrency() override {
        _log.push_back("spend");
        if (Data.Currency == 0) {
            return false;
        }
        --Data.Currency;
        return true;
    }
    void SendLevelEvent(std::string_view name) override { _log.push_back("event " + std::string(name)); }
    void Save() override { _log.push_back("save"); }
    void CompleteLevel() override { _log.push_back("onboarding level completed"); }
    void OnLevelCompleted() override { _log.push_back("level completed"); }
    void OpenMoreMoves() override { _log.push_back("more moves"); }

    WaterSortEventDataModel Data;
    bool Gone = false; // the event ended: no record

private:
    Log& _log;
};

// What happens to a refresh that the taps left pending: nothing, its midpoint, its midpoint and
// end, or a turn of the device that cuts it short.
enum class Step { None, Midpoint, MidpointAndEnd, OrientationChange };

// The cases fill this by position, so a new field belongs at the end with a default, or every case
// needs changing.
struct TapCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    WaterSortEventLevelProgressDataModel Board;
    std::uint32_t Currency;
    std::vector<int> Taps;
    Step Then; // run on the field refresh the taps started
    std::vector<int> TapsAfter;
    Log Expected;
    std::uint32_t Shuffles = 0;
    bool EventGoneBeforeThen = false;
};

class WaterSortTapTest : public testing::TestWithParam<TapCase> {};

// The order is fixed: first taps, the event's end if wanted, the refresh step, later taps. The
// event is therefore still there for the pour and is gone before the midpoint runs.
TEST_P(WaterSortTapTest, Plays) {
    const auto& c = GetParam();
    Log log;
    RecordingViews views(log);
    RecordingHost host(log);
    host.Data.Currency = c.Currency;
    *host.Data.Progress = c.Board;
    Base::Random random(3);
    WaterSortLevelGameplayController controller(views, host, random);
    controller.Initialize();
    for (const int flask : c.Taps) {
        controller.OnFlaskClick(flask);
    }
    host.Gone = c.EventGoneBeforeThen;
    if (c.Then == Step::Midpoint || c.Then == Step::MidpointAndEnd) {
        // Stops here with a clear failure when the taps started no refresh, rather than throwing
        // from an empty callback.
        ASSERT_TRUE(views.Midpoint);
        views.Midpoint();
    }
    if (c.Then == Step::MidpointAndEnd) {
        views.Done();
    }
    if (c.Then == Step::OrientationChange) {
        controller.OnOrientationChanged();
    }
    for (const int flask : c.TapsAfter) {
        controller.OnFlaskClick(flask);
    }
    // The whole list is compared, so an extra, missing or misplaced line fails the case.
    EXPECT_EQ(log, c.Expected);
    // Read from Data itself and not through EventData(), which answers null in the case where the
    // event has gone.
    EXPECT_EQ(host.Data.Shuffles, c.Shuffles);
}

// The example board: [1, 1, 2, 2], [2, 2, 1, 1], an empty flask.
WaterSortEventLevelProgressDataModel Example() {
    // Flasks are written bottom first. Pouring 0 into 2 moves the two 2s and leaves [1, 1];
    // pouring 1 into 0 then adds two 1s and completes flask 0.
    return BoardOf({{1, 1, 2, 2}, {2, 2, 1, 1}, {}});
}

// Pouring flask 2 into 0 leaves [2, 1, 1, 1], [2, 2, 1], [2]: only a
// partial pour is left, so the board counts as stuck.
WaterSortEventLevelProgressDataModel OnePourFromStuck() {
    // After that pour flask 0 is full, flask 1's 1 has nowhere to go and flask 2's 2 meets only
    // 1s. Flask 0's three 1s face a single free place in flask 1, which is the partial pour.
    return BoardOf({{2, 1, 1}, {2, 2, 1}, {2, 1}});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WaterSortTapTest,
    testing::Values(TapCase{"NoMovesOpensMoreMoves", Example(), 0, {0}, Step::None, {}, {"more moves"}},
                    TapCase{"SelectableFlaskLifts", Example(), 3, {0}, Step::None, {}, {"lift 0"}},
                    TapCase{"EmptyFlaskShakes", Example(), 3, {2}, Step::None, {}, {"shake 2"}},
                    TapCase{"SelectedFlaskTappedAgainLowers",
                            Example(),
                            3,
                            {1, 1},
                            Step::None,
                            {},
                            {"lift 1", "lower 1 0.15 sound"}},
                    TapCase{"RefusedPourLowersAndShakes",
                            BoardOf({{1, 2}, {2, 1}, {1, 1, 2, 2}}),
                            3,
                            {0, 1},
                            Step::None,
                            {},
                            {"lift 0", "lower 0 0.15 sound", "shake 1"}},
                    TapCase{"PoursSpendAndStartTheLevelOnce",
                            Example(),
                            5,
                            {0, 2, 1, 0},
                            Step::None,
                            {},
                            {"lift 0", "pour 0>2 colour 2 x2", "spend", "event lo_level_start", "save",
                             "lift 1", "pour 1>0 colour 1 x2 completed", "spend", "save"}},
                    TapCase{"StuckPourSchedulesTheShuffle",
                            OnePourFromStuck(),
                            5,
                            {2, 0},
                            Step::Midpoint,
                            {},
                            {"lift 2", "pour 2>0 colour 1 x1", "spend", "event lo_level_start", "save",
                             "field refresh after 0.5", "refresh"},
                            1},
                    TapCase{"TapsWaitForTheRefresh",
                            OnePourFromStuck(),
                            5,
                            {2, 0, 1},
                            Step::MidpointAndEnd,
                            {1},
                            {"lift 2", "pour 2>0 colour 1 x1", "spend", "event lo_level_start", "save",
                             "field refresh after 0.5", "refresh", "lift 1"},
                            1},
                    // Ended during the refresh: the field still shuffles, no
                    // record counts it, nothing throws out of the tween.
                    TapCase{"EventGoneBeforeTheRefreshStillShuffles",
                            OnePourFromStuck(),
                            5,
                            {2, 0},
                            Step::MidpointAndEnd,
                            {},
                            {"lift 2", "pour 2>0 colour 1 x1", "spend", "event lo_level_start", "save",
                             "field refresh after 0.5", "refresh"},
                            0,
                            true},
                    TapCase{"CutRefreshStillShuffles",
                            OnePourFromStuck(),
                            5,
                            {2, 0},
                            Step::OrientationChange,
                            {},
                            {"lift 2", "pour 2>0 colour 1 x1", "spend", "event lo_level_start", "save",
                             "field refresh after 0.5", "animations finished", "refresh cancelled",
                             "refresh"},
                            1},
                    TapCase{"WinningPourCompletesTheLevel",
                            BoardOf({{1, 1, 1}, {1}, {2, 2, 2, 2}}),
                            1,
                            {1, 0},
                            Step::None,
                            {},
                            {"lift 1", "pour 1>0 colour 1 x1 completed", "spend", "event lo_level_start",
                             "save", "onboarding level completed", "level completed"}}),
    [](const testing::TestParamInfo<TapCase>& param) { return std::string(param.param.Name); });

// The board is already where the pour of OnePourFromStuck ends. The shuffle happens inside the
// check: the log holds a plain refresh, with no animated field refresh, spend or save.
TEST(WaterSortControllerTest, StuckBoardOnShowIsShuffledAtOnce) {
    Log log;
    RecordingViews views(log);
    RecordingHost host(log);
    *host.Data.Progress = BoardOf({{2, 1, 1, 1}, {2, 2, 1}, {2}});
    Base::Random random(3);
    WaterSortLevelGameplayController controller(views, host, random);
    controller.Initialize();
    controller.CheckLevelOnMovesPossibility();
    controller.CheckLevelOnMovesPossibility(); // freed: nothing more
    EXPECT_EQ(log, (Log{"refresh"}));
    EXPECT_EQ(host.Data.Shuffles, 1u);
    // The 2 that lay at the bottom of flask 0 is now on top, where it can go onto the 2 in flask
    // 2. The exact order may depend on the seed given to random.
    EXPECT_EQ(ColorsOf(*host.Data.Progress)[0], (FlaskText{1, 1, 1, 2}));
}

// DeselectFlask answers whether there was a selection to drop. The first call finds none, returns
// false and logs nothing; after the tap it lowers flask 0 and clears Selected().
TEST(WaterSortControllerTest, TapOnTheFieldLowersTheSelectedFlask) {
    Log log;
    RecordingViews views(log);
    RecordingHost host(log);
    host.Data.Currency = 2;
    *host.Data.Progress = Example();
    Base::Random random(3);
    WaterSortLevelGameplayController controller(views, host, random);
    controller.Initialize();
    EXPECT_FALSE(controller.DeselectFlask());
    controller.OnFlaskClick(0);
    EXPECT_TRUE(controller.DeselectFlask());
    EXPECT_FALSE(controller.Selected().has_value());
    EXPECT_EQ(log, (Log{"lift 0", "lower 0 0.15 sound"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
