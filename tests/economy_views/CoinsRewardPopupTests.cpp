// The coin box popup on fakes: the counter's steps, both paths through its
// real buttons, the advert's every ending, the back key and a rotation.
#include "economy/ui/views/coins/CoinsBoxTemplates.h"
#include "economy/ui/views/coins/CoinsRewardPopupAnimations.h"
#include "economy/ui/views/coins/CoinsRewardPopupController.h"
#include "economy/ui/views/coins/ICoinsValueProvider.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/KeyCode.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeRewardedWrapper.h"
#include "session/api/l10n/IPlaybackController.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Coins::Testing {
namespace {

using Engine::GameObject;
using Platform::RewardedState;

// Checks the coin popup from its pure arithmetic up to the complete window. The first two tests
// call the animation helpers directly, for the counter's values and for the decorations'
// sequences. The fixture then prepares a balance with a box already paid in, registers the popup
// with fakes for its services, opens it over a base window and presses its buttons by path. The
// fake advert wrapper gives its answers when a test says so, and stepping the harness moves the
// animations, so each ending can be checked at a chosen moment.
TEST(CoinsRewardPopupValues, OneValuePerCoinEndingExactlyOnTheBalance) {
    struct Case {
        const char* Name;
        CoinTransactionData Gain;
        int Coins;
        std::vector<std::int32_t> Values;
    };
    // Value k is the start plus k equal steps, rounded. A gain of 20 over 10 coins has steps of 2,
    // giving 102 up to 120. A gain of 3 has steps of 0.3: 100.3, 100.6 and 100.9 give 100, 101 and
    // 101, and the fifth value, 101.5, goes to the even 102. A loss is held at the start value,
    // and zero coins give an empty list without dividing the gain.
    const Case cases[] = {
        {"a box of 20, 10 coins", {100, 120}, 10, {102, 104, 106, 108, 110, 112, 114, 116, 118, 120}},
        {"with the advert, 40 in all", {100, 140}, 10, {104, 108, 112, 116, 120, 124, 128, 132, 136, 140}},
        {"steps of 0.3 in single precision",
         {100, 103},
         10,
         {100, 101, 101, 101, 102, 102, 102, 102, 103, 103}},
        {"2.5 rounds to the even 2", {0, 5}, 2, {2, 5}},
        {"no gain counts nothing", {100, 100}, 3, {100, 100, 100}},
        {"a loss counts as none", {100, 90}, 2, {100, 100}},
        {"no coin images", {100, 120}, 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoinsRewardPopupAnimations::IntermediateValues(c.Gain, c.Coins), c.Values) << c.Name;
    }
}

TEST(CoinsRewardPopupDecorations, EveryRowLastsThreeSecondsAndAnIndexPastEightIsEmpty) {
    Engine::HeadlessHarness harness;
    GameObject* part = GameObject::Create("Part");
    for (int i = 0; i < CoinsRewardPopupAnimations::ParticleRows; ++i) {
        Engine::Sequence row = CoinsRewardPopupAnimations::Particle(i, part->transform());
        EXPECT_NEAR(row.Duration(), 3.0f, 1e-4f) << "row " << i;
        // Killed before the next row is made, so no two rows run on the same part and none
        // outlives it.
        row.Kill();
    }
    EXPECT_EQ(CoinsRewardPopupAnimations::Particle(9, part->transform()).Duration(), 0);
    Engine::Object::DestroyImmediate(part);
}

class RecordingSounds final : public Sound::IPlaybackController {
public:
    std::vector<std::string> Played;
    // The id is copied into a string of its own, so the list stays valid after the caller's text
    // is gone. The order of the calls is kept, and the float is ignored.
    void PlaySound(std::string_view id, float) override { Played.emplace_back(id); }
};

class BaseView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<BaseView>& d) { d.Base<VaneUI::AbstractWindowView>(); }

protected:
    void OnUnsubscribe() override {}
};
// Stands for the win screen under the popup.
class BaseWindow final : public VaneUI::AbstractWindowController<BaseView> {
public:
    std::string ScreenId() const override { return "base"; }

protected:
    void OnSubscribe() override {}
};

// The harness finds a button by its full path. The first part must match the canvas name given in
// Open, and "(Clone)" is the suffix of a window instantiated from its template.
const char* const Collect = "WindowsCanvas/CoinsRewardPopup(Clone)/Card/Collect";
const char* const CollectForAd = "WindowsCanvas/CoinsRewardPopup(Clone)/Card/CollectForAd";

// 100 coins before a box of 20 (already in the balance), the advert's
// multiplier 2, and the popup opened over a base window.
class CoinsRewardPopup : public ::testing::Test {
protected:
    CoinsRewardPopup() {
        coins->Coins = 100;
        // The box goes through AddCoins instead of setting 120 directly, because this records a
        // transaction from 100 to 120. The popup starts its counter from that record, at 100,
        // although the balance is already 120.
        coins->AddCoins(20, CoinsCountChangeType::BoxRegular);
        coins->RewardCount = 20;
        coins->ExtraRewardCount = 20;
        coins->Multiplier = 2;
    }
    ~CoinsRewardPopup() override {
        // Null when the test has already destroyed the canvas itself, as the advert loop does
        // after each round.
        if (canvas)
            Engine::Object::DestroyImmediate(canvas);
    }

    // `settle` steps past the show animation.
    void Open(bool settle = true) {
        Engine::TemplateRegistry::Register<BaseView>("Base", [](Engine::Transform* parent) {
            GameObject* go = GameObject::Create("Base", parent);
            go->rectTransform()->Stretch();
            go->AddComponent<BaseView>();
            return go;
        });
        // The shared pointers are handed over here, so a test that replaces `coins` must do so
        // before Open. The scene check is a lambda over `this` and reads the flag when it is
        // called, so changing `inGameScene` later still takes effect.
        CoinsBoxTemplates::RegisterPopup(
            {}, {coins, rewarded, sounds, [this] { return inGameScene; }, localization.Controller()});
        auto settings = std::make_shared<VaneUI::UiSceneSettings>();
        settings->Phone().AddWindow(Engine::TemplateReference::ByName("Base"));
        CoinsBoxTemplates::AddPopupTo(*settings);
        canvas = GameObject::Create("WindowsCanvas");
        canvas->rectTransform()->SetSizeDelta({375, 667});
        canvas->AddComponent<Engine::Canvas>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        manager->Initialize(settings, nullptr);
        manager->Open<BaseWindow>();
        // Lets the base window run for 0.2 s before the popup is opened over it.
        harness.Step(10, 0.02f);
        popup = manager->Open<CoinsRewardPopupController>(true);
        // 60 frames of 0.02 s are 1.2 s, well past the 0.4 s of the show animation. The animation
        // test passes false to sample it from its first frame.
        if (settle)
            harness.Step(60, 0.02f);
        // A failed ASSERT returns from this helper, which is why Open has to return void. `view`
        // then stays unset.
        ASSERT_TRUE(popup);
        view = popup->PopupView();
    }
    bool IsOpen() const { return manager->IsOpened(Core::TypeKey::Of<CoinsRewardPopupController>()); }
    // Each value the counter shows until the popup closes or `seconds`
    // pass, from the one it shows now.
    std::vector<std::int32_t> Counted(float seconds) {
        // Starting with the current value means the list is never empty, so back() is valid in the
        // callback. Repeated values are dropped, which leaves a count that stands still with a
        // single entry.
        std::vector<std::int32_t> shown{view->ShownCount()};
        const Base::Subscription counting =
            view->CounterValue()->ValueUpdated().Subscribe([&](const CoinTransactionData& t) {
                if (t.To != shown.back())
                    shown.push_back(t.To);
            });
        // Checks IsOpen before every frame, so the loop stops as soon as the popup has closed,
        // even if `seconds` have not passed.
        for (float t = 0; t < seconds && IsOpen(); t += 0.02f) {
            harness.Step(1, 0.02f);
        }
        return shown;
    }
    bool Interactable(const Engine::Handle<Engine::Button>& button) const { return button->interactable(); }

    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization localization;
    std::shared_ptr<Fakes::FakeCoinsFacade> coins = std::make_shared<Fakes::FakeCoinsFacade>();
    std::shared_ptr<Fakes::FakeRewardedWrapper> rewarded = std::make_shared<Fakes::FakeRewardedWrapper>();
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    bool inGameScene = true;
    GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    std::shared_ptr<CoinsRewardPopupController> popup;
    CoinsRewardPopupView* view = nullptr;
};

TEST_F(CoinsRewardPopup, CollectFliesTheCoinsCountingByTwoAndCloses) {
    Open();
    EXPECT_TRUE(coins->WasCoinsPopupShown());
    EXPECT_EQ(view->ShownCount(), 100) << "the balance before the box";
    EXPECT_EQ(sounds->Played.front(), "CoinsRewardPopupOpen");
    ASSERT_TRUE(harness.Press(Collect));
    EXPECT_EQ(coins->ClaimClicks, 1);
    // The start value and one more for each of the ten coins, in steps of 20 / 10 = 2.
    EXPECT_EQ(Counted(3), (std::vector<std::int32_t>{100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120}));
    harness.Step(30, 0.02f);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(coins->WasCoinsPopupHidden());
    // The box was paid in before the popup opened, so collecting just animates the gain and leaves
    // the balance at 120.
    EXPECT_EQ(coins->Coins, 120) << "nothing more added";
    EXPECT_TRUE(rewarded->Keys.empty());
}

TEST_F(CoinsRewardPopup, ACompletedAdvertAddsTheExtraThenCountsByFour) {
    Open();
    ASSERT_TRUE(harness.Press(CollectForAd));
    // Checked before a frame is stepped: the plain collect must be locked at once, or both paths
    // could run for the same box.
    EXPECT_FALSE(Interactable(view->_collectButton));
    harness.Step(60, 0.02f);
    ASSERT_EQ(rewarded->Keys, std::vector<std::string>{"collect_coins"});
    // The advert answers in two steps. CompletedAd pays the extra 20 at once, and the count is
    // followed after FinallyDone.
    rewarded->Answer(RewardedState::CompletedAd);
    EXPECT_EQ(coins->Coins, 140);
    // The extra is a transaction of its own, starting at 120 where the box ended.
    EXPECT_EQ(coins->FindLastTransactionSafe(CoinsCountChangeType::BoxRewarded),
              (CoinTransactionData{120, 140, CoinsCountChangeType::BoxRewarded}));
    rewarded->Answer(RewardedState::FinallyDone);
    EXPECT_EQ(view->_coins.front()->transform()->localScale().x, 0) << "the coins back at their start";
    // The counter covers box and extra together, from 100 to 140, so ten coins give steps of 4.
    EXPECT_EQ(Counted(4), (std::vector<std::int32_t>{100, 104, 108, 112, 116, 120, 124, 128, 132, 136, 140}));
    harness.Step(30, 0.02f);
    EXPECT_FALSE(IsOpen());
    EXPECT_NE(std::find(sounds->Played.begin(), sounds->Played.end(), "CoinsRewardExtraAdd"),
              sounds->Played.end());
}

// Closed early, or the flow failing: nothing added, the choice back.
TEST_F(CoinsRewardPopup, AnAdvertWithoutItsRewardLeavesThePopupAtItsChoice) {
    // Both endings arrive without a CompletedAd before them, so neither may pay. Each round opens
    // a fresh popup on the same fakes, and the balance is still 120 in the second round because
    // collecting adds nothing.
    for (const RewardedState end : {RewardedState::FinallyDone, RewardedState::Error}) {
        Open();
        ASSERT_TRUE(harness.Press(CollectForAd));
        harness.Step(60, 0.02f);
        ASSERT_FALSE(rewarded->Callbacks.empty());
        rewarded->Answer(end);
        harness.Step(10, 0.02f);
        EXPECT_EQ(coins->Coins, 120);
        EXPECT_TRUE(IsOpen());
        EXPECT_TRUE(Interactable(view->_collectButton));
        EXPECT_TRUE(Interactable(view->_collectForAdButton));
        // The plain reward's label is visible again and the extra's label hidden, as before the
        // advert was chosen.
        EXPECT_FLOAT_EQ(view->_coinsRewardCountGroup->alpha(), 1);
        EXPECT_FLOAT_EQ(view->_coinsExtraRewardCountGroup->alpha(), 0);
        ASSERT_TRUE(harness.Press(Collect)) << "the player may still collect";
        // 2.4 s cover the coins' flight and the closing together.
        harness.Step(120, 0.02f);
        EXPECT_FALSE(IsOpen());
        Engine::Object::DestroyImmediate(canvas);
        // Cleared so that the destructor does not destroy the canvas a second time if the test
        // ends here.
        canvas = nullptr;
    }
}

TEST_F(CoinsRewardPopup, AnAdvertEndingAfterTheGameSceneKeepsItsCoinsAndAnimatesNothing) {
    Open();
    ASSERT_TRUE(harness.Press(CollectForAd));
    harness.Step(60, 0.02f);
    // Switched off while the advert is still running, before either answer. The payment must not
    // depend on the scene, but the animation does.
    inGameScene = false;
    rewarded->Answer(RewardedState::CompletedAd);
    rewarded->Answer(RewardedState::FinallyDone);
    EXPECT_EQ(coins->Coins, 140);
    EXPECT_EQ(view->RunningSequences(), 1u) << "only the decorations' loop";
    // The counter keeps its start value although the balance has risen to 140.
    EXPECT_EQ(view->ShownCount(), 100);
}

TEST_F(CoinsRewardPopup, TheBackKeyDoesNothingAndARotationPutsTheCoinsBack) {
    Open();
    harness.PressKey(Engine::KeyCode::Escape);
    harness.Step(20, 0.02f);
    EXPECT_TRUE(IsOpen());
    ASSERT_TRUE(harness.Press(Collect));
    // Eight frames are 0.16 s, early enough that the coins are still on their way when the device
    // turns.
    harness.Step(8, 0.02f);
    harness.ApplyDeviceProfile(Engine::DeviceProfile::PhoneLandscape());
    harness.Step();
    for (const auto& coin : view->_coins) {
        EXPECT_EQ(coin->transform()->localScale().x, 0);
        // The start point is read after the rotation, so the coins must match its place in the new
        // layout and not the one they flew from.
        EXPECT_EQ(coin->transform()->position(), view->_coinsStartPoint->position());
    }
}

// The card grows from 0.785 with an out-back overshoot over 0.4 s while it
// fades in, and shrinks back fading out over 0.2 s, out-cubic; the dim
// behind it fades with it.
TEST_F(CoinsRewardPopup, TheCardGrowsPastItsSizeOnShowAndShrinksOnHide) {
    Open(false);
    Engine::Transform* card = view->transform()->Find("Card");
    ASSERT_TRUE(card);
    auto* group = card->gameObject()->GetComponent<Engine::CanvasGroup>();
    const auto scale = [&] { return card->localScale().x; };
    struct Sample {
        float At; // seconds since the show or hide began
        float Scale;
        float Alpha;
    };
    // Out-back with overshoot 2 from 0.785: 1 + 3(x-1)^3 + 2(x-1)^2 of the way.
    const Sample show[] = {
        {0.0f, 0.785f, 0.0f}, {0.1f, 0.970f, 0.859f}, // still below its size
        {0.2f, 1.027f, 1.0f},                         // past it, the alpha held at 1
        {0.3f, 1.017f, 1.0f}, {0.4f, 1.0f, 1.0f},     // exactly its size at the end
        {0.6f, 1.0f, 1.0f},
    };
    float now = 0;
    for (const Sample& s : show) {
        // `now` runs on from sample to sample, so the times in the table must ascend. The small
        // margin keeps float drift from adding a frame beyond the sample.
        for (; now < s.At - 1e-4f; now += 0.01f)
            harness.Step(1, 0.01f);
        EXPECT_NEAR(scale(), s.Scale, 2e-3f) << "show at " << s.At;
        EXPECT_NEAR(group->alpha(), s.Alpha, 2e-3f) << "show at " << s.At;
    }
    // Compared exactly, unlike the samples: the card must rest at 1 itself and not merely near it.
    EXPECT_EQ(scale(), 1.0f);

    // Closed through the manager, since the back key does nothing on this popup.
    ASSERT_TRUE(manager->Close(Core::TypeKey::Of<CoinsRewardPopupController>()));
    // Out-cubic to 0.785: 1 - (1-x)^3 of the way.
    const Sample hide[] = {
        {0.0f, 1.0f, 1.0f},
        {0.05f, 0.876f, 0.422f},
        {0.1f, 0.812f, 0.125f},
        {0.15f, 0.788f, 0.016f},
    };
    now = 0;
    for (const Sample& s : hide) {
        for (; now < s.At - 1e-4f; now += 0.01f)
            harness.Step(1, 0.01f);
        EXPECT_NEAR(scale(), s.Scale, 2e-3f) << "hide at " << s.At;
        EXPECT_NEAR(group->alpha(), s.Alpha, 2e-3f) << "hide at " << s.At;
    }
    // The last sample was at 0.15 s, so six more frames reach 0.21 s, just past the end of the
    // hide.
    harness.Step(6, 0.01f);
    EXPECT_FALSE(IsOpen()) << "closed once 0.2 s have passed";
}

TEST_F(CoinsRewardPopup, NoQueuedBoxShowsTheBalanceAndNoMultiplierHidesTheAdvert) {
    // Replaces the fixture's facade before Open, so there is no box transaction to start from and
    // no multiplier has been set.
    coins = std::make_shared<Fakes::FakeCoinsFacade>();
    coins->Coins = 50;
    Open();
    EXPECT_EQ(view->ShownCount(), 50);
    // The parentheses make this ten entries of 50, one for each coin, while the braces in the last
    // check make a single entry.
    EXPECT_EQ(view->IntermediateValues(), std::vector<std::int32_t>(10, 50));
    EXPECT_FALSE(view->_collectForAdButton->gameObject()->activeSelf());
    ASSERT_TRUE(harness.Press(Collect));
    // The ten coins still fly, but their equal values collapse to one in Counted.
    EXPECT_EQ(Counted(3), std::vector<std::int32_t>{50});
}

} // namespace
} // namespace Corvane::Tallyrun::Coins::Testing
