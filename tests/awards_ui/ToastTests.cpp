// When the awards toast shows, what it says and when it goes, over a toast
// component that records its calls and the sample services.
#include "ListsFixture.h"
#include "awards/ui/toast/AwardsToastController.h"
#include "engine/Time.h"
#include "ui/elements/ToastController.h"

namespace Corvane::Awards::UI::Testing {
namespace {

// Stands in for the real toast and counts calls without animating. The callbacks passed to
// PlayShow and PlayHide are dropped, so the controller is never told that an animation has ended.
// The counts run on over several showings of one fixture.
class RecordingToast final : public UiElements::ToastController {
public:
    static void DescribeCopy(Engine::CopyDescription<RecordingToast>& d) {
        d.Base<UiElements::ToastController>();
    }
    // The settings last handed over; tests read the texts from here and call OnClickEvent to act
    // as a tap.
    UiElements::ToastControllerSettings Last;
    int Shows = 0;
    int Hides = 0;
    bool LastHideAnimated = false;

    void OnInit(UiElements::ToastControllerSettings settings) override { Last = std::move(settings); }
    void OnSubscribe() override {}
    void OnUnsubscribe() override {}
    void PlayShow(std::function<void()>, bool) override { ++Shows; }
    void PlayHide(std::function<void()>, bool animated) override {
        ++Hides;
        LastHideAnimated = animated;
    }
    void OnUnload() override {}
};

struct Toast : ListsFixture {
    // Must stay above Controller: members are built in this order, and Controller takes the
    // pointer.
    RecordingToast* Component =
        Engine::GameObject::Create("Toast", Canvas->transform())->AddComponent<RecordingToast>();
    AwardsToastController Controller{Services, Component};

    // The screen shows with `tab` visible, then subscribes unless told not to.
    void ShowScreen(AwardType tab, bool subscribe = true) {
        // The visible tab is added before subscribing, so a failure that is already waiting can be
        // matched to it at once.
        Controller.OnShowScreen();
        Controller.AddAwardType(tab);
        if (subscribe) {
            Controller.Subscribe();
        }
    }
    // Raises the services' event directly, so the controller hears of it only through its own
    // subscription.
    void Fail(AwardType type, std::uint32_t id = 1) { Services.AwardLoadFail().Invoke(type, id); }
};

// The first Event failure finds just Challenge visible and is ignored; the same failure after
// AddAwardType brings the toast. Later failures in this showing add nothing, whatever their tab or
// id.
TEST(AwardsToast, OnlyAFailureOfAVisibleTabBringsItAndOnlyOnceAShowing) {
    Toast f;
    f.ShowScreen(AwardType::Challenge);
    f.Fail(AwardType::Event);
    EXPECT_EQ(f.Component->Shows, 0) << "the Events tab is not visible";
    // A swipe towards Events makes it visible too.
    f.Controller.AddAwardType(AwardType::Event);
    f.Fail(AwardType::Event);
    EXPECT_EQ(f.Component->Shows, 1);
    f.Fail(AwardType::Event, 2);
    f.Fail(AwardType::Challenge, 3);
    EXPECT_EQ(f.Component->Shows, 1) << "two failures, one toast";
    EXPECT_EQ(f.Services.Toasts.size(), 1u);

    // The next showing listens again.
    f.Controller.OnHideScreen(false);
    // Ends the old subscription before ShowScreen makes a new one; the count of 2 below is the
    // earlier toast plus one.
    f.Controller.Unsubscribe();
    f.ShowScreen(AwardType::Event);
    f.Fail(AwardType::Event);
    EXPECT_EQ(f.Component->Shows, 2);
}

// No failure is raised after Subscribe, so Subscribe itself has to bring the toast for the one
// that came before it.
TEST(AwardsToast, AFailureBeforeTheSubscriptionShowsAtIt) {
    Toast f;
    f.ShowScreen(AwardType::Event, false);
    f.Fail(AwardType::Event);
    EXPECT_EQ(f.Component->Shows, 0);
    f.Controller.Subscribe();
    EXPECT_EQ(f.Component->Shows, 1);
}

TEST(AwardsToast, ItSaysWhatTheNetworkIsAndSendsItsType) {
    for (const bool reachable : {false, true}) {
        SCOPED_TRACE(reachable);
        // A new fixture for each pass, so the single toast counted below belongs to this network
        // state.
        Toast f;
        f.Services.NetworkReachable = reachable;
        f.ShowScreen(AwardType::Event);
        f.Fail(AwardType::Event);
        EXPECT_EQ(f.Component->Last.TitleText, reachable ? "Weak connection" : "You're offline");
        ASSERT_EQ(f.Services.Toasts.size(), 1u);
        EXPECT_EQ(f.Services.Toasts[0],
                  reachable ? Analytics::ToastType::error : Analytics::ToastType::offline);
        EXPECT_EQ(f.Component->Last.BackgroundColor, f.Services.Palette().Get(PaletteKey::awards_toast_bg));
    }
}

TEST(AwardsToast, ItHidesAfterFiveRealSecondsEvenAtTimeScaleZeroOrOnATap) {
    Toast f;
    Engine::Time::SetTimeScale(0);
    f.ShowScreen(AwardType::Event);
    f.Fail(AwardType::Event);
    // At 60 steps a second this is 294 steps, or 4.9 seconds; the 12 more below make 306, or 5.1
    // seconds. The hide must fall between them, with six steps to spare on either side.
    f.Harness.Step(60 * 5 - 6);
    EXPECT_EQ(f.Component->Hides, 0);
    f.Harness.Step(12);
    EXPECT_EQ(f.Component->Hides, 1);
    EXPECT_TRUE(f.Component->LastHideAnimated);
    // The time scale is global, so it is put back for the tests that follow. The checks above are
    // EXPECTs, which let the test reach this line even when they fail.
    Engine::Time::SetTimeScale(1);

    // Another showing: a tap hides it at once, with the click.
    f.Controller.Unsubscribe();
    f.ShowScreen(AwardType::Event);
    f.Fail(AwardType::Event);
    f.Component->Last.OnClickEvent();
    EXPECT_EQ(f.Component->Hides, 2);
    EXPECT_EQ(f.Services.Clicks, 1);
    EXPECT_FALSE(f.Controller.IsTimerRunning());
}

TEST(AwardsToast, ClosingTheScreenSlidesItAwayAndTheTimerNeverFires) {
    Toast f;
    f.ShowScreen(AwardType::Event);
    f.Fail(AwardType::Event);
    f.Controller.OnHideScreen(true);
    EXPECT_EQ(f.Component->Hides, 1);
    EXPECT_TRUE(f.Component->LastHideAnimated);
    // Six seconds, well past the point where a timer left running would have hidden the toast
    // again.
    f.Harness.Step(60 * 6);
    EXPECT_EQ(f.Component->Hides, 1) << "no second hide from the timer";
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
