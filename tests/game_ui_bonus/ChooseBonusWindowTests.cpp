/*
 * Plays the bonus choice window from opening to Back under a real windows manager, with fakes for
 * adverts, saved records, analytics and localization. A test sets offers, params or records first,
 * because Open hands them over through Args; it then lets the reveal pass, picks a card through
 * the controller, and may take a second pick by advert or close. Results are read from the card
 * states, the records, the analytics log and the window on top. Tests count time in frames of 10
 * ms.
 */
#include "BonusFixture.h"
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/KeyCode.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/ui/Button.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FixedDeviceType.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "game_ui/window/bonus/BonusModificatorTagContainerView.h"
#include "game_ui/window/bonus/ChooseBonusWindowController.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "session/bonus/BonusModificatorController.h"
#include "ui/helpers/VaneButton.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/DefaultBackButtonListener.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing {
namespace {

using State = BonusModificatorViewState;

// The game window under the popup.
class UnderView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<UnderView>& d) { d.Base<VaneUI::AbstractWindowView>(); }

protected:
    void OnUnsubscribe() override {}
};
// Stays open below the popup, so that after Back the manager has another window to report as the
// top.
class UnderWindow final : public VaneUI::AbstractWindowController<UnderView> {
public:
    std::string ScreenId() const override { return "under"; }

protected:
    void OnSubscribe() override {}
};

// The saved state as the window writes it.
struct Records final : IBonusModificatorRecords {
    void SetIsStageGranted(bool value) override { StageGranted = value; }
    const Serialization::Bytes& CurrentBonusesState() const override { return States; }
    void SetCurrentBonusesState(Serialization::Bytes value) override { States = std::move(value); }
    void SetCurrentBonuses(std::vector<BonusModificatorData> value) override { Offers = std::move(value); }
    void AddBonusModificator(const std::vector<BonusModificatorData>& bonuses) override {
        Held.insert(Held.end(), bonuses.begin(), bonuses.end());
    }
    bool StageGranted = false;
    Serialization::Bytes States;
    std::vector<BonusModificatorData> Offers;
    std::vector<BonusModificatorData> Held;
};

// Answers every advert with the state it is given; a completed advert is
// then finally done, as the advert flow reports it.
struct FakeRewarded final : Platform::IRewardedWrapper {
    using IRewardedWrapper::GetReward;
    // Calls back before it returns, so a test sees the effect of a tap on the advert button
    // without running a frame. A completed advert gives two callbacks, yet must count as a single
    // pick.
    void GetReward(std::string_view, Callback callback) override {
        ++Asked;
        callback(Answer, 1, {}, {});
        if (Answer == Platform::RewardedState::CompletedAd) {
            callback(Platform::RewardedState::FinallyDone, 1, {}, {});
        }
    }
    Platform::RewardedState Answer = Platform::RewardedState::Error;
    int Asked = 0;
};

BonusModificatorData Offer(BonusModificatorType type, std::int32_t subType, bool rewardable,
                           bool permanent = false) {
    return MakeBonus(type, subType, permanent, rewardable, true);
}

class BonusWindow : public ::testing::Test {
protected:
    // Order counts: the templates are registered before the scene names them, and the manager is
    // initialised before the under window opens. The popup itself is left to the tests.
    void SetUp() override {
        RegisterChooseBonusWindowTemplate();
        Engine::TemplateRegistry::Register<UnderView>("Under", [](Engine::Transform* parent) {
            Engine::GameObject* go = Engine::GameObject::Create("Under", parent);
            go->rectTransform()->Stretch();
            go->AddComponent<UnderView>();
            return go;
        });
        for (auto* device : {&scene->Phone(), &scene->Tablet()}) {
            device->AddWindow(Engine::TemplateReference::ByName("Under"));
            device->AddWindow(Engine::TemplateReference::ByName(ChooseBonusWindowView::TemplateName));
        }
        canvas = Engine::GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        canvas->AddComponent<Engine::CanvasScaler>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        canvas->AddComponent<VaneUI::DefaultBackButtonListener>();
        bar = BuildBonusModificatorTagContainerView(canvas->transform());
        // The flag is read through params at each call, so a test can switch the common tags after
        // this point.
        bar->Bind(visuals, std::make_shared<BonusModificatorCatalog>(catalog), *l10n.operator->(),
                  [this] { return params->ChooseBonusShowCommonTags; });
        harness.Step(1);
        manager->Initialize(std::make_shared<VaneUI::UiSceneSettingsList>(VaneUI::UiSceneSettingsList{scene}),
                            std::make_shared<Fakes::FixedDeviceType>(false), nullptr, manager->MakeStack());
        manager->Open<UnderWindow>();
        harness.Step(1);
    }
    // Runs before the fixture's members are destroyed, so the visuals, localization and harness
    // outlive the windows and the bar.
    void TearDown() override { Engine::Object::DestroyImmediate(canvas); }

    // Builds fresh arguments from the fixture's current fields. Records, params and analytics are
    // shared, so the test can read what the window writes there.
    ChooseBonusWindowArgs Args() {
        ChooseBonusWindowArgs args;
        args.Offers = offers;
        args.Catalog = std::make_shared<BonusModificatorCatalog>(catalog);
        args.Manager = records;
        args.TagsContainerView = bar;
        args.ExecuteBonus = [this](bool animated) {
            executed.push_back({harness.host().frameCount(), animated});
        };
        args.CreateCardController = [this]() -> std::unique_ptr<IBonusModificatorController> {
            return std::make_unique<BonusModificatorController>(rewarded, params);
        };
        args.Visuals = &visuals;
        args.L10n = l10n.operator->();
        args.Params = params;
        args.Analytics = analytics;
        return args;
    }
    std::shared_ptr<ChooseBonusWindowController> Open() {
        window = manager->Open<ChooseBonusWindowController>(Args(), true);
        openedAt = Now();
        return window;
    }
    ChooseBonusWindowView& View() const {
        return *dynamic_cast<ChooseBonusWindowView*>(
            manager->GetView(Core::TypeKey::Of<ChooseBonusWindowView>()));
    }
    // Adding 0.5 rounds to the nearest frame instead of cutting off: 0.35 s gives 35 frames even
    // if the product comes out a hair below.
    void Run(float seconds) { harness.Step(static_cast<int>(seconds * 100 + 0.5f), 0.01f); }
    float Now() { return static_cast<float>(harness.host().frameCount()) * 0.01f; }
    State CardState(std::size_t i) const { return window->Card(i)->State(); }
    // Both must hold: a button still fading in, or visible but not yet clickable, does not count.
    bool CloseShown() const {
        return View()._closeButtonCanvasGroup->alpha() > 0.99f && View()._closeButton->Interactable();
    }
    // The reveal to the end of ReadyChoose.
    void Reveal() { Run(2.57f + 0.3f + 0.05f); }
    void Pick(std::size_t card) { window->OnModificatorChosen(static_cast<std::int32_t>(card)); }

    // Members are destroyed in reverse order, so runtime and harness, declared first, outlast
    // everything below them.
    Core::InstalledRuntime runtime;
    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization l10n;
    BonusModificatorVisuals visuals = FullVisuals();
    BonusModificatorCatalog catalog = Catalog();
    std::shared_ptr<VaneUI::UiSceneSettings> scene = std::make_shared<VaneUI::UiSceneSettings>();
    std::shared_ptr<Records> records = std::make_shared<Records>();
    std::shared_ptr<FakeRewarded> rewarded = std::make_shared<FakeRewarded>();
    std::shared_ptr<Fakes::FakeExtendedParams> params = std::make_shared<Fakes::FakeExtendedParams>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    std::vector<BonusModificatorData> offers{Offer(BonusModificatorType::Coins, 1, true),
                                             Offer(BonusModificatorType::Score, 0, true),
                                             Offer(BonusModificatorType::ExtraHint, 1, true)};
    std::vector<std::pair<int, bool>> executed;
    Engine::GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    BonusModificatorTagContainerView* bar = nullptr;
    std::shared_ptr<ChooseBonusWindowController> window;
    float openedAt = 0;
};

TEST_F(BonusWindow, PhasesFollowEachOtherAndTheBackKeyNeverActs) {
    Open();
    // The checks sit around two moments: 2.57 s, when the cards turn to ReadyChoose, and 0.3 s
    // later, when that phase ends. The runs reach 2.5, 2.6 and 2.95 s.
    Run(2.5f);
    EXPECT_EQ(CardState(2), State::Start) << "still revealing at 2.5 s";
    harness.PressKey(Engine::KeyCode::Escape);
    EXPECT_EQ(manager->GetTop(), window) << "the back key in the reveal";
    Run(0.1f);
    EXPECT_EQ(CardState(0), State::ReadyChoose) << "ReadyChoose asked for at 2.57 s";
    EXPECT_FALSE(CloseShown());
    Run(0.35f);
    harness.PressKey(Engine::KeyCode::Escape);
    EXPECT_EQ(manager->GetTop(), window) << "the back key in the choice";
    EXPECT_EQ(analytics->Sent.front(), "g_screen:modifier");

    Pick(0);
    EXPECT_EQ(CardState(0), State::Chosen);
    EXPECT_EQ(records->Held.size(), 1u);
    // One byte for each card: 3 is Chosen, 4 Rewarded and 5 NoRewarded, as the test with saved
    // states shows. Card 0 was picked and the other two are open to an advert.
    EXPECT_EQ(records->States, (Serialization::Bytes{3, 4, 4}));
    EXPECT_EQ(analytics->Sent.back(), "g_screen_action:modifier:choose");
    Run(0.7f);
    EXPECT_TRUE(CloseShown()) << "the second choice";
    EXPECT_EQ(CardState(1), State::Rewarded);
    harness.PressKey(Engine::KeyCode::Escape);
    EXPECT_EQ(manager->GetTop(), window) << "the back key in the second choice";

    // A failed advert leaves the choice open; a completed one picks the card.
    dynamic_cast<BonusModificatorController*>(window->Card(1))->OnRewardedButtonClick();
    EXPECT_EQ(rewarded->Asked, 1);
    EXPECT_EQ(window->ChosenCount(), 1);
    rewarded->Answer = Platform::RewardedState::CompletedAd;
    dynamic_cast<BonusModificatorController*>(window->Card(1))->OnRewardedButtonClick();
    EXPECT_EQ(window->ChosenCount(), 2);
    EXPECT_TRUE(records->Held.back().IsRewarded) << "the second pick is the rewarded one";
    EXPECT_EQ(analytics->Sent.back(), "g_screen_action:modifier:get_rewarded");
    harness.PressKey(Engine::KeyCode::Escape);
    Run(2);
    EXPECT_NE(manager->GetTop(), window) << "the hide ends in Back";
    // Closing clears the saved bytes, so the next opening starts with a new reveal instead of the
    // second choice.
    EXPECT_EQ(records->States, (Serialization::Bytes{0, 0, 0}));
    EXPECT_TRUE(records->StageGranted);
}

TEST_F(BonusWindow, ExecuteBonusRunsWhenTheFlagSays) {
    struct Case {
        const char* Name;
        bool Animated;
        bool TwoPicks;
        int Frames; // from the hide's start, 10 ms each
    };
    const Case cases[] = {
        {"animated, one pick", true, false, 80},
        {"animated, two tagged picks", true, true, 95},
        {"not animated: as the hide starts", false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        params->ChooseBonusAnimationEnabled = c.Animated;
        params->ChooseBonusShowCommonTags = true;
        rewarded->Answer = c.TwoPicks ? Platform::RewardedState::CompletedAd : Platform::RewardedState::Error;
        // The rounds share one fixture, so the log and the grant flag are reset: the loop below
        // ends on the first and finds the hide's start by the second.
        executed.clear();
        records->StageGranted = false;
        Open();
        Reveal();
        Pick(0);
        Run(0.7f);
        // -1 means not known yet. After two picks the window hides by itself, so the start has to
        // be found from outside.
        int hideStart = -1;
        if (c.TwoPicks) {
            dynamic_cast<BonusModificatorController*>(window->Card(1))->OnRewardedButtonClick();
        } else {
            window->OnCloseClicked();
            // The hide's immediate effects happen at the tap.
            hideStart = harness.host().frameCount();
        }
        for (int i = 0; i < 200 && executed.empty(); ++i) {
            Run(0.01f);
            if (hideStart < 0 && records->StageGranted) {
                // Run has already moved the count on by one, so one is taken off to get the frame
                // in which the flag was set.
                hideStart = harness.host().frameCount() - 1;
            }
        }
        ASSERT_EQ(executed.size(), 1u);
        EXPECT_EQ(executed[0].second, c.Animated);
        // The close tap's hide waits for the 0.3 s of NoRewarded first.
        const int wait = c.TwoPicks || !c.Animated ? 0 : 30;
        // The animated close after one pick is due 80 + 30 = 110 frames after the tap; after two
        // picks it is 95 from the hide, and without animation none. Three frames either way are
        // allowed.
        EXPECT_NEAR(executed[0].first - hideStart, c.Frames + wait, 3);
        Run(1);
    }
}

TEST_F(BonusWindow, WithoutAnotherRewardableOfferTheWindowHidesWithoutTheCloseButton) {
    offers = {Offer(BonusModificatorType::Coins, 1, true), Offer(BonusModificatorType::Score, 0, false),
              Offer(BonusModificatorType::ExtraHint, 1, false)};
    Open();
    Reveal();
    Pick(0);
    // The two offers that are not rewardable go straight to 5, NoRewarded, so no second choice is
    // left to wait for.
    EXPECT_EQ(records->States, (Serialization::Bytes{3, 5, 5}));
    bool closeEverShown = false;
    for (int i = 0; i < 100; ++i) {
        Run(0.01f);
        // Looked at in each frame with a low limit, since a short flicker would be gone again by
        // the end.
        closeEverShown = closeEverShown || View()._closeButtonCanvasGroup->alpha() > 0.01f;
    }
    EXPECT_FALSE(closeEverShown);
    EXPECT_EQ(CardState(1), State::Hide);
    EXPECT_NE(manager->GetTop(), window);
}

TEST_F(BonusWindow, ASecondOpeningSetsTheCardsUpAgainAndASavedPickReopensTheSecondChoice) {
    Open();
    Reveal();
    Pick(0);
    Run(0.7f);
    window->OnCloseClicked();
    Run(1.5f);
    ASSERT_NE(manager->GetTop(), window);
    Open();
    EXPECT_EQ(window->ChosenCount(), 0);
    EXPECT_TRUE(View()._bonusModificatorsContainer->gameObject()->activeSelf());
    EXPECT_EQ(CardState(0), State::Start) << "from None into the reveal again";
    Reveal();
    EXPECT_EQ(CardState(0), State::ReadyChoose);
}

TEST_F(BonusWindow, SavedCardStatesReopenInTheSecondChoice) {
    // Written before Open, because the window takes its starting phase from the saved bytes.
    records->States = {3, 4, 5};
    Open();
    // 0.2 s is far too short for the 2.57 s reveal, so the states below can only come from the
    // saved ones.
    Run(0.2f);
    EXPECT_EQ(CardState(0), State::Chosen);
    EXPECT_EQ(CardState(1), State::Rewarded);
    EXPECT_EQ(CardState(2), State::NoRewarded);
    EXPECT_TRUE(CloseShown());
    EXPECT_TRUE(std::ranges::none_of(analytics->Sent, [](const auto& s) { return s == "g_screen:modifier"; }))
        << "no new offer is reported";
    // Closing flies no card and adds no tag.
    window->OnCloseClicked();
    Run(1.5f);
    EXPECT_EQ(bar->TagCount(), 0);
    EXPECT_NE(manager->GetTop(), window);
}

TEST_F(BonusWindow, AMissingExecuteBonusIsSkippedAndTheWindowStillCloses) {
    // Both settings are run because the callback is due at different moments, 0.8 s into the hide
    // with animation and as the hide starts without it.
    for (const bool animated : {true, false}) {
        SCOPED_TRACE(animated);
        params->ChooseBonusAnimationEnabled = animated;
        records->StageGranted = false;
        ChooseBonusWindowArgs args = Args();
        args.ExecuteBonus = nullptr;
        // Opened by hand, as the fixture's Open would build its own arguments with the callback
        // set.
        window = manager->Open<ChooseBonusWindowController>(args, true);
        Reveal();
        Pick(0);
        Run(0.7f);
        window->OnCloseClicked();
        EXPECT_NO_THROW(Run(2));
        EXPECT_TRUE(records->StageGranted);
        EXPECT_NE(manager->GetTop(), window);
    }
}

TEST_F(BonusWindow, SettingsWithoutThreeOffersAreAnArgumentError) {
    // Two offers remain. The error has to come out of the Open call itself, before a frame runs.
    offers.pop_back();
    EXPECT_THROW(manager->Open<ChooseBonusWindowController>(Args(), true), Base::ArgumentException);
}

} // namespace
} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus::Testing
