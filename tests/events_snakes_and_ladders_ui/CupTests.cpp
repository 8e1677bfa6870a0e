// The last cell's cup on a driven frame clock: its jump, the burst of
// particles, when each callback runs, a second finish over a running one,
// and a burst of no particles.
#include "base/Random.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockLast.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockLastParticles.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Engine::GameObject;
using Strings = std::vector<std::string>;

// Fixture that builds the last cell's block, its cup and its particles by hand under one board.
// The members are constructed before the constructor's body runs, so the harness is already there
// when the first object is created.
class SnlCup : public ::testing::Test {
protected:
    SnlCup() {
        GameObject* board = GameObject::Create("Board");
        holder = GameObject::Create("Rewards", board->transform())->rectTransform();
        GameObject* object = GameObject::Create("Last", board->transform());
        block = object->AddComponent<SnakesAndLaddersScreenBlockLast>();
        block->_cup = GameObject::Create("Cup", object->transform())->rectTransform();
        particles = object->AddComponent<SnakesAndLaddersScreenBlockLastParticles>();
        particles->_parent = GameObject::Create("Particles", object->transform())->rectTransform();
        GameObject* prototype = GameObject::Create("Particle", object->transform());
        particles->_template = prototype->AddComponent<Engine::Image>();
        prototype->SetActive(false);
        particles->_count = 5;
        particles->_colors = {Engine::Color::white(), Engine::Color::FromBytes(0xFF, 0xC8, 0x2E)};
        // A generator with a fixed seed, so the burst is the same on each run.
        particles->SetRandom(&random);
        block->_particles = particles;
        // Comes after the cup and the particles are assigned. The 2 is the scale the jump is
        // checked against: 10 × 2 = 20 units.
        block->Initialize(2);
    }
    // Both callbacks write the name and the clock to one log, so a test checks order, time and the
    // number of calls in a single comparison.
    void Finish(const std::string& name) {
        block->ShowCupAccept(
            holder, [this, name] { log.push_back(name + " pre-done at " + Now()); },
            [this, name] { log.push_back(name + " done at " + Now()); });
    }
    // Turns the time into whole frames of 10 ms. The added half rounds to the nearest frame;
    // without it a quotient just under 26 would be cut to 25.
    void Advance(float seconds) {
        for (int i = static_cast<int>(seconds / 0.01f + 0.5f); i > 0; --i) {
            harness.Step(1, 0.01f);
            // Counted after the step, so a callback that runs inside a frame logs the time at
            // which that frame began.
            elapsed += 0.01f;
        }
    }
    std::string Now() const {
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", elapsed);
        return text;
    }
    // Counts active children rather than all of them, because a landed particle stays under the
    // parent, switched off.
    int Flying() const {
        int active = 0;
        for (int i = 0; i < particles->_parent->childCount(); ++i) {
            active += particles->_parent->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
        }
        return active;
    }

    Engine::HeadlessHarness harness;
    Base::Random random{7};
    Engine::RectTransform* holder;
    SnakesAndLaddersScreenBlockLast* block;
    SnakesAndLaddersScreenBlockLastParticles* particles;
    Strings log;
    float elapsed = 0;
};

// The cup jumps 10 × the scale after the particles start, the leaderboard's
// moment is at the top, and it is done 0.4 s after landing; the particles,
// moved to the rewards layer, fly from 0.12 s and have all landed by 1.24 s.
TEST_F(SnlCup, TheCupJumpsAtItsScaleAndIsDoneAfterTheParticlesTime) {
    Finish("one");
    EXPECT_EQ(particles->_parent->parent(), holder) << "above the board";
    Advance(0.1f);
    EXPECT_EQ(Flying(), 0) << "the burst waits 0.12 s";
    Advance(0.05f);
    EXPECT_EQ(Flying(), 5);
    Advance(0.26f);
    // The clock is at 0.41, just short of the top, hence the wide tolerance.
    EXPECT_NEAR(block->_cup->anchoredPosition().y, 20, 0.5) << "nearly up by 10 × 2";
    EXPECT_TRUE(log.empty());
    Advance(0.02f);
    EXPECT_EQ(log, Strings{"one pre-done at 0.42"}) << "at the top";
    Advance(0.7f);
    EXPECT_EQ(log, (Strings{"one pre-done at 0.42", "one done at 1.12"}));
    EXPECT_NEAR(block->_cup->anchoredPosition().y, 0, 1e-3);
    Advance(0.15f);
    EXPECT_EQ(Flying(), 0) << "every particle has landed";
}

TEST_F(SnlCup, ASecondFinishCompletesTheFirstWhoseCallbacksRunOnce) {
    Finish("first");
    Advance(0.2f);
    // The first jump is still under way at 0.20, so both of its callbacks are owed and run inside
    // this call, before it returns.
    Finish("second");
    EXPECT_EQ(log, (Strings{"first pre-done at 0.20", "first done at 0.20"}));
    Advance(1.2f);
    // The second run keeps its full length from its own start: 0.20 + 0.42 = 0.62 and 0.20 + 1.12
    // = 1.32.
    EXPECT_EQ(log, (Strings{"first pre-done at 0.20", "first done at 0.20", "second pre-done at 0.62",
                            "second done at 1.32"}));
    EXPECT_EQ(particles->_parent->childCount(), 5) << "the particles are made once and reused";
}

TEST_F(SnlCup, NoParticlesStillEndTheCup) {
    // Set after Initialize, so the count has to be read when the burst starts. The times expected
    // below equal those of a burst of five, as the cup does not wait on particles.
    particles->_count = 0;
    Finish("bare");
    Advance(1.2f);
    EXPECT_EQ(log, (Strings{"bare pre-done at 0.42", "bare done at 1.12"}));
    EXPECT_EQ(particles->_parent->childCount(), 0);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
