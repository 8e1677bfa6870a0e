// The menu banner of the board race over a scripted event and a fake slot
// of the banner strip, on a headless phone or tablet, the clock driven.
#include "core/runtime/CTime.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/snakes_and_ladders/ui/ISnakesAndLaddersBannerEvent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerDicesCounter.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerPlace.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerTemplate.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventBanner.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Strings = std::vector<std::string>;
namespace CTime = Corvane::Core::CTime;
using Corvane::Core::DateTime;
using Corvane::Core::DateTimeKind;
using Corvane::Core::TimeSpan;

constexpr std::uint32_t Id = 7;

// Reads the clock the tests set, so offsets added to it are exact and do not depend on the real
// time of the run.
std::uint32_t NowUnix() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(CTime::Now());
}

// The event as the banner reads it; what the banner tells it is logged.
class ScriptedEvent final : public ISnakesAndLaddersBannerEvent {
public:
    // The log belongs to the fixture and is shared with the slot, so the order of calls to the
    // event and to the slot can be checked in one list.
    explicit ScriptedEvent(Strings& log) : _log(log) {}

    bool IsActive() const override { return Active; }
    bool IsFinished() const override { return Finished; }
    std::uint32_t FinishDate() const override { return Finish; }
    std::uint32_t Dices() const override { return DiceCount; }
    std::uint32_t LeaderboardPosition() const override { return Place; }
    // Null stands for an event without any palette. Otherwise the pointer leads into Colors and
    // holds until that is reset.
    const SnakesAndLaddersEventPlacePaletteScriptable* Palette() const override {
        return Colors ? &*Colors : nullptr;
    }
    bool WasBannerShown() const override { return Shown; }
    Base::Event<>& StateChanged() override { return Changed; }
    Base::Event<std::uint32_t>* PositionChanged() override { return &PlaceChanged; }
    // The shared timer instance, which the tests prompt by hand with CheckAll after moving the
    // clock.
    Core::EventsTimerBehaviour* Timers() override { return &Core::EventsTimerBehaviour::Instance(); }
    // The banner runs here with no texts and an expired theme pointer, so it has to manage without
    // either.
    Core::SubControllerLocalization* Texts() override { return nullptr; }
    std::weak_ptr<Core::SubControllerThemes> Themes() override { return {}; }
    void BannerConfigured(const std::string& bannerType) override {
        _log.push_back("configured " + bannerType);
    }
    void BannerFocusChanged(bool isFocus) override { _log.push_back(isFocus ? "focus" : "no focus"); }
    void BannerShown(const std::string& bannerType) override {
        _log.push_back("shown " + bannerType);
        // Remembering the show is what makes WasBannerShown answer true next time, and so turns
        // the next request from a first show into an ordinary one.
        Shown = true;
    }
    void BannerHidden() override { _log.push_back("hidden"); }
    bool IsPastTermination() override { return PastTermination; }
    void BannerClicked(const std::string& bannerType) override { _log.push_back("clicked " + bannerType); }

    bool Active = true;
    bool Finished = false;
    std::uint32_t Finish = 0;
    std::uint32_t DiceCount = 12;
    std::uint32_t Place = 2;
    std::optional<SnakesAndLaddersEventPlacePaletteScriptable> Colors;
    bool Shown = false;
    bool PastTermination = false;
    Base::Event<> Changed;
    Base::Event<std::uint32_t> PlaceChanged;

private:
    Strings& _log;
};

// The strip's slot: the animations' ends wait for the test.
class FakeHolder final : public IEventBannerHolder {
public:
    FakeHolder(Engine::RectTransform* content, Strings& log) : _content(content), _log(log) {}
    Engine::RectTransform* ContentParent() const override { return _content; }
    bool IsFocus() const override { return true; }
    Base::Event<bool>& OnFocusChanged() override { return _focus; }
    // The end is reported inside the call, so a show is complete as soon as Show returns. The
    // callback may be empty.
    void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) override {
        _log.push_back(isFirstShow ? "first show" : "show");
        if (onDone) {
            onDone();
        }
    }
    // Keeps the callback instead of running it, so a test can look at the banner while the hide
    // animation is still under way and end it when it chooses.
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

// One colour fills all three remaining entries, so a test can compare both the text and the inner
// background with a single value.
SnakesAndLaddersEventPlacePaletteItem Colored(Engine::Color text) {
    return {Engine::Color::black(), text, text, text};
}

const Engine::Color Gold = Engine::Color::FromBytes(0xFF, 0xD7, 0x00);
const Engine::Color Silver = Engine::Color::FromBytes(0xC0, 0xC0, 0xC0);
const Engine::Color Plain = Engine::Color::white();

class SnlBanner : public ::testing::Test {
protected:
    explicit SnlBanner(const Engine::DeviceProfile& profile = Engine::DeviceProfile::ForWindow(375, 667, 160))
        : harness(profile) {
        // The clock is set before anything is derived from it; the finish date below is counted
        // from this moment.
        Corvane::Core::CTime::SetUtcNow(DateTime(2024, 3, 1, 8, 0, 0, DateTimeKind::Utc));
        // The lookup answers for one id and stops answering once `gone` is set, which is how a
        // test makes the event vanish.
        RegisterBanner([this](std::uint32_t eventId) -> std::shared_ptr<ISnakesAndLaddersBannerEvent> {
            return eventId == Id && !gone ? event : nullptr;
        });
        // Three days ahead, 3 * 86400 = 259200 seconds, so the event is well before its end unless
        // a test moves the date.
        event->Finish = NowUnix() + 3 * 86400;
        SnakesAndLaddersEventPlacePaletteScriptable palette;
        palette._default = Colored(Plain);
        // Places 1 and 2 have colours of their own; any other place falls to the white default.
        palette._variants = {{Colored(Gold), 1}, {Colored(Silver), 2}};
        event->Colors = palette;
    }

    // Each call makes a new slot, holder and banner and points the fixture at them, while the
    // event and the log carry on from the last one. The holder must exist before Configure, which
    // is given a reference to it.
    SnakesAndLaddersEventBanner& Make(Engine::DeviceKind device = Engine::DeviceKind::Phone) {
        Engine::GameObject* slot = Engine::GameObject::Create("Slot");
        slot->rectTransform()->SetSizeDelta({335, 110});
        holder = std::make_unique<FakeHolder>(slot->rectTransform(), log);
        Engine::GameObject* made = Engine::Instantiate(BannerTemplateName, slot->transform(), {device, {}});
        banner = made->GetComponent<SnakesAndLaddersEventBanner>();
        banner->Configure(*holder, Id);
        return *banner;
    }
    // Configures, shows and then runs one frame, so the checks see the banner after the engine has
    // updated.
    SnakesAndLaddersEventBanner& Shown(Engine::DeviceKind device = Engine::DeviceKind::Phone) {
        Make(device).Show([this] { log.push_back("show done"); });
        harness.Step();
        return *banner;
    }
    // Both conditions count: a countdown still visible but stopped is not taken as shown.
    bool TimerShown() const {
        return banner->_timer.Get()->gameObject()->activeSelf() && banner->_timer.Get()->IsRunning();
    }
    bool DiceShown() const { return banner->_dices.Get()->gameObject()->activeSelf(); }
    bool PlaceShown() const { return banner->_place.Get()->gameObject()->activeSelf(); }
    std::string PlaceText() const { return banner->_place.Get()->_text.Get()->text(); }
    std::string DiceText() const { return banner->_dices.Get()->_text.Text.Get()->text(); }
    bool Interactable() const { return banner->_button.Get()->IsInteractable(); }

    // Declared first, so the engine is set up before the other members and torn down after them.
    Engine::HeadlessHarness harness;
    Strings log;
    std::shared_ptr<ScriptedEvent> event = std::make_shared<ScriptedEvent>(log);
    std::unique_ptr<FakeHolder> holder;
    // Null until Make has run. The object is created in the engine's scene and is not owned by the
    // fixture.
    SnakesAndLaddersEventBanner* banner = nullptr;
    bool gone = false;
};

TEST_F(SnlBanner, ItShowsTheCountdownDiceAndPlaceOnlyWhileTheEventRunsBeforeItsFinishDate) {
    struct Case {
        const char* Name;
        bool Active;
        bool Finished;
        // Signed and 64 bits wide, so that adding -60 to the unsigned current time gives a moment
        // one minute ago instead of wrapping.
        std::int64_t FinishFromNow;
        bool Parts;
    };
    // The last row separates two rules: the countdown and dice need an active event before its
    // finish date, while the button needs no such date and stays usable. The place is shown in all
    // three rows.
    const Case cases[] = {
        {"active", true, false, 3 * 86400, true},
        {"finished", false, true, 3 * 86400, false},
        {"active past its finish date", true, false, -60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        event->Active = c.Active;
        event->Finished = c.Finished;
        event->Finish = static_cast<std::uint32_t>(NowUnix() + c.FinishFromNow);
        Shown();
        EXPECT_EQ(TimerShown(), c.Parts);
        EXPECT_EQ(banner->IsTimerHidden(), !c.Parts);
        EXPECT_EQ(DiceShown(), c.Parts);
        EXPECT_EQ(Interactable(), c.Active);
        EXPECT_TRUE(PlaceShown());
        EXPECT_EQ(PlaceText(), "2");
        if (c.Parts) {
            EXPECT_EQ(DiceText(), "12");
            EXPECT_FALSE(banner->_timer.Get()->_text.Text.Get()->text().empty());
        }
    }
}

TEST_F(SnlBanner, TheFirstShowAsksForTheFirstShowAnimationAndReportsTheShow) {
    Shown();
    Shown();
    // The second banner asks for the plain show because the first one's report marked the event as
    // shown. In both runs the caller's callback comes before that report.
    EXPECT_EQ(log, (Strings{"configured snl_banner", "focus", "first show", "show done", "shown snl_banner",
                            "configured snl_banner", "focus", "show", "show done", "shown snl_banner"}));
}

TEST_F(SnlBanner, AtTheFinishDateTheCountdownAndTheDiceGoWhileTheCardStays) {
    // Ninety seconds from 8:00:00 is 8:01:30. The first check at 8:01:00 still has 30 seconds
    // left, and the second falls exactly on the finish date, which already counts as over.
    event->Finish = NowUnix() + 90;
    Shown();
    ASSERT_TRUE(TimerShown());
    CTime::SetUtcNow(DateTime(2024, 3, 1, 8, 1, 0, DateTimeKind::Utc));
    // Moving the clock does not by itself run the timers; they look at the new time in this call.
    Core::EventsTimerBehaviour::Instance().CheckAll();
    EXPECT_TRUE(TimerShown()) << "a minute before";
    CTime::SetUtcNow(DateTime(2024, 3, 1, 8, 1, 30, DateTimeKind::Utc));
    Core::EventsTimerBehaviour::Instance().CheckAll();
    EXPECT_FALSE(TimerShown());
    EXPECT_FALSE(DiceShown());
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_TRUE(Interactable());
}

TEST_F(SnlBanner, AHideEndsAtOncePastTheTerminationTimeAndAfterTheAnimationOtherwise) {
    for (const bool past : {true, false}) {
        SCOPED_TRACE(past ? "past the termination time" : "before it");
        event->PastTermination = past;
        Shown();
        // Drops the entries of the show, so the lists below hold the hide alone.
        log.clear();
        banner->Hide([this] { log.push_back("hide done"); });
        // The countdown stops as soon as the hide begins, on both paths and before any animation
        // has ended.
        EXPECT_FALSE(banner->_timer.Get()->IsRunning());
        if (past) {
            EXPECT_EQ(log, (Strings{"hidden", "hide done"}));
            continue;
        }
        EXPECT_EQ(log, (Strings{"hidden", "hide animation"}));
        // Takes the callback out of the holder before running it, so the same end cannot be
        // reported twice.
        std::exchange(holder->PendingHide, nullptr)();
        EXPECT_EQ(log, (Strings{"hidden", "hide animation", "hide done"}));
        EXPECT_FALSE(banner->_timer.Get()->gameObject()->activeSelf());
    }
}

TEST_F(SnlBanner, ThePlaceBadgeTakesThePlacesColoursOrTheDefaultAndHidesWithNeither) {
    struct Case {
        const char* Name;
        std::uint32_t Place;
        bool WithDefault;
        bool Shown;
        Engine::Color Text;
    };
    const Case cases[] = {
        {"listed", 1, true, true, Gold},
        {"listed second", 2, true, true, Silver},
        {"unlisted: the default", 5, true, true, Plain},
        {"unlisted without a default", 5, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The event is shared by all rows, so the default stays away once removed; that is why
        // this row comes last.
        if (!c.WithDefault) {
            event->Colors->_default.reset();
        }
        // The badge starts at place 1 and learns of the new place through the signal. The event's
        // own Place stays 1, so a text of "5" can only come from the signal's argument.
        event->Place = 1;
        Shown();
        event->PlaceChanged.Invoke(c.Place);
        EXPECT_EQ(PlaceShown(), c.Shown);
        if (c.Shown) {
            EXPECT_EQ(PlaceText(), std::to_string(c.Place));
            EXPECT_EQ(banner->_place.Get()->_text.Get()->color(), c.Text);
            EXPECT_EQ(banner->_place.Get()->_bgInnerBase.Get()->color(), c.Text);
        }
    }
    // With no palette at all even place 1 has no colours, and the badge stays hidden.
    event->Colors.reset();
    Shown();
    EXPECT_FALSE(PlaceShown()) << "no palette at all";
}

TEST_F(SnlBanner, TheDiceChipIsAsWideAsItsTextPlus25) {
    // Zero is among the values because the chip must then show "0" and still be sized to its text.
    for (const std::uint32_t dice : {0u, 7u, 1234u}) {
        SCOPED_TRACE(dice);
        event->DiceCount = dice;
        Shown();
        SnakesAndLaddersBannerDicesCounter& counter = *banner->_dices.Get();
        EXPECT_EQ(DiceText(), std::to_string(dice));
        EXPECT_FLOAT_EQ(counter._content.Get()->rect().width,
                        counter._text.Text.Get()->preferredWidth() + 25);
    }
}

TEST_F(SnlBanner, ATapOpensTheEventOnlyWhileSubscribedAndAFinishedEventDeadensTheButton) {
    Shown();
    log.clear();
    banner->_button.Get()->onClick().Invoke();
    EXPECT_EQ(log, Strings{}) << "not subscribed yet";
    // Before this call a press is not passed on to the event; afterwards it is logged once.
    banner->Subscribe();
    banner->_button.Get()->onClick().Invoke();
    EXPECT_EQ(log, Strings{"clicked snl_banner"});
    // Active is left true, so it is Finished alone that deadens the button, once the change has
    // been signalled.
    event->Finished = true;
    event->Changed.Invoke();
    EXPECT_FALSE(Interactable());
    banner->Unsubscribe();
    // The event vanishes between the two subscriptions, so the second one finds nothing to open
    // and the log keeps its single click.
    gone = true;
    banner->Subscribe();
    banner->_button.Get()->onClick().Invoke();
    EXPECT_EQ(log, Strings{"clicked snl_banner"}) << "an event gone opens nothing";
}

class SnlTabletBanner : public SnlBanner {
protected:
    SnlTabletBanner() : SnlBanner(Engine::DeviceProfile::ForWindow(1024, 768, 160)) {}
};

TEST_F(SnlTabletBanner, TheTabletVariantHasTheSameParts) {
    // The window's profile does not choose the template variant in this fixture; the device kind
    // has to be passed as well, since it defaults to the phone.
    Shown(Engine::DeviceKind::Tablet);
    EXPECT_TRUE(TimerShown());
    EXPECT_EQ(DiceText(), "12");
    EXPECT_EQ(PlaceText(), "2");
    EXPECT_GT(banner->_localizedTitle.Get()->GetComponent<Engine::TextComponent>()->fontSize(), 20);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
