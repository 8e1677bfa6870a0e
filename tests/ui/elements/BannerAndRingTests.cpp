/*
 * Runs banners, a window's page and the round progress bar in a test scene and checks what shows
 * from outside: active objects, alpha, scale, texts and the number and order of callbacks.
 * TestBanner opens the protected state change of BaseBanner to the tests, while ProgressTicker
 * joins a ProgressBarAnimation to a ring and collects its ticks. Both fixtures set the time scale
 * to 0 first, so anything that still moves runs on unscaled time. Objects are wired by hand, and
 * the wiring has to be done before Initialize, activation or Play.
 */
#include "base/Exceptions.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/RoundedProgressBar.h"
#include "ui/elements/banners/BaseBanner.h"
#include "ui/elements/banners/DefaultBannerAnimation.h"
#include "ui/windows/AbstractWindowContent.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::UiElements {
namespace {

using Engine::GameObject;
using Testing::KitScene;

struct BannerView {};

// A banner whose state a test sets, with a view once it has data.
class TestBanner final : public BaseBanner<BannerView> {
public:
    // Leaving out the callback passes an empty function, which the banner has to accept.
    void Set(BannerState state, bool animated = true, std::function<void()> callback = {}) {
        SetBannerState(state, animated, std::move(callback));
    }
    // Until this is called the banner has no view. The pointer refers to the banner's own member,
    // so it stays valid as long as the banner does.
    void GiveView() { _bannerView = &_view; }
    int StateUpdates = 0;

protected:
    void OnStateUpdated() override { ++StateUpdates; }
    void OnInitialize() override {}
    void OnBecomeVisible() override {}
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void OnFocused() override {}
    void UpdateBannerState() override {}

private:
    BannerView _view;
};

class Banners : public ::testing::Test {
protected:
    Banners() {
        Engine::Time::SetTimeScale(0);
        GameObject* host = scene.Root("Host", {375, 120});
        root = KitScene::Child("Banner", host, {300, 100});
        // The group sits on an inactive child: still found.
        GameObject* inner = KitScene::Child("Inner", root);
        group = inner->AddComponent<Engine::CanvasGroup>();
        inner->SetActive(false);
        root->SetActive(false);
        banner = host->AddComponent<TestBanner>();
        // The root goes in before Initialize, so the banner already has it when it sets itself up.
        banner->_rootBannerObject = root;
        banner->Initialize();
        banner->GiveView();
    }
    KitScene scene;
    GameObject* root = nullptr;
    Engine::CanvasGroup* group = nullptr;
    TestBanner* banner = nullptr;
};

TEST_F(Banners, TheDefaultAnimationFindsAGroupOnAnInactiveChild) {
    auto* animation = dynamic_cast<DefaultBannerAnimation*>(banner->Animation());
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->CanvasGroup(), group);
}

TEST_F(Banners, TheSameStateTwiceDoesNothingTheSecondTime) {
    int first = 0, second = 0;
    // Without animation the callback runs inside the call; no frame passes before the checks. The
    // repeated call drops its callback too, so a caller cannot wait on it.
    banner->Set(BannerState::Active, false, [&] { ++first; });
    banner->Set(BannerState::Active, false, [&] { ++second; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(banner->StateUpdates, 1);
    EXPECT_TRUE(root->activeSelf());
}

TEST_F(Banners, AHideDuringAShowJumpsToTheShownEndThenFadesOut) {
    int shown = 0, hidden = 0;
    banner->Set(BannerState::Active, true, [&] { ++shown; });
    // Part of the way through the show: the object is already active, but its alpha has not
    // reached 1.
    scene.Seconds(0.3f);
    EXPECT_TRUE(root->activeSelf());
    EXPECT_LT(group->alpha(), 1);
    // Cutting in finishes the show first, within this call: its callback runs, and the scale
    // stands at 1 before any frame has passed.
    banner->Set(BannerState::Hidden, true, [&] { ++hidden; });
    EXPECT_EQ(shown, 1) << "the show's callback runs when it is cut short";
    EXPECT_TRUE(root->activeSelf());
    EXPECT_FLOAT_EQ(root->transform()->localScale().x, 1);
    // One frame gives the fade its first value; the tolerance allows for the little it has faded
    // by then.
    scene.harness.Step(1);
    EXPECT_NEAR(group->alpha(), 1, 0.02f) << "the fade starts from the shown end";
    // The object must stay active until the fade is over. It is still there after 0.7 s and gone
    // 0.2 s later, with the callback coming at the end and not before.
    scene.Seconds(0.7f);
    EXPECT_EQ(hidden, 0);
    EXPECT_TRUE(root->activeSelf());
    scene.Seconds(0.2f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(root->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    // Another second shows that neither callback runs twice.
    scene.Seconds(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shown, 1);
}

TEST_F(Banners, ShowingAnActiveBannerCallsBackAtOnce) {
    banner->Set(BannerState::Active, false);
    int called = 0;
    // Asked directly, the animation does answer a repeated show, unlike a repeated state change on
    // the banner, which is swallowed together with its callback.
    banner->Animation()->Show(true, [&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_FLOAT_EQ(group->alpha(), 1);
}

TEST_F(Banners, NoneIsRefusedAndKeepsTheState) {
    banner->Set(BannerState::Loading);
    // Caught by hand because the name of the refused parameter is checked as well as the type.
    try {
        banner->Set(BannerState::None);
        FAIL() << "no error";
    } catch (const Base::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "state");
    }
    // The refusal comes before anything is stored, so Loading survives.
    EXPECT_EQ(banner->State(), BannerState::Loading);
}

TEST_F(Banners, HideWithoutAViewOnlyRecordsHidden) {
    // Neither a root object nor a view is set here: Hide must get by without both, and it does not
    // report a state update.
    auto* bare = scene.Root("Bare", {10, 10})->AddComponent<TestBanner>();
    bare->Initialize();
    bare->Hide();
    EXPECT_EQ(bare->State(), BannerState::Hidden);
    EXPECT_EQ(bare->StateUpdates, 0);
}

// A window's page, recording its calls.
class RecordingPage final : public VaneUI::AbstractWindowContent {
public:
    // Borrowed, and used without a check by every hook: set it before the first hook can run, and
    // keep the vector alive until the last one has.
    std::vector<std::string>* Calls = nullptr;
    void OnInit(const std::any&) override { Calls->push_back("OnInit"); }
    void OnSubscribe() override { Calls->push_back("OnSubscribe"); }
    void OnUnsubscribe() override { Calls->push_back("OnUnsubscribe"); }
    void ShowLogic() override { Calls->push_back("ShowLogic"); }
    void HideLogic() override { Calls->push_back("HideLogic"); }
    void OnUnload() override { Calls->push_back("OnUnload"); }
    void OnOrientationChanged() override { Calls->push_back("OnOrientationChanged"); }
};

TEST(WindowContent, APageEndsInOrderBeforeItsObjectGoes) {
    KitScene scene;
    GameObject* window = scene.Root("Window", {375, 667});
    GameObject* pageObject = KitScene::Child("Page", window);
    std::vector<std::string> calls;
    auto* page = pageObject->AddComponent<RecordingPage>();
    page->Calls = &calls;
    Engine::Handle<GameObject> alive = pageObject;
    // The hooks run inside this call, as the list is compared before any frame passes. The page is
    // hidden while still subscribed, and unloaded last.
    VaneUI::DestroyContent(*page);
    EXPECT_EQ(calls, (std::vector<std::string>{"HideLogic", "OnUnsubscribe", "OnUnload"}));
    // The object itself goes with the next frame; the handle then reads empty instead of dangling.
    scene.harness.Step(1);
    EXPECT_FALSE(alive.Get());
}

TEST(RoundedProgress, TheCapTurnsAndTheTextShowsWholePercents) {
    KitScene scene;
    GameObject* ringObject = scene.Root("Ring", {100, 100});
    GameObject* cap = KitScene::Child("Cap", ringObject, {8, 8});
    auto* fill = KitScene::Child("Fill", ringObject)->AddComponent<Engine::Image>();
    auto* text = KitScene::Child("Value", ringObject)->AddComponent<Engine::TextComponent>();
    // Inactive while the parts are assigned, so the bar first wakes up with all of them in place.
    // The "0%" below comes from activation alone, before any SetProgress.
    ringObject->SetActive(false);
    auto* ring = ringObject->AddComponent<RoundedProgressBar>();
    ring->_dynamic = cap->rectTransform();
    ring->_progressImage = fill;
    ring->_value = text;
    ringObject->SetActive(true);
    EXPECT_EQ(text->text(), "0%");
    struct Case {
        float progress;
        const char* shown;
    };
    // Percentages are cut off, not rounded: 0.456 is 45.6 and shows 45%, and 0.999 shows 99%, so
    // 100% appears only for a finished bar. The fill keeps the exact value.
    for (const Case& c : {Case{1, "100%"}, {0.999f, "99%"}, {0.456f, "45%"}, {0.5f, "50%"}}) {
        SCOPED_TRACE(c.progress);
        ring->SetProgress(c.progress);
        EXPECT_EQ(text->text(), c.shown);
        EXPECT_FLOAT_EQ(fill->fillAmount(), c.progress);
    }
    ring->SetProgress(1);
    // A full turn can come out as w = -1, which is the same rotation as w = 1, hence the absolute
    // value.
    const Engine::Quaternion full = cap->transform()->localRotation();
    EXPECT_NEAR(std::abs(full.w), 1, 1e-4) << "-360 degrees: back where it started";
    ring->SetProgress(0.25f);
    // Clockwise is negative about z: a quarter is -90 degrees, read back as 270.
    EXPECT_NEAR(cap->transform()->localEulerAngles().z, 270, 0.01f) << "a quarter clockwise";
}

class ProgressTicker : public ::testing::Test {
protected:
    ProgressTicker() {
        Engine::Time::SetTimeScale(0);
        GameObject* object = scene.Root("Ring", {100, 100});
        fill = KitScene::Child("Fill", object)->AddComponent<Engine::Image>();
        text = KitScene::Child("Value", object)->AddComponent<Engine::TextComponent>();
        ring = object->AddComponent<RoundedProgressBar>();
        ring->_progressImage = fill;
        ring->_value = text;
        ticker = object->AddComponent<ProgressBarAnimation>();
        ticker->_target = ring;
        subscription = ticker->OnCurrentSeconds.Subscribe([this](int s) { ticks.push_back(s); });
    }
    KitScene scene;
    Engine::Image* fill = nullptr;
    Engine::TextComponent* text = nullptr;
    RoundedProgressBar* ring = nullptr;
    ProgressBarAnimation* ticker = nullptr;
    std::vector<int> ticks;
    // Last, so it is destroyed before the vector its callback fills.
    Base::Subscription subscription;
};

TEST_F(ProgressTicker, CountsOnceASecondToTheTotalWhileTheGameIsPaused) {
    // A total of 60 with 0 elapsed. While the ticker runs, the text shows whole seconds, not
    // percents.
    ticker->Play(60, 0);
    EXPECT_EQ(text->text(), "0");
    // The extra 0.05 s carries the clock safely past the thirtieth second, so the check does not
    // hang on a frame landing exactly on it.
    scene.Seconds(30.05f);
    EXPECT_EQ(text->text(), "30");
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.01f);
    scene.Seconds(30.05f);
    EXPECT_EQ(text->text(), "60");
    EXPECT_FALSE(ticker->IsPlaying());
    scene.Seconds(3);
    // Ticks run from 1 to 60: the starting 0 is written to the text but not raised, and the three
    // seconds after the end add nothing.
    EXPECT_EQ(ticks.size(), 60u);
    EXPECT_EQ(ticks.back(), 60);
    EXPECT_NEAR(fill->fillAmount(), 1, 1e-4);
}

TEST_F(ProgressTicker, ResumesAfterBeingDisabledAndIgnoresASmallerTotal) {
    ticker->Play(60, 0);
    scene.Seconds(10.05f);
    ticker->SetEnabled(false);
    scene.Seconds(5);
    EXPECT_EQ(text->text(), "10") << "nothing ticks while disabled";
    ticker->SetEnabled(true);
    // 10.05 s before the pause and 2.05 s after it make 12; the 5 s spent disabled do not count.
    scene.Seconds(2.05f);
    EXPECT_EQ(text->text(), "12");
    ticker->UpdateMaximumValue(30);
    EXPECT_EQ(ticker->TotalSeconds(), 60);
}

TEST_F(ProgressTicker, AFillStartedHalfwayIsFullAtTheLastTick) {
    // Starting at 30 of 60 puts the fill at 0.5 straight away; 15 s later it is 45 / 60 = 0.75.
    ticker->Play(60, 30);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-4);
    scene.Seconds(15.05f);
    EXPECT_NEAR(fill->fillAmount(), 0.75f, 0.01f);
    // 29.95 s in, the text still says 59 while the fill is almost full: the fill moves between
    // ticks, the text only on them.
    scene.Seconds(14.9f);
    EXPECT_EQ(text->text(), "59");
    EXPECT_GT(fill->fillAmount(), 0.99f);
    scene.Seconds(0.2f);
    EXPECT_EQ(text->text(), "60");
    EXPECT_NEAR(fill->fillAmount(), 1, 1e-4);
}

} // namespace
} // namespace Corvane::UiElements
