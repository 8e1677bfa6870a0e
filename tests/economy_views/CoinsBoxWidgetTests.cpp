// The coin box card of the win screen on a driven clock: the fill, the
// pulse of a full box, the queued popup and the wait for it to close.
#include "economy/ui/views/coins/AbstractBoxWidget.h"
#include "economy/ui/views/coins/CoinsBoxTemplates.h"
#include "economy/ui/views/coins/CoinsBoxWidget.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeLocalizationController.h"
#include "menus/kit/PopupQueue.h"
#include "ui/windows/AbstractWindowView.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowControllerBase.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <memory>

namespace Corvane::Tallyrun::Coins::Testing {
namespace {

using Engine::GameObject;

class BoxPopupView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<BoxPopupView>& d) {
        d.Base<VaneUI::AbstractWindowView>();
    }

protected:
    void OnUnsubscribe() override {}
};
class BoxPopup final : public VaneUI::AbstractWindowController<BoxPopupView> {
public:
    std::string ScreenId() const override { return "box_popup"; }

protected:
    void OnSubscribe() override {}
};

// Stands for the win screen the popup opens over.
class WinLikeView final : public VaneUI::AbstractWindowView {
public:
    static void DescribeCopy(Engine::CopyDescription<WinLikeView>& d) {
        d.Base<VaneUI::AbstractWindowView>();
    }

protected:
    void OnUnsubscribe() override {}
};
class WinLike final : public VaneUI::AbstractWindowController<WinLikeView> {
public:
    std::string ScreenId() const override { return "win_like"; }

protected:
    void OnSubscribe() override {}
};

// The card under test, with a popup flag the test sets.
class TestBoxWidget final : public AbstractBoxWidget<BoxPopup> {
public:
    static void DescribeCopy(Engine::CopyDescription<TestBoxWidget>& d) { d.Base<BoxWidgetBase>(); }
    bool WasPopupShown() const override { return PopupShown; }
    // False by default, so a full box takes the popup path. A test that wants the other path sets
    // it before Launch.
    bool PopupShown = false;
};

class BoxCard : public ::testing::Test {
protected:
    BoxCard() {
        // Both templates must be registered under the same names that ByName uses in the settings
        // below, and before the manager is initialized and asked to open a window.
        Engine::TemplateRegistry::Register<BoxPopupView>("BoxPopup", [](Engine::Transform* parent) {
            GameObject* go = GameObject::Create("BoxPopup", parent);
            go->rectTransform()->Stretch();
            go->AddComponent<BoxPopupView>();
            return go;
        });
        Engine::TemplateRegistry::Register<WinLikeView>("WinLike", [](Engine::Transform* parent) {
            GameObject* go = GameObject::Create("WinLike", parent);
            go->rectTransform()->Stretch();
            go->AddComponent<WinLikeView>();
            return go;
        });
        auto settings = std::make_shared<VaneUI::UiSceneSettings>();
        settings->Phone().AddWindow(Engine::TemplateReference::ByName("BoxPopup"));
        settings->Phone().AddWindow(Engine::TemplateReference::ByName("WinLike"));
        canvas = GameObject::Create("WindowsCanvas");
        canvas->AddComponent<Engine::Canvas>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        manager->Initialize(settings, nullptr);

        GameObject* root = GameObject::Create("Card", canvas->transform());
        root->rectTransform()->SetSizeDelta({300, 100});
        card = root->AddComponent<TestBoxWidget>();
        GameObject* barObject = GameObject::Create("Bar", root->transform());
        barObject->rectTransform()->SetSizeDelta({200, 10});
        bar = barObject->AddComponent<UI::ProgressBar>();
        // Makes one stretched image under the bar. The bar needs three of them, the line and its
        // two end dots, and they are assigned by hand because no template builds this card.
        const auto image = [&](const char* name) {
            GameObject* go = GameObject::Create(name, barObject->transform());
            go->rectTransform()->Stretch();
            return go->AddComponent<Engine::Image>();
        };
        bar->_progressLine = image("Line");
        bar->_progressDotStatic = image("Start");
        bar->_progressDotDynamic = image("End");
        card->_progressBar = bar;
        box = GameObject::Create("Box", root->transform())->rectTransform();
        card->_boxImageTransform = box;
        card->_gamesCountText =
            GameObject::Create("Games", root->transform())->AddComponent<Engine::TextComponent>();
        card->_windowsManager = manager;
        card->Localization = localization.Controller();
        // The win screen is opened first and given 30 frames of 0.02 s, 0.6 s in all, to settle.
        // This time is not added to `elapsed`, so the times in the tests count from the launch.
        manager->Open<WinLike>();
        harness.Step(30, 0.02f);
    }
    // The card hangs under the canvas, so destroying the canvas takes it along. This body runs
    // before the members are destroyed, while the harness and the localization are still alive.
    ~BoxCard() override { Engine::Object::DestroyImmediate(canvas); }

    // The target comes first, then the games finished so far including the one just played. The
    // bar therefore starts one game back: Launch(3, 2) begins at 1/3 and fills to 2/3.
    void Launch(std::int32_t target, std::int32_t current) {
        card->Initialize(std::any(BoxWidgetData{
            std::make_shared<FinishedGamesBoxProgress>(CoinsFinishedGamesProgress(target, current))}));
        // A count rather than a flag, so a callback that ran twice would show up as 2.
        card->LaunchAnimation([this] { ++completed; });
    }
    // Runs the clock to `seconds` after the launch, in 10 ms frames.
    void RunTo(float seconds) {
        // `seconds` is an absolute time since the launch, so successive calls carry on from each
        // other. The half frame of slack absorbs float drift: for 0.5 the loop still runs at 0.49,
        // and stops once about 0.50 is reached instead of adding a 51st frame.
        while (elapsed + 0.005f < seconds) {
            harness.Step(1, 0.01f);
            elapsed += 0.01f;
        }
    }

    // Declared first, so it is built before the other members and destroyed after them.
    Engine::HeadlessHarness harness;
    Fakes::ScopedFakeLocalization localization;
    GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    TestBoxWidget* card = nullptr;
    UI::ProgressBar* bar = nullptr;
    Engine::RectTransform* box = nullptr;
    int completed = 0;
    float elapsed = 0;
};

TEST_F(BoxCard, TwoOfThreeWaitsASecondThenFillsAndCompletesWithoutAPopup) {
    Launch(3, 2);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 1.0f / 3);
    RunTo(0.5f);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 1.0f / 3) << "still waiting";
    EXPECT_EQ(completed, 0);
    RunTo(1.8f);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 2.0f / 3);
    EXPECT_EQ(completed, 1);
    // Both checks are needed, since a popup could be waiting in the queue without being open yet.
    EXPECT_EQ(UI::PopupQueue::QueuedCount(manager), 0u);
    EXPECT_FALSE(manager->IsOpened(Core::TypeKey::Of<BoxPopup>()));
    EXPECT_FLOAT_EQ(box->localScale().x, 1);
}

TEST_F(BoxCard, AFullBoxPulsesOpensItsPopupAndCompletesOnlyWhenItCloses) {
    Launch(3, 3);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 2.0f / 3);
    float largest = 1;
    // Goes one frame at a time so that the largest scale of the pulse is caught. The 3 s limit
    // ends the loop if the popup never opens, and the ASSERT below then fails the test.
    while (elapsed < 3.0f && !manager->IsOpened(Core::TypeKey::Of<BoxPopup>())) {
        RunTo(elapsed + 0.01f);
        largest = std::max(largest, box->localScale().x);
    }
    EXPECT_FLOAT_EQ(bar->GetProgress(), 1);
    // The frames sample the pulse every 10 ms and may step over its exact top, hence the
    // tolerance.
    EXPECT_NEAR(largest, 1.15f, 0.01f);
    EXPECT_FLOAT_EQ(box->localScale().x, 1) << "back to its size";
    ASSERT_TRUE(manager->IsOpened(Core::TypeKey::Of<BoxPopup>()));
    EXPECT_EQ(completed, 0) << "waits for the popup";
    // Two more seconds with the popup open show that completion hangs on the closing and not on a
    // timer.
    RunTo(elapsed + 2);
    EXPECT_EQ(completed, 0);
    // Back closes the top window, here the popup. The 0.6 s that follow let its closing finish
    // before the completion is checked.
    manager->Back();
    harness.Step(30, 0.02f);
    EXPECT_FALSE(manager->IsOpened(Core::TypeKey::Of<BoxPopup>()));
    EXPECT_EQ(completed, 1);
}

TEST_F(BoxCard, OneOfThreeFillsFromEmptyAndASecondLaunchCompletesAtOnce) {
    Launch(3, 1);
    // The first finished game starts the bar at 0/3, and at zero the line image is switched off.
    EXPECT_FALSE(bar->_progressLine->enabled()) << "an empty bar is hidden";
    RunTo(1.8f);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 1.0f / 3);
    EXPECT_EQ(completed, 1);
    // No frame is stepped between this call and the check, so the callback has to run inside
    // LaunchAnimation itself.
    card->LaunchAnimation([this] { ++completed; });
    EXPECT_EQ(completed, 2) << "the bar already shows the progress";
}

TEST_F(BoxCard, AfterThePopupWasShownTheFillStartsAtOnceAndOpensNothing) {
    card->PopupShown = true;
    Launch(3, 3);
    // 0.75 s is shorter than the one-second wait of a normal launch, so a bar that is already full
    // proves the wait was skipped.
    RunTo(0.75f);
    EXPECT_FLOAT_EQ(bar->GetProgress(), 1);
    EXPECT_EQ(completed, 1);
    // Runs on to 3 s, the same limit the full box test allows, so a late popup would be noticed.
    RunTo(3);
    EXPECT_EQ(UI::PopupQueue::QueuedCount(manager), 0u);
    EXPECT_FALSE(manager->IsOpened(Core::TypeKey::Of<BoxPopup>()));
}

TEST_F(BoxCard, WithCoinsOffTheCoinBoxCardIsInactiveAndRaisesNoShow) {
    auto coins = std::make_shared<Fakes::FakeCoinsFacade>();
    coins->Enabled = false;
    CoinsBoxWidget* coinsCard = CoinsBoxTemplates::BuildCard(canvas->transform(), {});
    // The facade goes in before Initialize, so that its Enabled flag can already be read there.
    coinsCard->SetCoinsFacade(coins);
    int shows = 0;
    const Base::Subscription counting = coinsCard->OnShow().Subscribe([&] { ++shows; });
    coinsCard->Initialize(std::any(
        BoxWidgetData{std::make_shared<FinishedGamesBoxProgress>(CoinsFinishedGamesProgress(3, 1))}));
    coinsCard->Show();
    EXPECT_FALSE(coinsCard->gameObject()->activeSelf());
    EXPECT_EQ(shows, 0);
    // The same card is initialized and shown again after the switch is turned on, so its earlier
    // inactive state must not stick. The count ends at 1 because the refused Show raised nothing.
    coins->Enabled = true;
    coinsCard->Initialize(std::any(
        BoxWidgetData{std::make_shared<FinishedGamesBoxProgress>(CoinsFinishedGamesProgress(3, 1))}));
    coinsCard->Show();
    EXPECT_TRUE(coinsCard->gameObject()->activeSelf());
    EXPECT_EQ(shows, 1);
}

} // namespace
} // namespace Corvane::Tallyrun::Coins::Testing
