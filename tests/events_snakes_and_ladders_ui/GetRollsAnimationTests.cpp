// The dice a rewarded advert gives, flying to the roll button's counter on a
// driven frame clock: when the sound plays and each die arrives, what each
// arrival reports, and what a second run and a count of 0 do.
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenGetRollsAnimation.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Engine::GameObject;

// Fixture that wires the animation by hand: the die and its badge are children of the animated
// object, while the counter they fly to is a separate child of the canvas.
class SnlGetRolls : public ::testing::Test {
protected:
    SnlGetRolls() {
        GameObject* root = GameObject::Create("Canvas");
        root->rectTransform()->SetSizeDelta({400, 700});
        GameObject* target = GameObject::Create("Counter", root->transform());
        target->rectTransform()->SetAnchoredPosition({150, -300});
        GameObject* object = GameObject::Create("GetRolls", root->transform());
        animation = object->AddComponent<SnakesAndLaddersScreenGetRollsAnimation>();
        animation->_rt = object->rectTransform();
        animation->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
        animation->_dice = GameObject::Create("Die", object->transform())->rectTransform();
        GameObject* badge = GameObject::Create("Badge", object->transform());
        animation->_counter = badge->rectTransform();
        animation->_counterText = badge->AddComponent<Engine::TextComponent>();
        animation->_target = target->rectTransform();
        // Last, once every field above has been assigned.
        animation->Reset();
    }
    // Logs all three callbacks under the run's name, so entries of overlapping runs can be told
    // apart and their order read from one list.
    void Run(std::uint32_t count, const std::string& name) {
        animation->RunAnimation(
            count, [this, name] { log.push_back(name + " sound at " + Now()); },
            [this, name](float step) { log.push_back(name + " +" + Fixed(step)); },
            [this, name] { log.push_back(name + " done at " + Now()); });
    }
    // Frames of 10 ms, so times read to the frame.
    void Advance(float seconds) {
        const int frames = static_cast<int>(seconds / 0.01f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            harness.Step(1, 0.01f);
            // Counted after the step, so a callback inside a frame logs the time at which that
            // frame began.
            elapsed += 0.01f;
        }
    }
    std::string Now() const { return Fixed(elapsed); }
    static std::string Fixed(float value) {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", value);
        return text;
    }
    // Counts the original die together with its copies, which are made beside it under the same
    // parent.
    int Dice() const { return animation->_rt->childCount() - 1; } // less the badge

    Engine::HeadlessHarness harness;
    SnakesAndLaddersScreenGetRollsAnimation* animation;
    std::vector<std::string> log;
    float elapsed = 0;
};

TEST_F(SnlGetRolls, OneDieFliesAloneAndLandsAfterTheBadgeHasGone) {
    Run(1, "one");
    EXPECT_EQ(animation->_counterText->text(), "+1");
    EXPECT_EQ(Dice(), 1) << "no copy for one die";
    // Stops between the sound and the landing, so the log must hold the sound alone.
    Advance(1.39f);
    EXPECT_EQ(log, (std::vector<std::string>{"one sound at 0.90"}));
    Advance(0.05f);
    EXPECT_EQ(log, (std::vector<std::string>{"one sound at 0.90", "one +1.00", "one done at 1.41"}));
    EXPECT_FLOAT_EQ(animation->_canvasGroup->alpha(), 0) << "hidden again";
}

// Seven dice fly as three, each arrival reporting a third of seven; the
// copies go as they land and the die itself lands last.
TEST_F(SnlGetRolls, SevenDiceFlyAsThreeEachReportingAThird) {
    Run(7, "seven");
    EXPECT_EQ(animation->_counterText->text(), "+7");
    EXPECT_EQ(Dice(), 3);
    Advance(1.6f);
    // The share is a fraction, 7 / 3 = 2.33, so the three arrivals add up to the seven dice
    // although only three fly.
    EXPECT_EQ(log, (std::vector<std::string>{"seven sound at 0.90", "seven +2.33", "seven +2.33",
                                             "seven +2.33", "seven done at 1.50"}));
    Advance(0.05f);
    EXPECT_EQ(Dice(), 1) << "the copies are gone";
}

TEST_F(SnlGetRolls, ASecondRunCompletesTheFirstAndNoDiceCompleteAtOnce) {
    Run(2, "first");
    Advance(0.5f);
    // Started at 0.50, before the first run's sound is due at 0.90. The first run therefore still
    // owes everything: its sound, two arrivals of 2 / 2 = 1 each, and its end.
    Run(1, "second");
    EXPECT_EQ(log, (std::vector<std::string>{"first sound at 0.50", "first +1.00", "first +1.00",
                                             "first done at 0.50"}))
        << "the first ends at once, with all it owed";
    Advance(1.5f);
    // The second run takes as long as an undisturbed single die: 0.50 + 1.41 = 1.91.
    EXPECT_EQ(log.back(), "second done at 1.91");

    log.clear();
    Run(0, "none");
    // The end is reported inside the call, without a frame passing, and neither a sound nor an
    // arrival comes before it.
    EXPECT_EQ(log, (std::vector<std::string>{"none done at 2.00"}))
        << "a caller waiting on it is not left waiting";
    EXPECT_FALSE(animation->_counter->gameObject()->activeSelf());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
