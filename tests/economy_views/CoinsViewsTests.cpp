// What shows coins: the value sources and the counter over them, driven by
// the frame clock.
#include "economy/ui/views/coins/ActualCoinsValueProvider.h"
#include "economy/ui/views/coins/AnimatedCoinsValueProvider.h"
#include "economy/ui/views/coins/CoinsCounter.h"
#include "economy/ui/views/coins/CoinsCounterTemplate.h"
#include "economy/ui/views/coins/GameViewCoinsValueProvider.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/text/TextComponent.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeLocalizationController.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Coins::Testing {
namespace {

// Tests a chain of value sources in which each one wraps the one before. The fake facade holds the
// balance, the actual provider reports it, the animated provider can replace it for a while with a
// running count, and the game view provider adds a switch of its own. Tests step the harness to
// move a count, or change the facade to raise an update, then compare what the sources and the
// text counter show.
class CoinsViews : public ::testing::Test {
protected:
    static std::shared_ptr<Fakes::FakeCoinsFacade> Holding(std::int32_t count) {
        auto facade = std::make_shared<Fakes::FakeCoinsFacade>();
        facade->Coins = count;
        return facade;
    }

    // The shown values after each of `frames` frames of `seconds`.
    std::vector<std::int32_t> Run(int frames, float seconds) {
        std::vector<std::int32_t> shown;
        for (int i = 0; i < frames; ++i) {
            harness.Step(1, seconds);
            shown.push_back(animated->Count());
        }
        return shown;
    }

    // The order matters: the facade is built before the provider that reads it, and that one
    // before the animated provider. Destruction runs backwards, so the animated source goes while
    // the harness still exists.
    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization localization;
    std::shared_ptr<Fakes::FakeCoinsFacade> coins = Holding(140);
    std::shared_ptr<ActualCoinsValueProvider> actual = std::make_shared<ActualCoinsValueProvider>(coins);
    std::unique_ptr<AnimatedCoinsValueProvider> animated =
        std::make_unique<AnimatedCoinsValueProvider>(actual);
};

TEST_F(CoinsViews, ACountShowsItsStartCountsUpAndEndsOnTheRealBalance) {
    bool done = false;
    animated->Animate(100, 140, 0.5f, [&] { done = true; });
    EXPECT_EQ(animated->Count(), 100) << "at once";
    EXPECT_FALSE(animated->ShowActualValue());
    // Raises the balance from 140 to 150 during the count, so the count's own end and the real
    // balance differ and the final check can tell them apart.
    coins->AddCoins(10, CoinsCountChangeType::Other);
    EXPECT_EQ(animated->Count(), 100) << "a change of the balance waits for the count";
    // 40 frames of 0.02 s are 0.8 s, enough for the 0.5 s count to end and the real balance to
    // take over.
    const std::vector<std::int32_t> shown = Run(40, 0.02f);
    // Equal neighbours are allowed, as a value may stay for several frames. The closing jump to
    // 150 goes upwards too, so it keeps the order.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    EXPECT_TRUE(done);
    EXPECT_EQ(animated->Count(), 150) << "the real balance, not the count's end";
    EXPECT_TRUE(animated->ShowActualValue());
}

TEST(AnimatedCoinsValueProvider, StepsRoundHalvesToEven) {
    // Both 2.5 and 3.5 are exact in a float, so they are true ties and go to 2 and 4. Values just
    // beside a tie go to the nearer number, and -0.5 gives 0.
    const std::pair<float, std::int32_t> cases[] = {{2.5f, 2}, {3.5f, 4}, {2.49f, 2}, {2.51f, 3}, {-0.5f, 0}};
    for (const auto& [step, shown] : cases) {
        EXPECT_EQ(AnimatedCoinsValueProvider::StepValue(step), shown) << step;
    }
}

TEST_F(CoinsViews, ASecondCountKillsTheFirstWithoutItsCompletion) {
    bool first = false;
    bool second = false;
    animated->Animate(0, 50, 0.5f, [&] { first = true; });
    harness.Step(5, 0.02f);
    animated->Animate(10, 20, 0.2f, [&] { second = true; });
    EXPECT_EQ(animated->Count(), 10);
    // 1.2 s is past the end of both counts, so the first one's callback would have run by now had
    // it survived.
    harness.Step(60, 0.02f);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // `first` is still false here, so it can serve again for the count that Dispose cuts off.
    animated->Animate(0, 5, 0.2f, [&] { first = true; });
    animated->Dispose();
    harness.Step(30, 0.02f);
    EXPECT_FALSE(first) << "disposing kills it too";
}

TEST_F(CoinsViews, FollowingTheBalanceRaisesTheShownChangeThenTheTransaction) {
    std::vector<CoinTransactionData> seen;
    const auto updates =
        animated->ValueUpdated().Subscribe([&](const CoinTransactionData& t) { seen.push_back(t); });
    coins->AddCoins(5, CoinsCountChangeType::BoxRegular);
    // One change of the balance gives two updates with the same numbers. The shown change comes
    // first, marked Other, and the transaction follows with its own type.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], (CoinTransactionData{140, 145, CoinsCountChangeType::Other}));
    EXPECT_EQ(seen[1], (CoinTransactionData{140, 145, CoinsCountChangeType::BoxRegular}));
    // Given a fixed value, the source shows that and not the balance of 145.
    const AnimatedCoinsValueProvider still(actual, 7);
    EXPECT_EQ(still.Count(), 7);
    EXPECT_FALSE(still.ShowActualValue());
}

TEST_F(CoinsViews, TheGameScreensValueNeedsCoinsAndItsOwnSwitch) {
    const GameViewCoinsValueProvider gameView(coins, actual);
    EXPECT_TRUE(gameView.IsEnabled());
    EXPECT_EQ(gameView.Count(), 140);
    coins->GameViewShow = false;
    EXPECT_FALSE(gameView.IsEnabled());
    coins->GameViewShow = true;
    // The game view switch is back on here, so each of the two switches is tested while the other
    // one is on.
    coins->Enabled = false;
    EXPECT_FALSE(gameView.IsEnabled());
}

// The game screen's count, as the stage bonus awaits it: it ends with its
// count, or when a second count cuts it short, never left waiting.
TEST_F(CoinsViews, TheGameScreensCountCompletesWhenItEndsOrIsCutShort) {
    GameViewCoinsValueProvider gameView(coins, actual);
    auto first = gameView.Animate(0, 50, 0.5f);
    // 0.1 s into a count of 0.5 s, so the value has to lie strictly between both ends.
    harness.Step(5, 0.02f);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_GT(gameView.Count(), 0);
    EXPECT_LT(gameView.Count(), 50);
    auto second = gameView.Animate(10, 20, 0.2f);
    // The first count's completion is checked one frame after it was cut short, when the second,
    // lasting 0.2 s, is still running.
    harness.Step(1, 0.02f);
    EXPECT_TRUE(first.IsCompleted()) << "cut short";
    EXPECT_FALSE(second.IsCompleted());
    harness.Step(30, 0.02f);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(gameView.Count(), 140) << "then the real balance";
}

TEST_F(CoinsViews, ACounterShowsItsSourceInTheScoreFormatAndFollowsIt) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    CoinsCounter* counter = BuildCoinsCounter(parent->transform(), nullptr, nullptr);
    // Set directly on the fake before the counter gets its source, so 12,500 has to be read when
    // the counter is shown.
    coins->Coins = 12500;
    counter->OnInit(CoinsCounterData{actual, localization.Controller()});
    EXPECT_TRUE(counter->IsEnabled());
    // A counter is used in this order: OnInit gives it the source, OnSubscribe prepares it, and
    // ShowLogic fills the text and starts following.
    counter->OnSubscribe();
    counter->ShowLogic();
    EXPECT_EQ(counter->CountText()->text(), "12,500");
    coins->AddCoins(25, CoinsCountChangeType::Other);
    EXPECT_EQ(counter->CountText()->text(), "12,525");
    counter->HideLogic();
    coins->AddCoins(25, CoinsCountChangeType::Other);
    EXPECT_EQ(counter->CountText()->text(), "12,525") << "hidden: no longer follows";
    // Shown twice in a row on purpose: the second call must not add another subscription, or each
    // change would be handled twice.
    counter->ShowLogic();
    counter->ShowLogic();
    EXPECT_EQ(actual->ValueUpdated().Count(), 2u) << "the animated source's and one counter's, never two";
    Engine::Object::DestroyImmediate(parent);
}

TEST_F(CoinsViews, ACounterOverADisabledSourceIsHiddenAndIgnoresItsSteps) {
    Engine::GameObject* parent = Engine::GameObject::Create("Parent");
    CoinsCounter* counter = BuildCoinsCounter(parent->transform(), nullptr, nullptr);
    coins->Enabled = false;
    counter->OnInit(CoinsCounterData{actual, localization.Controller()});
    EXPECT_FALSE(counter->IsEnabled());
    EXPECT_FALSE(counter->gameObject()->activeSelf());
    counter->OnSubscribe();
    counter->ShowLogic();
    // The balance is 140, so the empty text shows that ShowLogic wrote nothing for a disabled
    // source.
    EXPECT_EQ(counter->CountText()->text(), "");
    EXPECT_EQ(actual->ValueUpdated().Count(), 1u) << "only the animated source follows it";
    // Missing data and data without its source are both refused with an exception, even on a
    // counter that was initialized before.
    EXPECT_THROW(counter->OnInit({}), Base::ArgumentNullException);
    EXPECT_THROW(counter->OnInit(CoinsCounterData{}), Base::ArgumentNullException);
    Engine::Object::DestroyImmediate(parent);
}

} // namespace
} // namespace Corvane::Tallyrun::Coins::Testing
