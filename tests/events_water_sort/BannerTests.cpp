// The water sort menu banner over a scripted event and a fake slot of the
// banner strip, on a headless phone or tablet, the clock driven.
#include "core/runtime/CTime.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/water_sort/ui/IWaterSortBannerEvent.h"
#include "events/water_sort/ui/WaterSortBannerParts.h"
#include "events/water_sort/ui/WaterSortBannerView.h"
#include "events/water_sort/ui/WaterSortEventBanner.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Tests {
namespace {

using Strings = std::vector<std::string>;
namespace CTime = Corvane::Core::CTime;
using Corvane::Core::DateTime;
using Corvane::Core::DateTimeKind;

// The one id the registered lookup answers to; any other gets a null event.
constexpr std::uint32_t Id = 7;

// Reads the driven clock, not the machine's, so the result is fixed only after a test or the
// fixture has set the time.
std::uint32_t NowUnix() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(CTime::Now());
}

// The event as the banner reads it; what the banner tells it is logged.
class ScriptedEvent final : public IWaterSortBannerEvent {
public:
    // The log is shared with `FakeHolder`, so one list shows the order of calls across the event
    // and the slot. It is held by reference and must outlive both.
    explicit ScriptedEvent(Strings& log) : _log(log) {}

    bool IsActive() const override { return Active; }
    bool IsFinished() const override { return Finished; }
    bool IsTerminated() const override { return Terminated; }
    std::uint32_t FinishDate() const override { return Finish; }
    std::string FormattedMoves() const override { return Moves; }
    bool WasBannerShown() const override { return Shown; }
    std::optional<WaterSortBannerSprites> BannerData() override {
        return WithData ? std::optional(Sprites) : std::nullopt;
    }
    Base::Event<>& StateChanged() override { return Changed; }
    Base::Event<>* MovesChanged() override { return &MovesMoved; }
    // This and the two null answers below mean the banner is run without theme colours, texts or
    // themes and has to get by on what its template holds.
    std::optional<Engine::Color> ThemeColor(std::string_view, bool) const override { return std::nullopt; }
    // The real shared timers, which is why a test can fire the banner's countdown end by calling
    // `CheckAll` on the same instance.
    Core::EventsTimerBehaviour* Timers() override { return &Core::EventsTimerBehaviour::Instance(); }
    Core::SubControllerLocalization* Texts() override { return nullptr; }
    std::weak_ptr<Core::SubControllerThemes> Themes() override { return {}; }
    void BannerConfigured(const std::string& bannerType) override {
        _log.push_back("configured " + bannerType);
    }
    void BannerFocusChanged(bool isFocus) override { _log.push_back(isFocus ? "focus" : "no focus"); }
    // Remembers the showing as well as logging it. `WasBannerShown` then returns true, which is
    // what makes the next banner of this event use the plain show animation.
    void BannerShown(const std::string& bannerType) override {
        _log.push_back("shown " + bannerType);
        Shown = true;
    }
    void BannerHidden() override { _log.push_back("hidden"); }
    void BannerClicked(const std::string& bannerType) override { _log.push_back("clicked " + bannerType); }

    bool Active = true;
    bool Finished = false;
    bool Terminated = false;
    std::uint32_t Finish = 0;
    std::string Moves = "12";
    bool Shown = false;
    bool WithData = true;
    WaterSortBannerSprites Sprites;
    Base::Event<> Changed;
    Base::Event<> MovesMoved;

private:
    Strings& _log;
};

// The strip's slot: a hide's end waits for the test.
class FakeHolder final : public IEventBannerHolder {
public:
    FakeHolder(Engine::RectTransform* content, Strings& log) : _content(content), _log(log) {}
    Engine::RectTransform* ContentParent() const override { return _content; }
    bool IsFocus() const override { return true; }
    Base::Event<bool>& OnFocusChanged() override { return _focus; }
    // Finishes at once, so a show runs through to its callbacks inside the `Show` call.
    void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) override {
        _log.push_back(isFirstShow ? "first show" : "show");
        if (onDone) {
            onDone();
        }
    }
    // Keeps the callback instead of running it, so a test can look at the state between the start
    // and the end of a hide.
    void DoAnimationHide(std::function<void()> onDone) override {
        _log.push_back("hide animation");
        PendingHide = std::move(onDone);
    }
    void DoDestroy() override { _log.push_back("destroy"); }

    std::function<void()> PendingHide;

private:
    Engine::RectTransform* _content;
    Strings& _log;
    Base::Event<bool> _focus;
};

class WsBanner : public ::testing::Test {
protected:
    // The default window is a phone's. `harness` is the first member and so is built before the
    // rest of the fixture and before anything here creates game objects.
    explicit WsBanner(const Engine::DeviceProfile& profile = Engine::DeviceProfile::ForWindow(375, 667, 160))
        : harness(profile) {
        // The clock must be set before `NowUnix` is used for the finish date below, otherwise the
        // two would not belong to the same time.
        CTime::SetUtcNow(DateTime(2024, 3, 1, 8, 0, 0, DateTimeKind::Utc));
        // The lookup reads `event` and `gone` when it is called, so a test can make the event
        // vanish by setting `gone` before the banner asks. It captures this fixture, so each test
        // registers its own.
        RegisterBannerView([this](std::uint32_t eventId) -> std::shared_ptr<IWaterSortBannerEvent> {
            return eventId == Id && !gone ? event : nullptr;
        });
        event->Finish = NowUnix() + 3 * 86400;
    }

    // Builds a slot, creates the template's variant for `device` inside it and configures the
    // banner, but doesn't show it. The banner gets the holder by reference, so `holder` has to
    // stay alive while that banner is in use. A second call replaces both `holder` and `banner`,
    // while `event` and `log` carry on.
    WaterSortEventBanner& Make(Engine::DeviceKind device = Engine::DeviceKind::Phone, float width = 335) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot");
        slot->rectTransform()->SetSizeDelta({width, 110});
        holder = std::make_unique<FakeHolder>(slot->rectTransform(), log);
        Engine::GameObject* made = Engine::Instantiate(BannerViewName, slot->transform(), {device, {}});
        banner = made->GetComponent<WaterSortEventBanner>();
        banner->Configure(*holder, Id);
        return *banner;
    }
    // Makes a new banner, shows it and runs one step, so checks see a banner that has been through
    // a frame. The log then already holds the configure and show entries; tests that compare later
    // calls clear it first.
    WaterSortEventBanner& Shown(Engine::DeviceKind device = Engine::DeviceKind::Phone) {
        Make(device).Show([this] { log.push_back("show done"); });
        harness.Step();
        return *banner;
    }
    // Demands both that the timer is visible, parents included, and that it is counting; a frozen
    // or hidden countdown reads as false.
    bool TimerShown() const {
        return banner->_timer.Get()->gameObject()->activeInHierarchy() && banner->_timer.Get()->IsRunning();
    }
    bool Interactable() const { return banner->_button.Get()->IsInteractable(); }
    // Looks at the group's own switch, not its parents', because the banner chooses its content by
    // turning these groups on and off.
    bool Active(const Engine::Handle<Engine::GameObject>& group) const { return group.Get()->activeSelf(); }
    std::string MovesText() const { return banner->_bannerCurrency.Get()->_text.Get()->text(); }

    Engine::HeadlessHarness harness;
    Strings log;
    // Declared after `log`, whose reference it takes; members are initialised in declaration
    // order.
    std::shared_ptr<ScriptedEvent> event = std::make_shared<ScriptedEvent>(log);
    std::unique_ptr<FakeHolder> holder;
    WaterSortEventBanner* banner = nullptr;
    bool gone = false;
};

TEST_F(WsBanner, TheEventsStateChoosesTheContentTheCountdownAndTheButton) {
    struct Case {
        const char* Name;
        bool Active;
        bool Finished;
        std::int64_t FinishFromNow;
        bool Completed;
        bool Countdown;
    };
    // The middle row separates the clock from the state: a minute past its finish time the event
    // loses the countdown, yet keeps the default content and a live button, because completion
    // follows `IsFinished` and not the date.
    const Case cases[] = {
        {"active", true, false, 3 * 86400, false, true},
        {"active past its finish time", true, false, -60, false, false},
        {"finished", false, true, 3 * 86400, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        event->Active = c.Active;
        event->Finished = c.Finished;
        // The offset is signed and 64 bits wide, so the sum is worked out as signed and -60 gives
        // a time one minute ago before the result is narrowed.
        event->Finish = static_cast<std::uint32_t>(NowUnix() + c.FinishFromNow);
        Shown();
        EXPECT_EQ(banner->State(),
                  c.Completed ? WaterSortEventBannerState::Completed : WaterSortEventBannerState::Default);
        EXPECT_EQ(Active(banner->_completedContent), c.Completed);
        EXPECT_EQ(Active(banner->_defaultContent), !c.Completed);
        EXPECT_EQ(Active(banner->_currencyContent), !c.Completed);
        EXPECT_EQ(TimerShown(), c.Countdown);
        // The button follows `IsActive` alone, not the countdown.
        EXPECT_EQ(Interactable(), c.Active);
    }
}

TEST_F(WsBanner, FinishingWhileShownSwitchesToCompletedStopsTheCountdownAndDeadensTheButton) {
    Shown();
    ASSERT_TRUE(TimerShown());
    event->Active = false;
    event->Finished = true;
    // Changing the fields tells the banner nothing; this signal does. No step follows, so the
    // switch must be complete when `Invoke` returns.
    event->Changed.Invoke();
    EXPECT_EQ(banner->State(), WaterSortEventBannerState::Completed);
    EXPECT_TRUE(Active(banner->_completedContent));
    EXPECT_FALSE(Active(banner->_defaultContent));
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(Interactable());
}

TEST_F(WsBanner, NewMovesRewriteTheCounterAndItsWidthAtOnce) {
    Shown();
    EXPECT_EQ(MovesText(), "12");
    // Set before the signal, because the signal carries no value and the banner has to ask the
    // event for the text again.
    event->Moves = "1.5K";
    event->MovesMoved.Invoke();
    const WaterSortEventBannerCurrencyConfigurator& moves = *banner->_bannerCurrency.Get();
    EXPECT_EQ(MovesText(), "1.5K");
    // Measured without a harness step in between, so the widths must be set by the signal's
    // handler and not by a later layout pass.
    const float text = moves._text.Get()->preferredWidth();
    // The chip is text, icon and three gaps of 4. The next test works the same sum with plain
    // numbers: 40 + 24 + 3 * 4 = 76.
    EXPECT_FLOAT_EQ(moves._root.Get()->rect().width,
                    text + 3 * 4 + moves._icon.Get()->rectTransform()->rect().width);
    EXPECT_FLOAT_EQ(moves._text.Get()->rectTransform()->rect().width, text);
}

TEST(WsBannerParts, TheMovesChipAndThePlayButtonAreAsWideAsTheirTexts) {
    EXPECT_FLOAT_EQ(WaterSortEventBannerCurrencyConfigurator::RootWidth(40, 24, 4), 76);
    struct Case {
        float Text;
        float Width;
    };
    // The button is the text plus 10 on either side, but at least 72. A text of 40 would need 60
    // and gets 72, 52 needs exactly 72, and 60 needs 80.
    for (const Case c : {Case{40, 72}, Case{52, 72}, Case{60, 80}}) {
        SCOPED_TRACE(c.Text);
        EXPECT_FLOAT_EQ(WaterSortEventBannerPlayButtonConfigurator::RootWidth(c.Text, 72, 10), c.Width);
    }
}

TEST(WsBannerParts, ANarrowTopRowShrinksTimerAndMovesTogether) {
    struct Case {
        float Width;
        float Scale;
    };
    // 100 + 76 + 4 = 180 wide wanted.
    for (const Case c : {Case{90, 0.5f}, Case{179, 179.0f / 180}, Case{180, 1}, Case{300, 1}}) {
        SCOPED_TRACE(c.Width);
        EXPECT_FLOAT_EQ(WaterSortEventBanner::FitScale(c.Width, 100, 76, 4), c.Scale);
    }
}

TEST_F(WsBanner, TheFitStepScalesBothGroupsAndRestoresThemWhenThereIsRoom) {
    Shown();
    Engine::RectTransform* top = banner->_topContentParentRect.Get();
    Engine::RectTransform* timer = banner->_timerParentRect.Get();
    Engine::RectTransform* moves = banner->_currencyParentRect.Get();
    // The same sum `FitScale` works with, taken from the real template. Half of it must therefore
    // give a scale of exactly 0.5, whatever the template's sizes are.
    const float needed = timer->rect().width + moves->rect().width + banner->_minSpace;
    top->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, needed / 2);
    // Nothing here calls the fit directly; the steps give the banner time to take in the new
    // width.
    harness.Step(3, 0.05f);
    EXPECT_FLOAT_EQ(timer->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(moves->localScale().y, 0.5f);
    // Twice the needed width must bring the scale back to 1 and no higher, so an earlier shrink
    // doesn't stick.
    top->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, needed * 2);
    harness.Step(3, 0.05f);
    EXPECT_FLOAT_EQ(timer->localScale().x, 1);
    EXPECT_FLOAT_EQ(moves->localScale().x, 1);
}

TEST_F(WsBanner, AtTheFinishTimeTheLogicalTimerHidesTheCountdownBeforeTheStateChanges) {
    // Ninety seconds after 8:00:00 is 8:01:30. The first check, at 8:01:00, has 30 seconds left,
    // and the second lands exactly on the finish time, which already counts as over.
    event->Finish = NowUnix() + 90;
    Shown();
    ASSERT_TRUE(TimerShown());
    CTime::SetUtcNow(DateTime(2024, 3, 1, 8, 1, 0, DateTimeKind::Utc));
    // Makes the timers look at the moved clock now, without waiting for a harness step.
    Core::EventsTimerBehaviour::Instance().CheckAll();
    EXPECT_TRUE(TimerShown()) << "half a minute before";
    CTime::SetUtcNow(DateTime(2024, 3, 1, 8, 1, 30, DateTimeKind::Utc));
    Core::EventsTimerBehaviour::Instance().CheckAll();
    EXPECT_FALSE(TimerShown());
    // The timer's own object is switched off, so the countdown isn't merely hidden by a parent.
    EXPECT_FALSE(banner->_timer.Get()->gameObject()->activeSelf());
    EXPECT_TRUE(Interactable()) << "still active";
}

TEST_F(WsBanner, OnlyTheFirstShowIsAnimatedAsFirst) {
    Shown();
    Shown();
    // The two banners are separate objects, so the memory of the first show lives in the event,
    // not in the banner. The order is part of the check: the caller's callback runs before the
    // event is told that the banner was shown.
    EXPECT_EQ(log, (Strings{"configured ws_banner", "focus", "first show", "show done", "shown ws_banner",
                            "configured ws_banner", "focus", "show", "show done", "shown ws_banner"}));
}

TEST_F(WsBanner, AHideAnimatesThenTellsTheEventUnlessTheEventIsTerminated) {
    for (const bool terminated : {false, true}) {
        SCOPED_TRACE(terminated ? "terminated" : "running");
        Shown();
        // Set after showing, so the banner came up normally and the event ended underneath it. The
        // flag is still false from the first round when the second round shows its banner.
        event->Terminated = terminated;
        log.clear();
        banner->Hide([this] { log.push_back("hide done"); });
        if (terminated) {
            // For a terminated event the callback comes at once, with no animation, and the event
            // hears nothing.
            EXPECT_EQ(log, (Strings{"hide done"}));
            continue;
        }
        EXPECT_EQ(log, (Strings{"hide animation"}));
        // Empties the stored callback before running it, so the end of the animation can't be
        // delivered twice. The event must hear of the hide before the caller does.
        std::exchange(holder->PendingHide, nullptr)();
        EXPECT_EQ(log, (Strings{"hide animation", "hidden", "hide done"}));
    }
}

TEST_F(WsBanner, NoEventOrNoBannerDataHidesAtOnceWithoutAnimationOrNotice) {
    for (const bool withEvent : {false, true}) {
        SCOPED_TRACE(withEvent ? "no banner data" : "no event");
        // Must be set before `Make`, which configures the banner. In the first round the event
        // can't be found; in the second it is there but has no pictures.
        gone = !withEvent;
        event->WithData = false;
        Make();
        // Drops what configuring logged, so the list below shows only what `Show` caused: the
        // callback, with no animation and no "shown" notice.
        log.clear();
        banner->Show([this] { log.push_back("done"); });
        EXPECT_EQ(log, (Strings{"done"}));
    }
}

TEST_F(WsBanner, TheSettingsPicturesReplaceOnlyTheTemplatesImagesTheyName) {
    Make();
    // Taken before `UpdateView`, so the checks at the end can tell a kept template picture from a
    // replaced one.
    const Engine::Sprite* templatePlant = banner->_plantImage.Get()->sprite();
    const Engine::Sprite* templateTimer = banner->_timerImage.Get()->sprite();
    // Just two pictures are named; the plant and the timer stay unset and must keep the
    // template's.
    event->Sprites.CircleImage = Engine::Sprite::Placeholder();
    event->Sprites.CurrencyIcon = Engine::Sprite::Placeholder();
    banner->UpdateView();
    // One circle picture serves these four images, so naming it once must change them together.
    for (const auto* circled : {&banner->_backgroundImage, &banner->_playButtonImage,
                                &banner->_timerContentImage, &banner->_currencyCountContentImage}) {
        EXPECT_EQ(circled->Get()->sprite(), Engine::Sprite::Placeholder().get());
    }
    EXPECT_EQ(banner->_currencyImage.Get()->sprite(), Engine::Sprite::Placeholder().get());
    EXPECT_EQ(banner->_plantImage.Get()->sprite(), templatePlant)
        << "settings without a plant keep the template's";
    EXPECT_EQ(banner->_timerImage.Get()->sprite(), templateTimer);
}

TEST_F(WsBanner, ATapOpensTheEventOnlyWhileSubscribedAndActive) {
    Shown();
    log.clear();
    // Fires the click event directly, so a refusal has to come from the banner and not from the
    // button's own input handling.
    banner->_button.Get()->onClick().Invoke();
    EXPECT_EQ(log, Strings{}) << "not subscribed yet";
    banner->Subscribe();
    banner->_button.Get()->onClick().Invoke();
    EXPECT_EQ(log, Strings{"clicked ws_banner"});
    // No state change is signalled, so the banner hasn't been told. The handler has to ask the
    // event at the moment of the tap.
    event->Active = false;
    banner->_button.Get()->onClick().Invoke();
    EXPECT_EQ(log, Strings{"clicked ws_banner"}) << "an event no longer active";
}

class WsTabletBanner : public WsBanner {
protected:
    WsTabletBanner() : WsBanner(Engine::DeviceProfile::ForWindow(1024, 768, 160)) {}
};

TEST_F(WsTabletBanner, TheTabletVariantHasTheSameParts) {
    // The tablet window alone isn't enough: `Make` hands the device kind to the template, and it
    // defaults to phone.
    Shown(Engine::DeviceKind::Tablet);
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(MovesText(), "12");
    EXPECT_TRUE(Interactable());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort::Tests
