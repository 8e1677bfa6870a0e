/*
 * Tests the dice earned by watching adverts and the ids of the race's sounds, with fakes that only
 * record until the test acts. A test starts a request, which leaves a key and a callback in the
 * fake wrapper, then plays advert states into that callback and checks the dice, the granted
 * callback and the analytics. The dice are added on CompletedAd, while the granted callback waits
 * for the FinallyDone after it. The sound test is simpler: it calls the sound controller and
 * compares the recorded ids in order.
 */
#include "events/snakes_and_ladders/rewarded/SubControllerRewarded.h"
#include "events/snakes_and_ladders/sounds/SubControllerSounds.h"
#include "events_snakes_and_ladders/SnlRaceFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Platform::RewardedState;

// Keeps each request's key and callback for the test to answer.
class ScriptedRewarded final : public Platform::IRewardedWrapper {
public:
    using IRewardedWrapper::GetReward;
    void GetReward(std::string_view key, Callback callback) override {
        Keys.emplace_back(key);
        Callbacks.push_back(std::move(callback));
    }
    // Plays the states in the given order into one request's callback, synchronously, so their
    // effects are there on return. Requests are numbered from 0 in the order they were made; a
    // number not yet asked for throws from at().
    void Answer(std::size_t request, std::initializer_list<RewardedState> states) {
        for (const auto state : states) {
            Callbacks.at(request)(state, 0, "", "");
        }
    }
    std::vector<std::string> Keys;
    std::vector<Callback> Callbacks;
};

class SnlRewarded : public RaceFixture {
protected:
    SnlRewarded() {
        Started();
        // Set after Started(), so these values stand whatever the start wrote to the progress.
        _data.Progress->RewardMode = SnakesAndLaddersRewardMode::Balance;
        _data.Progress->Rewarded = 3;
    }
    ScriptedRewarded _ads;
    SubControllerRewarded _rewarded{&_ads};
    std::vector<std::uint32_t> _granted;
    std::function<void(std::uint32_t)> Granted() {
        return [this](std::uint32_t dice) { _granted.push_back(dice); };
    }
};

TEST_F(SnlRewarded, TheKeyFollowsThePopupChoiceAndDiceComeWithTheCompletedAdvert) {
    _rewarded.GetReward(_controller, false, Granted());
    _rewarded.GetReward(_controller, true, Granted());
    EXPECT_EQ(_ads.Keys, (std::vector<std::string>{"snl_rolls_no_popup", "snl_rolls"}));
    _data.Progress->Rewarded = 9; // fixed when each request started
    // The later request is answered first. Both still grant 3 rather than the 9 written above, so
    // the dice go 5 + 3 + 3 = 11.
    _ads.Answer(1, {RewardedState::ShownAd, RewardedState::CompletedAd, RewardedState::FinallyDone});
    _ads.Answer(0, {RewardedState::CompletedAd, RewardedState::FinallyDone});
    EXPECT_EQ(_granted, (std::vector<std::uint32_t>{3, 3}));
    EXPECT_EQ(_controller.Dices(), 5u + 6u);
    const auto dice = _recorder->EventsNamed("lo_get_dice");
    ASSERT_EQ(dice.size(), 2u);
    EXPECT_EQ(dice[0].Param("source"), "rewarded");
}

TEST_F(SnlRewarded, AnUnfinishedAdvertGrantsNothing) {
    struct Case {
        const char* Name;
        std::vector<RewardedState> States;
        // Dice and Granted are separate because they change at different states: a completed
        // advert with no FinallyDone gives 3 dice and 0 callbacks.
        std::uint32_t Dice;
        std::size_t Granted;
    };
    const std::vector<Case> cases = {
        {"closed early", {RewardedState::ShownAd, RewardedState::ClosedAd, RewardedState::FinallyDone}, 0, 0},
        {"no advert", {RewardedState::Error}, 0, 0},
        {"completed, never done", {RewardedState::CompletedAd}, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, so what the previous case added has to be cleared first.
        _data.Progress->Dices = 0;
        _granted.clear();
        _rewarded.GetReward(_controller, true, Granted());
        for (const auto state : c.States) {
            // Callbacks of earlier cases stay in the list, so back() is the request made just
            // above.
            _ads.Callbacks.back()(state, 0, "", "");
        }
        EXPECT_EQ(_controller.Dices(), c.Dice);
        EXPECT_EQ(_granted.size(), c.Granted);
    }
    SubControllerRewarded absent(nullptr);
    EXPECT_FALSE(absent.IsEnabled());
    absent.GetReward(_controller, true, Granted());
    // Three cases asked once each; the controller without a wrapper leaves the count at 3.
    EXPECT_EQ(_ads.Callbacks.size(), cases.size());
}

// An advert can outlast its event (ended or restarted meanwhile): a request
// whose progress is gone at the completion grants nothing and touches
// nothing; one that has no progress at the start asks for no advert.
TEST_F(SnlRewarded, ARequestWhoseEventHasGoneGrantsNothing) {
    SnakesAndLaddersEventProgressController* progress = &_controller;
    // The getter captures the pointer by reference, so clearing it below changes what this request
    // finds at completion.
    _rewarded.GetReward([&progress] { return progress; }, true, Granted());
    ASSERT_EQ(_ads.Callbacks.size(), 1u);
    const std::uint32_t before = _controller.Dices();
    progress = nullptr;
    _ads.Answer(0, {RewardedState::CompletedAd, RewardedState::FinallyDone});
    EXPECT_EQ(_controller.Dices(), before);
    EXPECT_TRUE(_granted.empty());
    EXPECT_TRUE(_recorder->EventsNamed("lo_get_dice").empty());

    _rewarded.GetReward([] { return nullptr; }, true, Granted());
    EXPECT_EQ(_ads.Callbacks.size(), 1u);
}

TEST(SnlSounds, EachSoundCarriesTheEventsMarker) {
    const auto sounds = std::make_shared<RecordingSounds>();
    SubControllerSounds controller(sounds);
    controller.Initialize("click");
    controller.SoundStep(7);
    // For a portal the second argument picks the start (0) or finish (1) sound; the rope's id has
    // no such part.
    controller.SoundMover(SnakesAndLaddersMoverType::Portal, 0, 7);
    controller.SoundMover(SnakesAndLaddersMoverType::Portal, 1, 7);
    controller.SoundMover(SnakesAndLaddersMoverType::Rope, 0, 12);
    // A value that is neither Portal nor Rope plays nothing, so the expected list goes straight
    // from the rope to the dice.
    controller.SoundMover(static_cast<SnakesAndLaddersMoverType>(2), 0, 7);
    controller.SoundDice(3);
    controller.SoundClick();
    EXPECT_EQ(sounds->Played,
              (std::vector<std::string>{"events_snl_step_7", "events_snl_mover_portal_start_7",
                                        "events_snl_mover_portal_finish_7", "events_snl_mover_rope_12",
                                        "events_snl_dice_3", "click"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
