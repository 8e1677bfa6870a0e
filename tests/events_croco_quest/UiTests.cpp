// The module's views and UI: its banner template and banner area, the scene
// settings an event's Resources package names, the way into the event
// screen and the croco links.
#include "FakeFrameworkUi.h"
#include "RaceFixtures.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/ui/CrocoQuestBannerTemplate.h"
#include "events/croco_quest/ui/CrocoQuestEventBanner.h"
#include "events/croco_quest/ui/CrocoQuestFeatureDeeplink.h"
#include "events/croco_quest/ui/CrocoQuestSceneSettings.h"
#include "events/croco_quest/ui/SubControllerBanner.h"
#include "events/croco_quest/ui/SubControllerUi.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "fakes/FakeSupportDesk.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/UiSceneSettingsBase.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// The braces pick the iterator-range constructor, since a character iterator cannot become a byte.
// The result has one byte per character and no terminating zero, so "{" gives a single byte.
std::vector<std::uint8_t> BytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// A window an event's scene settings can name.
class SampleWindow final : public VaneUI::AbstractWindowViewController {
public:
    // The same text as the name the settings test registers the template under, so a window built
    // from that template can be recognised by its id.
    std::string ScreenId() const override { return "croco_sample"; }
};

// Templates are made under a running engine.
class CrocoQuestViews : public testing::Test {
protected:
    // As a fixture member the engine is built before each test body runs and torn down after it,
    // so no test here shares an engine with another.
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
};

// The first lookup must find nothing. It shows that RegisterBanner does the registering, and a
// registration left over from an earlier test in the same process would fail here.
TEST_F(CrocoQuestViews, TheTemplateIsRegisteredUnderThePackagesNameWithTheEventsTexts) {
    EXPECT_EQ(Engine::TemplateRegistry::Find(BannerTemplateName), nullptr);
    RegisterBanner();
    ASSERT_NE(Engine::TemplateRegistry::Find(BannerTemplateName), nullptr);
    // The parts are read from the template's prototype, so this test needs no slot, holder or
    // event.
    Engine::GameObject* prototype =
        Engine::TemplateReference::ByName(BannerTemplateName).Prototype(Engine::TemplateTarget{});
    ASSERT_NE(prototype, nullptr);
    auto* banner = prototype->GetComponent<CrocoQuestEventBanner>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->BannerType(), "croco_banner");
    // Fatal on purpose, because the next line reads through the title pointer.
    ASSERT_TRUE(banner->_localizedTitle && banner->_button && banner->_timer);
    EXPECT_EQ(banner->_localizedTitle->_key, "um_croco_banner_title");
}

TEST_F(CrocoQuestViews, AnAssetGivesSettingsOnlyForTheRegisteredWindowsItNames) {
    // The window is found through this registered name, so it has to match the text in the asset
    // of the last row. The factory adds the component to the object it returns, which is what
    // makes it a window.
    Engine::TemplateRegistry::Register<SampleWindow>("croco_sample", [](Engine::Transform* parent) {
        auto* object = Engine::GameObject::Create("croco_sample", parent);
        object->AddComponent<SampleWindow>();
        return object;
    });
    struct Case {
        const char* Name;
        const char* Asset;
        bool HasSettings;
    };
    // The first five rows must give null and not throw, including broken JSON and a list that
    // holds a number and an empty string. The last row mixes a registered name with an
    // unregistered one, so one bad entry must not spoil the whole asset.
    const Case cases[] = {
        {"not JSON", "{", false},
        {"not an object", "[\"croco_sample\"]", false},
        {"no window list", R"({"name": "scene_settings"})", false},
        {"a list of another kind", R"({"Windows": "croco_sample"})", false},
        {"only unregistered names", R"({"Windows": ["croco_nowhere", 7, ""]})", false},
        {"a registered name among others", R"({"Windows": ["croco_nowhere", "croco_sample"]})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto settings = CrocoQuestSceneSettings::Build(7001, BytesOf(c.Asset));
        EXPECT_EQ(settings != nullptr, c.HasSettings);
        if (settings) {
            // The phone and the tablet list must both hold exactly one window: "croco_nowhere" is
            // dropped and leaves no empty entry behind. The size check is fatal because the line
            // after it reads element 0.
            for (const bool isTablet : {false, true}) {
                const auto windows = settings->GetAllVc(isTablet);
                ASSERT_EQ(windows.size(), 1U);
                EXPECT_EQ(windows[0]->ScreenId(), "croco_sample");
            }
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using Testing::Lines;

// The module's UI over the race fixture, with the framework's UI on windows
// that note which event is made current and open nothing.
class CrocoQuestModuleUi : public Testing::CrocoRace {
protected:
    // The order matters. The framework's UI is set up and published through frameworkUi first,
    // then Start makes the controller, and only then is there a controller and a processor for ui
    // and banner to bind to.
    CrocoQuestModuleUi() {
        framework.Ui().Initialize(nullptr, nullptr, noScene, desk, &uiWindows);
        frameworkUi = &framework.Ui();
        Start();
        ui.Bind(*controller);
        banner.Bind(controller->Processor());
        // Setting up may already have written to the log. The tests compare it as a whole, so it
        // has to start empty.
        uiWindows.Log.clear();
    }
    bool Link(const std::string& link) { return deeplink.TryOpenByDeeplink(Core::EventDeeplink(link)); }

    Core::EventsController framework;
    Testing::RecordingUiWindows uiWindows;
    Testing::NoScreens noScene;
    Fakes::FakeSupportDesk desk;
    SubControllerUi ui;
    SubControllerBanner banner;
    // Built from ui, so ui has to stay declared above it: members are constructed in the order of
    // their declaration.
    CrocoQuestFeatureDeeplink deeplink{ui};
};

// There is no scene here, so an open that is refused and one that is tried both return false. The
// window log tells them apart: a tried event leaves a "current" line with its type and id, a
// refused one leaves nothing.
TEST_F(CrocoQuestModuleUi, TheScreenIsTriedOnlyForAnEventThatMayShowIt) {
    ASSERT_NE(Event(), nullptr);
    ASSERT_TRUE(Event()->IsActive());
    EXPECT_EQ(ui.GetEventTitle(9), std::nullopt) << "unknown event";
    EXPECT_FALSE(ui.OpenEventScreen(9, "g_event_banner_active"));
    EXPECT_FALSE(ui.TryOpenEventScreenFromBanner(*Event())) << "no scene with windows";
    // The log has not been cleared since the constructor, so this single line also proves that the
    // calls for event 9 made nothing current.
    EXPECT_EQ(uiWindows.Log, Lines{"current 106 7001"}) << "an active event is made current and tried";

    uiWindows.Log.clear();
    // This has to come before the time runs out, because an event whose banner was seen is still
    // there afterwards and can be asked to open.
    Event()->OnBannerShown();
    // 604,801 seconds, one second past seven days, which is enough for the finish reason to become
    // Timeout.
    Run(7 * 86'400 + 1);
    ASSERT_NE(Event(), nullptr) << "seen, so kept for its finish popup";
    ASSERT_EQ(Event()->MetaData().FinishReasonEnum(), CrocoQuestFinishReason::Timeout);
    EXPECT_FALSE(ui.TryOpenEventScreenFromBanner(*Event()));
    EXPECT_FALSE(Link("game://croco?eventid=7001"));
    EXPECT_TRUE(uiWindows.Log.empty()) << "an event finished by time opens nothing";
}

// Tried holds the window log a link leaves, Ids the id values of the lo_deeplink reports. In Ids
// an empty list means no report at all, while a list with one empty string means one report
// without an id.
TEST_F(CrocoQuestModuleUi, ACrocoLinkTriesTheNamedOrFirstOpenableEventAndIsReported) {
    struct Case {
        const char* Name;
        const char* Link;
        bool Paused;
        Lines Tried;
        Lines Ids;
    };
    // An id that is a number but unknown tries nothing, while "abc" counts as no id and falls back
    // to the first event that can open. The report carries croco_7001 only when the link named
    // that event and it could be tried; the fallback rows report an empty id although 7001 was
    // tried.
    const Case cases[] = {
        {"another target", "game://crocodile?eventid=7001", false, {}, {}},
        {"the named event", "game://croco?eventid=7001", false, {"current 106 7001"}, {"croco_7001"}},
        {"an unknown id", "game://croco?eventid=9", false, {}, {""}},
        {"an id that is no number", "game://croco?eventid=abc", false, {"current 106 7001"}, {""}},
        {"no parameters", "game://croco", false, {"current 106 7001"}, {""}},
        {"the named event in its retry", "game://croco?eventid=7001", true, {}, {""}},
        {"no parameters and the only event in its retry", "game://croco", true, {}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The rows share one fixture, so reports and window lines of the row before have to go
        // first.
        analytics->Clear();
        uiWindows.Log.clear();
        // A lost race puts the event into its retry, during which links must pass it by.
        if (c.Paused) {
            Lose();
            ASSERT_TRUE(Event()->IsEventPaused());
        }
        EXPECT_FALSE(Link(c.Link)) << "nothing opens without a scene";
        EXPECT_EQ(uiWindows.Log, c.Tried);
        EXPECT_EQ(Sent("lo_deeplink", "id"), c.Ids);
        // Nothing could open, so a report that was sent has to say 0. For the row with another
        // target there is no report and the loop does not run.
        for (const auto& result : Sent("lo_deeplink", "result")) {
            EXPECT_EQ(result, "0");
        }
        // Runs past the one-minute retry so the next row starts with an active event. Without it
        // the second paused row would have no running event to lose.
        if (c.Paused) {
            Run(61);
        }
    }
}

TEST_F(CrocoQuestModuleUi, ALinkWithoutAnIdSkipsAnEventInItsRetryForTheNext) {
    Start({Testing::Race3Config(7001), Testing::Race3Config(7002)});
    // The second Start replaces the one event with two, so ui is bound again to look them up in
    // the controller that holds both.
    ui.Bind(*controller);
    // Starting the retry timer by hand pauses 7001 alone, with no race played. The two checks
    // below make sure that 7002 stays open to the link.
    Event(7001)->NextTryTimer().Start();
    ASSERT_TRUE(Event(7001)->IsEventPaused());
    ASSERT_FALSE(Event(7002)->IsEventPaused());
    uiWindows.Log.clear();
    analytics->Clear();
    EXPECT_FALSE(Link("game://croco")) << "nothing opens without a scene";
    EXPECT_EQ(uiWindows.Log, Lines{"current 106 7002"}) << "the second event is tried";
}

// An event whose packages are still on their way: the loading screen while
// they download, then the screen when they are in, or the alert of what
// went wrong over the framework's sorting index.
TEST_F(CrocoQuestModuleUi, AnEventStillDownloadingWaitsOnTheLoadingScreenForItsScreenOrAnAlert) {
    struct Case {
        const char* Name;
        Core::PackageCallbackReason Outcome;
        Lines After;
    };
    const Case cases[] = {
        {"downloaded", Core::PackageCallbackReason::Success, {}},
        {"offline", Core::PackageCallbackReason::NoInternet, {"alert g_event_reminder 0 at 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The controller goes first and its data folder after it, so the new Start finds no saved
        // packages. The door is told to hold before Start, otherwise the downloads could end
        // before the link is tried.
        controller.reset();
        std::filesystem::remove_all(dir / "data");
        door.Hold = true;
        uiWindows.LoadingOpens = true;
        Start();
        ui.Bind(*controller);
        ASSERT_NE(Event(), nullptr);
        // Guards the setup: with packages already in place the link would skip the loading screen
        // and the row would test nothing.
        ASSERT_FALSE(Event()->IsCanShowFullUi());
        uiWindows.Log.clear();
        EXPECT_TRUE(Link("game://croco?eventid=7001")) << "the loading screen stands for the screen";
        EXPECT_EQ(uiWindows.Log, (Lines{"current 106 7001", "loading"}));
        uiWindows.Log.clear();
        // Set before the held downloads end, so that after a success the door no longer holds what
        // is asked of it next. In the offline row it goes on holding.
        door.Hold = c.Outcome != Core::PackageCallbackReason::Success;
        door.EndHeld(c.Outcome);
        // The log is read three frames later, which gives the UI time to act on the outcome.
        engine.StepFrames(3, 0.1f);
        EXPECT_EQ(uiWindows.Log, c.After);
        if (c.Outcome == Core::PackageCallbackReason::Success) {
            EXPECT_TRUE(Event()->IsCanShowFullUi());
            uiWindows.Log.clear();
            // The return value is left unchecked, as no scene can open. What counts is the log,
            // which now has the "current" line without the "loading" line that followed it before.
            Link("game://croco?eventid=7001");
            EXPECT_EQ(uiWindows.Log, Lines{"current 106 7001"}) << "no more waiting";
        }
    }
}

TEST_F(CrocoQuestModuleUi, TheBannerAreaSeesEachLaunchedEventUntilItsBannerDisappeared) {
    const auto visible = banner.GetVisibleBanners();
    ASSERT_EQ(visible.size(), 1U);
    EXPECT_EQ(visible[0]->EventType, 106U);
    EXPECT_EQ(visible[0]->EventId, 7001U);
    EXPECT_EQ(visible[0]->View, "banner_phone");
    EXPECT_EQ(visible[0]->StartDate, Event()->MetaData().StartDate);

    // The view pointer is stored as a bool: true when a banner was made, false when the area was
    // told of the request with a null view.
    std::vector<bool> views;
    const auto shown = banner.BannerRequestShow().Subscribe(
        [&views](std::uint32_t, std::uint32_t, std::uint32_t, Core::EventBannerBase* view) {
            views.push_back(view);
        });
    RegisterBanner();
    // The first name has a template since the line above, the second has none. Both requests must
    // still reach the subscriber, so the list has two entries and not one.
    banner.RequestShowBanner(7001, 1, BannerTemplateName);
    banner.RequestShowBanner(7001, 1, "banner_phone");
    EXPECT_EQ(views, (std::vector<bool>{true, false})) << "an unregistered template gives the area no view";

    Event()->OnBannerHide();
    EXPECT_TRUE(banner.GetVisibleBanners().empty()) << "its disappearing was shown";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// A banner slot that notes each show animation (whether a first show) and
// each hide, and runs their ends at once.
class RecordingHolder final : public IEventBannerHolder {
public:
    // Keeps a bare pointer to the slot's transform, so the slot has to live for as long as the
    // holder is used.
    explicit RecordingHolder(Engine::RectTransform* parent) : _parent(parent) {}
    Engine::RectTransform* ContentParent() const override { return _parent; }
    bool IsFocus() const override { return true; }
    Base::Event<bool>& OnFocusChanged() override { return _focus; }
    // The show is noted before the callback runs, so whatever the callback does already finds it
    // counted. An empty callback is allowed, as the tests pass {} to Show.
    void DoAnimationShow(bool isFirstShow, std::function<void()> onDone) override {
        Shows.push_back(isFirstShow);
        if (onDone) {
            onDone();
        }
    }
    // Counts the hides that ask for the animation. A banner that hides without it leaves this
    // number unchanged, which is how the test for terminated banners tells the two apart.
    void DoAnimationHide(std::function<void()> onDone) override {
        ++Hides;
        if (onDone) {
            onDone();
        }
    }
    // Does nothing, so the slot and the banner in it can still be checked after a hide.
    void DoDestroy() override {}

    std::vector<bool> Shows;
    int Hides = 0;

private:
    Engine::RectTransform* _parent;
    Base::Event<bool> _focus;
};

// Event 7001's banner made from the registered template in a slot.
class CrocoQuestBannerView : public Testing::CrocoRace {
protected:
    // The event has to exist before the banner is configured for 7001, and the template has to be
    // registered before it is instantiated. Subscribing comes last, once the banner knows its
    // holder and event.
    CrocoQuestBannerView() {
        Start();
        // The lambda reads the controller at each call instead of keeping a pointer, so it gives
        // whichever controller the fixture holds at that moment.
        RegisterBanner([this] { return controller.get(); });
        slot = Engine::GameObject::Create("Slot");
        slot->rectTransform()->SetSizeDelta({320, 100});
        holder = std::make_unique<RecordingHolder>(slot->rectTransform());
        Engine::GameObject* made = Engine::Instantiate(BannerTemplateName, slot->transform(), {});
        banner = made->GetComponent<CrocoQuestEventBanner>();
        banner->Configure(*holder, 7001);
        banner->Subscribe();
        windows.Log.clear();
    }
    bool Shown(const Engine::Handle<Engine::GameObject>& view) const { return view->activeSelf(); }
    bool TimerShown(const Engine::Handle<Core::CommonUiTimer>& timer) const {
        return timer->gameObject()->activeSelf();
    }
    // Fires the click event directly and does not look at IsInteractable, so a test can also press
    // a button that is switched off and see what the handler does by itself.
    void Press() const { banner->_button->onClick().Invoke(); }

    Engine::GameObject* slot = nullptr;
    std::unique_ptr<RecordingHolder> holder;
    CrocoQuestEventBanner* banner = nullptr;
};

TEST_F(CrocoQuestBannerView, ALossShowsThePauseViewUntilTheRetryEnds) {
    banner->Show({});
    EXPECT_TRUE(banner->IsActiveView());
    // Both views are checked, since showing one without hiding the other would leave them on top
    // of each other.
    EXPECT_TRUE(Shown(banner->_stateActive) && !Shown(banner->_statePause));
    EXPECT_TRUE(TimerShown(banner->_timer)) << "the countdown to the event's end";

    Lose();
    EXPECT_FALSE(banner->IsActiveView());
    EXPECT_TRUE(Shown(banner->_statePause) && !Shown(banner->_stateActive));
    EXPECT_TRUE(TimerShown(banner->_pauseTimer)) << "the countdown to the retry's end";
    EXPECT_TRUE(banner->_button->IsInteractable());
    // Cleared after the loss, so the count below is of the tap's sound alone.
    sounds->Played.clear();
    Press();
    EXPECT_EQ(sounds->Played.size(), 1U) << "a tap clicks";
    EXPECT_EQ(windows.Log, Lines{"pause popup g_event_banner_active 7001"})
        << "during the retry a tap asks for the pause popup, not the screen";
    windows.Log.clear();
    EXPECT_EQ(Sent("lo_banner_click", "type"), Lines{"croco_banner"});

    // The retry lasts one minute, so sixty seconds are enough to reach its end.
    Run(60);
    EXPECT_TRUE(banner->IsActiveView()) << "the retry's end brings the active view back";
    Press();
    EXPECT_EQ(windows.Log, Lines{"event screen 7001"});
}

TEST_F(CrocoQuestBannerView, AFinishedEventShowsTheActiveViewWithoutCountdownOrPresses) {
    banner->Show({});
    Run(7 * 86'400 + 1);
    ASSERT_EQ(Event()->GeneralState(), CrocoQuestGeneralState::Finished);
    // The active view is about what the banner displays, not about the event: it is also the view
    // of a finished event, with its timer hidden and its button off.
    EXPECT_TRUE(banner->IsActiveView());
    EXPECT_FALSE(TimerShown(banner->_timer));
    EXPECT_FALSE(banner->_button->IsInteractable());
    analytics->Clear();
    windows.Log.clear();
    sounds->Played.clear();
    Press();
    EXPECT_TRUE(windows.Log.empty());
    EXPECT_TRUE(sounds->Played.empty()) << "nor clicks";
    EXPECT_TRUE(Sent("lo_banner_click", "type").empty())
        << "a tap on an event that is not active does nothing";
}

TEST_F(CrocoQuestBannerView, OnlyTheFirstShowPlaysTheFirstShowAnimationAndATerminatedBannerHidesAtOnce) {
    // Taken before the hide ends the event, so the checks that follow read this same event.
    const auto ev = Event();
    banner->Show({});
    banner->Show({});
    EXPECT_EQ(holder->Shows, (std::vector<bool>{true, false}));
    banner->Hide({});
    EXPECT_EQ(holder->Hides, 1);
    EXPECT_TRUE(ev->MetaData().HasFlag(CrocoQuestEventFlags::BannerDisappearShown));
    EXPECT_TRUE(ev->IsTerminated()) << "the banner's disappearing ends the event";

    bool done = false;
    // The callback must run even though no animation does, or a caller waiting for the hide to end
    // would wait forever.
    banner->Hide([&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(holder->Hides, 1) << "a terminated event's banner hides without the animation";
}

TEST_F(CrocoQuestBannerView, APlayLabelWiderThanTheButtonWidensIt) {
    Engine::TextComponent* label = banner->_localizedButton->_textField.Get();
    ASSERT_NE(label, nullptr);
    struct Case {
        const char* Text;
        bool Wider;
    };
    // The button is 72 wide unless the label needs more, and then it gets the label's preferred
    // width plus 20. A label measuring 100 would give 120.
    for (const Case& c : {Case{"Go", false}, Case{"Play the croco quest now", true}}) {
        SCOPED_TRACE(c.Text);
        label->SetText(c.Text);
        // The width is worked out while configuring, so the banner has to be configured again
        // after the text changes.
        banner->Configure(*holder, 7001);
        const float width = banner->_buttonRt->sizeDelta().x;
        if (c.Wider) {
            EXPECT_FLOAT_EQ(width, label->preferredWidth() + 20);
        } else {
            EXPECT_FLOAT_EQ(width, 72);
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
