// The module's popups on the game's windows: the start screen's welcome and
// finish popups and their choice, the pause popup, their sorting and the
// columns of the welcome and pause popups, and the result screen card's bar.
#include "FakeFrameworkUi.h"
#include "RaceFixtures.h"
#include "base/Exceptions.h"
#include "engine/Canvas.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Sprite.h"
#include "engine/TemplateReference.h"
#include "engine/TemplateRegistry.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLoader.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/race/CrocoQuestRaceRules.h"
#include "events/croco_quest/ui/CrocoQuestFeaturePreWinScreenAnimation.h"
#include "events/croco_quest/ui/CrocoQuestPausePopupScaler.h"
#include "events/croco_quest/ui/CrocoQuestPausePopupVc.h"
#include "events/croco_quest/ui/CrocoQuestPopupTemplates.h"
#include "events/croco_quest/ui/CrocoQuestRewardPagesTemplate.h"
#include "events/croco_quest/ui/CrocoQuestWelcomePopupScaler.h"
#include "events/croco_quest/ui/CrocoQuestWelcomePopupVc.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetProgress.h"
#include "events/croco_quest/ui/SubControllerUi.h"
#include "events/croco_quest/ui/anim/CrocoQuestGamehostEventsInvoker.h"
#include "events/croco_quest/ui/picture/CrocoQuestPictureStep.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenFader.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenTemplate.h"
#include "events/croco_quest/ui/screen/CrocoQuestEventScreenVc.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"
#include "events/framework/ui/popups/CommonFinishPopupTemplates.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonRewardSliderPages.h"
#include "events/framework/ui/popups/CommonSliderPopupTemplates.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/AwardLookSprites.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FixedDeviceType.h"
#include "ui/windows/AbstractWindowViewController.h"
#include "ui/windows/UiSceneSettings.h"
#include "ui/windows/WindowsManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Testing::Lines;

// The start screen under the popups.
class StartScreen final : public VaneUI::AbstractWindowViewController {
public:
    // The class adds no fields of its own, so its description for copying needs nothing beyond the
    // base's.
    static void DescribeCopy(Engine::CopyDescription<StartScreen>& d) {
        d.Base<VaneUI::AbstractWindowViewController>();
    }
    std::string ScreenId() const override { return "croco_test_start"; }
};

// Race3 (7001, and 7002 when asked) with the module's popups on a windows
// manager over a start screen; the framework's sorting index is 40.
class CrocoQuestPopups : public Testing::CrocoRace {
protected:
    // Builds the windows before there is a race: first the templates, then a scene that names
    // them, then a manager with the start screen open, and last the framework's UI bound to that
    // manager. The controller comes later, in Begin, because the tests first change the balance,
    // the bundles or the settings.
    CrocoQuestPopups() {
        settingsUi->_isOverrideSorting = true;
        settingsUi->_sortingIndex = 40;
        Engine::TemplateRegistry::Register<StartScreen>("croco_test_start", [](Engine::Transform* parent) {
            GameObject* object = GameObject::Create("Start", parent);
            object->rectTransform()->Stretch();
            object->AddComponent<StartScreen>();
            return object;
        });
        // The getters are asked at the time of use instead of being given a pointer now: no
        // controller exists yet, and several tests drop theirs and begin again with another.
        RegisterEventScreen([this] { return controller.get(); });
        RegisterPopups([this] { return controller.get(); });
        RegisterRewardPages(std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets");
        auto scene = std::make_shared<VaneUI::UiSceneSettings>();
        for (const char* name : {"croco_test_start", EventScreenTemplateName, PausePopupTemplateName,
                                 WelcomePopupTemplateName}) {
            scene->Phone().AddViewController(Engine::TemplateReference::ByName(name));
        }
        Core::CommonFinishPopupTemplates::AddTo(*scene, &framework);
        Core::CommonSliderPopupTemplates::AddTo(*scene, &framework);
        canvas = GameObject::Create("WindowsCanvas");
        canvas->rectTransform()->SetSizeDelta({375, 667});
        canvas->AddComponent<Engine::Canvas>();
        manager = canvas->AddComponent<VaneUI::WindowsManager>();
        manager->Initialize(scene, nullptr);
        manager->Open<StartScreen>();
        // Kept so that a test can take this scene away from the manager or give it to a second
        // one.
        scene_ = scene;
        adapter.Manager = manager;
        framework.Ui().Initialize(nullptr, settingsUi, adapter, desk, &uiWindows);
        frameworkUi = &framework.Ui();
    }
    ~CrocoQuestPopups() override {
        // The controller goes first, so that the windows still exist while it is being destroyed.
        controller.reset();
        Engine::Object::DestroyImmediate(canvas);
    }
    // Starts the events, binds the UI to the new controller and lets the frames settle. The logs
    // are emptied at the end, so what a test reads afterwards comes from its own actions. It can
    // be called again within a test for a fresh case.
    void Begin(std::vector<std::shared_ptr<const Core::Records::MasterConfigEvent>> events = {
                   Testing::Race3Config()}) {
        Start(std::move(events));
        ui.Bind(*controller);
        Settle();
        uiWindows.Log.clear();
        analytics->Clear();
    }
    // Forty frames of 0.05 s are two seconds, longer than the animations that the tests wait out
    // with it.
    void Settle() { engine.StepFrames(40, 0.05f); }
    // Null when the window on top is of another type, so a test can use it both to fetch a window
    // and to see that nothing covers it.
    template <class T> T* Top() const { return dynamic_cast<T*>(manager->GetTop().get()); }
    template <class T> bool IsOpen() const { return manager->IsOpened(Corvane::Core::TypeKey::Of<T>()); }
    // Calls the click's listeners directly. It does not look at whether the button is interactable
    // or shown, so tests of switched-off buttons must read those states themselves.
    static void Press(const Engine::Handle<Engine::Button>& button) { button->onClick().Invoke(); }
    bool WelcomeShown() const {
        return controller->CommonData().HasFlag(CrocoQuestCommonFlags::WelcomePopupShown);
    }

    Core::EventsController framework;
    std::shared_ptr<Core::Settings::EventCoreSettingsUiScriptable> settingsUi =
        std::make_shared<Core::Settings::EventCoreSettingsUiScriptable>();
    Testing::RecordingUiWindows uiWindows;
    Testing::SceneWindows adapter;
    Fakes::FakeSupportDesk desk;
    std::shared_ptr<VaneUI::UiSceneSettings> scene_;
    GameObject* canvas = nullptr;
    VaneUI::WindowsManager* manager = nullptr;
    SubControllerUi ui;
    int closed = 0;
};

TEST_F(CrocoQuestPopups, TheOlderEventsWelcomeOpensOnceAndContinueClosesIt) {
    Begin({Testing::Race3Config(7001), Testing::Race3Config(7002)});
    // The second event now starts a minute before the first, so the choice cannot come from the
    // order in which they were added.
    Event(7002)->MetaData().StartDate -= 60;
    ASSERT_TRUE(ui.TryShowPopup([this] { ++closed; }));
    Settle();
    auto* welcome = Top<CrocoQuestWelcomePopupVc>();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(welcome->Settings()->Ev.lock()->EventId(), 7002U) << "the older start wins";
    EXPECT_EQ(uiWindows.Log, Lines{"current 106 7002"}) << "the other event is not asked";
    EXPECT_TRUE(WelcomeShown()) << "opening stores the flag";
    EXPECT_EQ(Sent("lo_screen", "placement"), Lines{"g_startscreen"});
    EXPECT_TRUE(welcome->_canvas->overrideSorting());
    // The framework's index is 40 and a popup takes one more, 41, which keeps it above an event
    // screen that stands at 40 itself.
    EXPECT_EQ(welcome->_canvas->sortingOrder(), 41) << "a popup goes over the framework's index";

    Press(welcome->_continue);
    Settle();
    EXPECT_EQ(Sent("lo_screen_action", "action"), Lines{"continue"});
    EXPECT_FALSE(IsOpen<CrocoQuestWelcomePopupVc>());
    EXPECT_EQ(closed, 1);
    // The flag is in the data common to the events, so event 7001, whose welcome was not shown,
    // does not open one either.
    EXPECT_FALSE(ui.TryShowPopup({})) << "once per player";
}

TEST_F(CrocoQuestPopups, AnEventWhoseScreenWasShownOnlyStoresTheWelcomesFlag) {
    Begin();
    // A player who has already seen the event's screen needs no welcome; the flag is still stored,
    // so later asks end at the flag.
    Event()->MetaData().SetFlag(CrocoQuestEventFlags::ScreenShown);
    EXPECT_FALSE(ui.TryShowPopup({}));
    EXPECT_TRUE(WelcomeShown());
    EXPECT_FALSE(IsOpen<CrocoQuestWelcomePopupVc>());
}

TEST_F(CrocoQuestPopups, ToEventOpensTheScreenAtTheFrameworksOwnIndex) {
    Begin();
    // Seen before: the screen's first-opening tutorial stays away.
    controller->CommonData().SetFlag(CrocoQuestCommonFlags::TutorialShown);
    ASSERT_TRUE(ui.TryShowPopup({}));
    Settle();
    Press(Top<CrocoQuestWelcomePopupVc>()->_toEvent);
    Settle();
    EXPECT_EQ(Sent("lo_screen_action", "action"), Lines{"to_event"});
    auto* screen = Top<CrocoQuestEventScreenVc>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Settings()->Placement, "g_event_welcome");
    EXPECT_EQ(screen->_canvas->sortingOrder(), 40) << "the screen keeps the framework's index";
}

TEST_F(CrocoQuestPopups, BackIsContinueAndTwoDaysPastTheFinishTheWelcomeClosesItself) {
    Begin();
    ASSERT_TRUE(ui.TryShowPopup([this] { ++closed; }));
    Settle();
    // OnEscape hands back the action that the back key would run and does not run it. The first
    // line checks that there is one, the next calls it.
    ASSERT_TRUE(manager->OnEscape());
    manager->OnEscape()();
    Settle();
    EXPECT_EQ(Sent("lo_screen_action", "action"), Lines{"continue"});
    EXPECT_FALSE(IsOpen<CrocoQuestWelcomePopupVc>());
    EXPECT_EQ(closed, 1);

    Event()->OnBannerShown();
    // Opened directly, since the first part of the test has stored the shown flag and TryShowPopup
    // would refuse.
    ASSERT_TRUE(ui.OpenWelcomePopup(*Event(), "g_startscreen", {}, {}, {}, {}, true));
    Settle();
    // The race runs for seven days from its banner. The first jump stops ten seconds short of
    // that, the second adds two days and those ten seconds, so together they reach nine days: the
    // finish and two days more.
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromDays(7) -
                                  Corvane::Core::TimeSpan::FromSeconds(10));
    engine.SetFocus(false);
    Settle();
    EXPECT_TRUE(IsOpen<CrocoQuestWelcomePopupVc>()) << "not yet two days past the finish";
    Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromDays(2) +
                                  Corvane::Core::TimeSpan::FromSeconds(10));
    // The second jump of the clock happens while the game is out of focus, as when it is left in
    // the background, and the closing is looked for after the focus has returned.
    engine.SetFocus(true);
    Settle();
    EXPECT_FALSE(IsOpen<CrocoQuestWelcomePopupVc>());
}

TEST_F(CrocoQuestPopups, APausePopupOkAndBackBothSendOkAndCloseAndItsCountdownEndsWithTheRetry) {
    Begin();
    Lose();
    // Both ways out run in the same test, so the logs and counters are reset at the top of the
    // loop; otherwise the second pass would also see the first one's events.
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "OK");
        analytics->Clear();
        uiWindows.Log.clear();
        int opened = 0;
        closed = 0;
        ASSERT_TRUE(ui.OpenPausePopup(
            *Event(), "g_event_banner_active", [&opened] { ++opened; }, [this] { ++closed; }, false));
        // The log is compared before any frame runs: the flag for animating is switched off, the
        // popup opens, and the flag is back on within the same call. Left off, it would rob the
        // next window of its animation.
        EXPECT_EQ(uiWindows.Log, (Lines{"current 106 7001", "animate off", "animate on"}))
            << "the one-shot flag is back on afterwards";
        Settle();
        auto* pause = Top<CrocoQuestPausePopupVc>();
        ASSERT_NE(pause, nullptr);
        EXPECT_EQ(opened, 1);
        EXPECT_EQ(pause->_canvas->sortingOrder(), 41);
        EXPECT_TRUE(pause->_timer->gameObject()->activeSelf());
        EXPECT_EQ(Sent("lo_screen", "type"), Lines{"g_event_pause"});
        EXPECT_EQ(Sent("lo_screen", "placement"), Lines{"g_event_banner_active"});
        if (back) {
            manager->OnEscape()();
        } else {
            Press(pause->_buttonOk);
        }
        Settle();
        EXPECT_EQ(Sent("lo_screen_action", "action"), Lines{"ok"});
        EXPECT_FALSE(IsOpen<CrocoQuestPausePopupVc>());
        EXPECT_EQ(closed, 1);
    }
    ASSERT_TRUE(ui.OpenPausePopup(*Event(), "g_event_banner_active", {}, {}, true));
    Settle();
    auto* pause = Top<CrocoQuestPausePopupVc>();
    // A second more than a minute is enough for the retry's countdown to run out while the popup
    // stays open; the clock is hidden, the popup itself is not asked to close.
    Run(61);
    EXPECT_FALSE(pause->_timer->gameObject()->activeSelf()) << "the retry's end hides the countdown";
}

TEST_F(CrocoQuestPopups, AnEventLostByTimeGetsTheLosePopupWhichFilesItAndHidesTheBannerOnClose) {
    Begin();
    Event()->OnBannerShown();
    // One second past the seven days, so the race has ended by time and not by a lost level.
    Run(7 * 86'400 + 1);
    ASSERT_EQ(Event()->MetaData().FinishReasonEnum(), CrocoQuestFinishReason::Timeout);
    windows.Log.clear();
    ASSERT_TRUE(ui.TryShowPopup([this] { ++closed; }));
    Settle();
    auto* finish = Top<Core::CommonFinishPopupVc>();
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->ScreenId(), "croco_quest_finish_lose");
    EXPECT_FLOAT_EQ(finish->_scaler->_contentRt->rect().height, 156) << "the race's picture";
    EXPECT_TRUE(Event()->MetaData().HasFlag(CrocoQuestEventFlags::FinishPopupShown));
    EXPECT_EQ(finish->_canvas->sortingOrder(), 41);
    // The popup is still open here. The shown flag is stored at opening, so a second ask is
    // refused without waiting for the close.
    EXPECT_FALSE(ui.TryShowPopup({})) << "shown once";

    manager->OnEscape()();
    Settle();
    EXPECT_FALSE(IsOpen<Core::CommonFinishPopupVc>());
    EXPECT_EQ(closed, 1);
    // The log was emptied before the popup opened, so this single line also shows that the banner
    // is hidden once and not again.
    EXPECT_EQ(windows.Log, Lines{"hide banner 7001"});
}

// Race3 won: the banner was seen and three games won (Coins among the six
// left).
TEST_F(CrocoQuestPopups, AWonRaceOffersItsRewardPopupOnceFromTheStartOrTheResultScreen) {
    struct Case {
        const char* Name;
        bool FromWinScreen;
        bool Sequence;
        bool Opens;
    };
    for (const Case& c :
         {Case{"the start screen", false, false, true}, Case{"the result screen", true, false, true},
          Case{"the result screen of a sequence event", true, true, false}}) {
        SCOPED_TRACE(c.Name);
        // The controller must be gone before its saved data is removed, or the next case could
        // start from the finished race of the one before.
        controller.reset();
        std::filesystem::remove_all(dir / "data");
        CrocoQuestEventBalanceData balance = Testing::Race3Balance();
        balance.Meta->UseSequence = c.Sequence;
        SetBalance(balance);
        // The door's resources outlive a case, so the sequence is taken out first and put back
        // only for the case that uses it.
        door.Resources["4:14"].erase("crocoquest_sequence");
        if (c.Sequence) {
            CrocoQuestEventSequenceData levels;
            for (const char* id : {"a1", "a2", "a3"}) {
                levels.Levels.push_back(
                    std::make_shared<CrocoQuestEventSequenceLevel>(CrocoQuestEventSequenceLevel{id, 4}));
            }
            door.Resources["4:14"]["crocoquest_sequence"] =
                *CrocoQuestBalanceSerializer().TrySerialize(levels);
        }
        Begin();
        Event()->OnBannerShown();
        // The sequence event is ended by its time instead of by wins, and its case expects no
        // popup from the result screen. The other two are won and must end as complete, which the
        // ASSERT makes sure of before the popup is judged.
        if (c.Sequence) {
            Run(7 * 86'400 + 1);
        } else {
            for (int won = 0; won < 3; ++won) {
                Win();
            }
            ASSERT_EQ(Event()->MetaData().FinishReasonEnum(), CrocoQuestFinishReason::Complete);
        }
        closed = 0;
        // Picks the entry that the case is about. It is called twice, and the second call must be
        // refused, whichever entry opened the popup.
        const auto ask = [&] {
            return c.FromWinScreen ? ui.TryShowPopupOnWinScreen([this] { ++closed; })
                                   : ui.TryShowPopup([this] { ++closed; });
        };
        EXPECT_EQ(ask(), c.Opens);
        Settle();
        auto* reward = Top<Core::CommonRewardPopupVc>();
        EXPECT_EQ(reward != nullptr, c.Opens);
        if (!reward) {
            continue;
        }
        EXPECT_EQ(reward->ScreenId(), "croco_quest_finish_win");
        EXPECT_EQ(reward->PagesCount(), 2) << "the award with the rewards, then Coins";
        EXPECT_EQ(reward->_canvas->sortingOrder(), 41);
        EXPECT_TRUE(Event()->MetaData().HasFlag(CrocoQuestEventFlags::FinishPopupShown));
        EXPECT_FALSE(ask()) << "once";
        // Closed through the module and not through the manager, which shows that this way also
        // reaches the callback given at opening, exactly once.
        ui.CloseFinishPopup();
        Settle();
        EXPECT_EQ(closed, 1);
    }
}

// Offline, with no awards door, the won race's reward popup still shows its
// prizes: the award page the award kit's drawn award (not an empty page, not
// a no-connection sign) and the Coins page the game's coin.
TEST_F(CrocoQuestPopups, AWonRacesRewardPagesDrawTheAwardAndTheCoinsWithTheGamesPictures) {
    Begin();
    Event()->OnBannerShown();
    for (int won = 0; won < 3; ++won) {
        Win();
    }
    ASSERT_TRUE(ui.TryShowPopup({}));
    Settle();
    auto* reward = Top<Core::CommonRewardPopupVc>();
    ASSERT_NE(reward, nullptr);
    const auto awardPages =
        reward->gameObject()->GetComponentsInChildren<Core::CommonRewardSliderPageAward>(true);
    ASSERT_FALSE(awardPages.empty());
    for (const Core::CommonRewardSliderPageAward* page : awardPages) {
        SCOPED_TRACE(page->gameObject()->name());
        // With no awards door there is no downloaded picture, so the page must say that it shows a
        // placeholder and also hold the drawn sprite. Either check alone would pass for a page
        // that is half set up.
        EXPECT_TRUE(page->_isShowPlaceholder);
        ASSERT_NE(page->_awardImage->sharedSprite(), nullptr) << "not an empty page";
        EXPECT_EQ(page->_awardImage->sharedSprite()->name(), "awards/trophy_placeholder.png");
    }
    const auto counted =
        reward->gameObject()->GetComponentsInChildren<Core::CommonRewardSliderPageCounted>(true);
    ASSERT_FALSE(counted.empty());
    for (const Core::CommonRewardSliderPageCounted* page : counted) {
        SCOPED_TRACE(page->gameObject()->name());
        // The icon is a child of the page's art. A page drawn as a plain square would have no such
        // child, and Find would give null.
        const Engine::Transform* icon = page->transform()->Find("Art")->Find("Icon");
        ASSERT_NE(icon, nullptr) << "the prize's icon, not a flat square";
        EXPECT_EQ(icon->gameObject()->GetComponent<Engine::Image>()->sharedSprite()->name(), "coin.png");
    }
}

TEST_F(CrocoQuestPopups, ARewardPopupTheWindowsRefuseIsNoPopup) {
    Begin();
    Event()->OnBannerShown();
    for (int won = 0; won < 3; ++won) {
        Win();
    }
    // The scene with the popups is replaced by one that knows just the start screen, so the reward
    // popup has no template to open from.
    manager->RemoveSceneSettings(scene_);
    auto bare = std::make_shared<VaneUI::UiSceneSettings>();
    bare->Phone().AddViewController(Engine::TemplateReference::ByName("croco_test_start"));
    manager->AddUiSceneSettings(bare);
    EXPECT_FALSE(ui.TryShowPopup({})) << "the start screen's queue would wait for a close that never comes";
    EXPECT_FALSE(ui.TryShowPopupOnWinScreen({}));
    // The flag must stay unset after a refusal, otherwise the player would lose the popup for good
    // without having seen it.
    EXPECT_FALSE(Event()->MetaData().HasFlag(CrocoQuestEventFlags::FinishPopupShown));
}

// The columns on bare blocks, top-anchored in a parent of the given width.
struct Column {
    explicit Column(float parentWidth) {
        parent = GameObject::Create("Parent")->rectTransform();
        parent->SetSizeDelta({parentWidth, 800});
    }
    // Destroying the parent takes the blocks and the scalers added to it along, so a case leaves
    // nothing behind for the next.
    ~Column() { Engine::Object::DestroyImmediate(parent->gameObject()); }
    // The block spans its parent's width and hangs from the parent's top edge by its own top edge.
    // Its anchored y is therefore minus the distance from the top, which is how the numbers in the
    // table read: -78 is 78 down.
    RectTransform* Block(const char* name) const {
        RectTransform* rt = GameObject::Create(name, parent)->rectTransform();
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetPivot({0.5f, 1});
        return rt;
    }
    static float Y(RectTransform* rt) { return rt->anchoredPosition().y; }
    static float Height(RectTransform* rt) { return rt->rect().height; }
    RectTransform* parent;
};

TEST_F(CrocoQuestPopups, TheWelcomeAndPauseColumnsFollowTheirTexts) {
    struct Case {
        const char* Name;
        float ParentWidth;
        float Title;
        float Text;
        float Width;
        // Pause: picture, countdown, description, height; welcome: image,
        // waves, timer, text, height.
        std::vector<float> Pause;
        std::vector<float> Welcome;
    };
    const Case cases[] = {
        {"one-line title", 300, 28, 60, 268, {-78, -48, -254, 472}, {-92, -91, -248, -292, 510}},
        {"two-line title", 400, 56, 60, 327, {-106, -76, -282, 500}, {-120, -119, -276, -320, 538}},
        {"a title under the least", 400, 20, 60, 327, {-78, -48, -254, 472}, {-84, -83, -240, -284, 502}},
        {"welcome's sample", 300, 40, 100, 268, {-90, -60, -266, 524}, {-104, -103, -260, -304, 562}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Column column(c.ParentWidth);
        auto* pause = column.parent->gameObject()->AddComponent<CrocoQuestPausePopupScaler>();
        pause->_root = column.parent;
        pause->_popupRt = column.Block("PauseBody");
        pause->_contentRt = column.Block("Content");
        pause->_timerRt = column.Block("Timer");
        pause->_descriptionRt = column.Block("Description");
        pause->_titleRt = column.Block("Title");
        // The popup is the parent's width less 32, at most 327: 300 gives 268, while 400 would
        // give 368 and is held to 327.
        pause->ConfigureWidth();
        // The blocks below move down with the title: the countdown lies at 20 plus its height, the
        // picture at 50 plus and the description at 226 plus. The body is 384 plus both texts, so
        // 384 + 40 + 100 = 524 in the last case. A title of 20 counts as 28 here.
        pause->ConfigureHeight(c.Title, c.Text);
        EXPECT_FLOAT_EQ(pause->Width(), c.Width);
        EXPECT_EQ((std::vector<float>{Column::Y(pause->_contentRt.Get()), Column::Y(pause->_timerRt.Get()),
                                      Column::Y(pause->_descriptionRt.Get()),
                                      Column::Height(pause->_popupRt.Get())}),
                  c.Pause);
        EXPECT_FLOAT_EQ(Column::Height(pause->_titleRt.Get()), std::max(c.Title, 28.0f));

        auto* welcome = column.parent->gameObject()->AddComponent<CrocoQuestWelcomePopupScaler>();
        welcome->_popupRt = column.Block("WelcomeBody");
        welcome->_titleRt = column.Block("Title");
        welcome->_timerRt = column.Block("Timer");
        welcome->_textRt = column.Block("Text");
        RectTransform* image = column.Block("Image");
        RectTransform* waves = column.Block("Waves");
        welcome->ConfigureWidth(column.parent);
        // The welcome column has no least title height, so a title of 20 puts the image at 64 + 20
        // = 84 down, where the pause popup would count 28. The waves stay one unit above the
        // image's place, and the body is 422 plus both texts: 422 + 40 + 100 = 562.
        welcome->ConfigureHeight(image, waves, c.Title, c.Text);
        EXPECT_FLOAT_EQ(welcome->Width(), c.Width);
        EXPECT_FLOAT_EQ(Column::Height(welcome->_popupRt.Get()), c.Welcome[4]);
        EXPECT_EQ(
            (std::vector<float>{Column::Y(image), Column::Y(waves), Column::Y(welcome->_timerRt.Get()),
                                Column::Y(welcome->_textRt.Get()), Column::Height(welcome->_popupRt.Get())}),
            c.Welcome);
        EXPECT_FLOAT_EQ(Column::Height(welcome->_textRt.Get()), c.Text);
    }
    Column bare(300);
    auto* unbound = bare.parent->gameObject()->AddComponent<CrocoQuestPausePopupScaler>();
    // No area is bound, so there is no width to measure and the call must cope with the empty
    // field.
    unbound->ConfigureWidth();
    EXPECT_FLOAT_EQ(unbound->Width(), 327) << "without its area the popup takes its widest";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

TEST(CrocoQuestWidgetBar, TheFillTakesTheWonShareOfTheBarUnderTheMasksText) {
    // This test has no fixture, so it brings up its own host before creating objects.
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    auto* bar = Engine::GameObject::Create("Bar")->AddComponent<CrocoQuestWinScreenWidgetProgress>();
    bar->_barRt = bar->gameObject()->rectTransform();
    bar->_barRt->SetSizeDelta({210, 12});
    auto* fill = Engine::GameObject::Create("Fill", bar->transform());
    // The fill is tied to the bar's left edge and stretched over its height. Its size delta's x is
    // then its width, and a y of 0 means the full height, so Configure has to change the x and
    // leave the y.
    fill->rectTransform()->SetAnchorMin({0, 0});
    fill->rectTransform()->SetAnchorMax({0, 1});
    fill->rectTransform()->SetSizeDelta({0, 0});
    bar->_fillRt = fill->rectTransform();
    struct Case {
        std::uint32_t Progress;
        std::uint32_t Target;
        float Width;
    };
    // The width is the bar's 210 times the share won: 3 of 7 gives 90. A progress of 9 of 7 is
    // held to the full bar, and a target of 0 gives an empty one instead of a division by zero.
    for (const Case& c : {Case{3, 7, 90}, Case{0, 7, 0}, Case{7, 7, 210}, Case{9, 7, 210}, Case{1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.Progress) + " of " + std::to_string(c.Target));
        bar->Configure(c.Progress, c.Target,
                       CrocoQuestWinScreenWidgetProgress::ProgressText("{0}/{1}", c.Progress, c.Target));
        EXPECT_FLOAT_EQ(bar->_fillRt->rect().width, c.Width);
        EXPECT_FLOAT_EQ(bar->_fillRt->sizeDelta().y, 0) << "the height is kept";
    }
    EXPECT_EQ(CrocoQuestWinScreenWidgetProgress::ProgressText("{0}/{1}", 3, 7), "3/7");
    // The mask asks for a third value, but just two are given. The text falls back to the mask
    // itself, so a wrong translation shows oddly and does not break the card.
    EXPECT_EQ(CrocoQuestWinScreenWidgetProgress::ProgressText("levels {2}", 3, 7), "levels {2}")
        << "a mask that does not format shows as it is";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// The screen's race picture: race3's three levels give two crocodiles
// between the start point and the finish, and the group stands where the
// player's wins put it; a win not yet seen is a jump from the last standing,
// once, while the rivals who dropped out fall into the water.
class CrocoQuestRaceScreen : public CrocoQuestPopups {
protected:
    // The module's tutorial seen before, unless `firstOpening`.
    CrocoQuestEventScreenVc* OpenScreen(bool firstOpening = false) {
        if (!firstOpening) {
            controller->CommonData().SetFlag(CrocoQuestCommonFlags::TutorialShown);
        }
        EXPECT_TRUE(ui.OpenEventScreen(7001, "g_event_banner_active"));
        // Two frames bring the screen 0.1 s past its show. The times named in the tests count from
        // the show, so ten more frames of 0.05 s after this call mean 0.6 s.
        engine.StepFrames(2, 0.05f);
        return Top<CrocoQuestEventScreenVc>();
    }
    static RectTransform* Part(CrocoQuestEventScreenVc* screen, const std::string& path) {
        // Find takes one name at a time.
        Engine::Transform* found = screen->_race->Find("Picture");
        // Walks the path name by name and stops at the first one that is missing, which gives
        // null. An empty path does not enter the loop and gives the picture itself.
        std::string rest = path;
        while (found && !rest.empty()) {
            const auto slash = rest.find('/');
            found = found->Find(rest.substr(0, slash));
            rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        }
        return found ? found->gameObject()->rectTransform() : nullptr;
    }
    static Engine::Vector2 At(CrocoQuestEventScreenVc* screen) { return screen->Group()->anchoredPosition(); }
    // On `crocodile`: over its body and above its middle.
    static bool Stands(CrocoQuestEventScreenVc* screen, RectTransform* crocodile) {
        // Half the crocodile's width is allowed to either side, because the group stands at an
        // offset that changes sides with the crocodile's facing. The height only has to be above
        // the middle, so the exact offset can change without breaking the tests.
        const Engine::Vector2 at = At(screen);
        const Engine::Vector2 c = crocodile->anchoredPosition();
        return std::abs(at.x - c.x) < crocodile->sizeDelta().x / 2 && at.y > c.y;
    }
};

TEST_F(CrocoQuestRaceScreen, TheChainLiesBetweenTheStartAndTheFinishWithTheGroupOnTheStart) {
    Begin();
    CrocoQuestEventScreenVc* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    for (const char* part : {"Start", "Crocodile1", "Crocodile2", "Finish", "Group/Player", "Group/Rivals"}) {
        EXPECT_NE(Part(screen, part), nullptr) << part;
    }
    EXPECT_EQ(Part(screen, "Crocodile3"), nullptr) << "one crocodile fewer than levels";
    const float start = Part(screen, "Start")->anchoredPosition().y;
    const float first = Part(screen, "Crocodile1")->anchoredPosition().y;
    const float second = Part(screen, "Crocodile2")->anchoredPosition().y;
    const float finish = Part(screen, "Finish")->anchoredPosition().y;
    EXPECT_LT(start, first);
    EXPECT_LT(first, second);
    EXPECT_LT(second, finish);
    EXPECT_LT(At(screen).y, first) << "nothing won: on the start point";
    // The shown rivals by their letters, the others counted.
    const auto& shown = Event()->Progress().Record().ProgressActual->EnemiesAlive;
    ASSERT_GT(shown.Count(), 0U);
    for (const auto& [key, letter] : shown) {
        // A marker's name carries the rival's key, not its place in the list, so a rival keeps its
        // name when others leave the group.
        const RectTransform* label = Part(screen, "Group/Rival" + std::to_string(key) + "/Label");
        ASSERT_NE(label, nullptr) << key;
        EXPECT_EQ(label->gameObject()->GetComponent<Engine::TextComponent>()->text(), letter);
    }
    // More shown than racing (a race of few bots) counts none.
    const std::uint32_t alive = Event()->Progress().GetEnemiesAliveCount();
    const auto drawn = static_cast<std::uint32_t>(shown.Count());
    // The counts are unsigned: subtracting more drawn rivals than are alive would wrap round to a
    // huge number, so the smaller case is answered with 0.
    const std::uint32_t hidden = alive > drawn ? alive - drawn : 0;
    const RectTransform* rivals = Part(screen, "Group/Rivals");
    EXPECT_EQ(Part(screen, "Group/Rivals/Label")->gameObject()->GetComponent<Engine::TextComponent>()->text(),
              "+" + std::to_string(hidden));
    EXPECT_EQ(rivals->gameObject()->activeSelf(), hidden > 0);
    Engine::RectTransform* picture = Part(screen, "");
    ASSERT_NE(picture, nullptr);
    // The picture may be scaled to fit, so its drawn height is its size times its scale. The
    // hundredth allows for rounding.
    EXPECT_LE(picture->sizeDelta().y * picture->localScale().y, screen->_race->rect().height + 0.01f)
        << "the picture fits the water";
}

TEST_F(CrocoQuestRaceScreen, AnUnseenWinJumpsTheGroupOntoTheFirstCrocodileOnceAndIsMarkedSeen) {
    Begin();
    Win();
    ASSERT_TRUE(Event()->Progress().Record().ProgressDiff->HasProgressToShowOnScreen);
    // The screen's draws: letters at index 13 of those left, landings 7 to
    // the left and 50 + 13 below.
    random.Share = -7;
    random.Index = 13;
    random.Draws.clear();
    CrocoQuestEventScreenVc* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(Event()->Progress().Record().ProgressDiff->HasProgressToShowOnScreen)
        << "marked as the step starts";
    RectTransform* first = Part(screen, "Crocodile1");
    // The step has been marked as seen but has not moved the group yet, so this is still the start
    // point and the later positions are compared with it.
    const Engine::Vector2 from = At(screen);
    const auto& record = Event()->Progress().Record();
    const std::uint32_t out =
        record.ProgressPrevious->PlayersAliveCount - record.ProgressActual->PlayersAliveCount;
    ASSERT_GT(out, 0U) << "race3's first win drops bots";
    // Counts Fall1, Fall2 and so on until a name is missing. That works because the fallen are
    // numbered without gaps from 1.
    const auto fallers = [&] {
        std::uint32_t shown = 0;
        while (Part(screen, "Fall" + std::to_string(shown + 1))) {
            ++shown;
        }
        return shown;
    };
    EXPECT_EQ(fallers(), 0U) << "the fallen leave the group as the step starts";
    // Ten frames on top of the two in OpenScreen make 0.6 s, before the 0.7 s at which the step
    // begins. The next three reach 0.75 s, just after it.
    engine.StepFrames(10, 0.05f);
    EXPECT_EQ(At(screen), from) << "still waiting at 0.6 s";
    engine.StepFrames(3, 0.05f);
    // The shown rivals out fall, and stand-ins with drawn letters make up
    // the least a step shows.
    std::vector<std::uint32_t> shownKeys;
    for (const auto& [key, letter] : record.ProgressPrevious->EnemiesAlive) {
        shownKeys.push_back(key);
    }
    const auto& diff = *record.ProgressDiff;
    // The expected falls come from the same planner the screen uses, with no fall of the player
    // and a minimum of 3. The test thus checks that the picture follows the plan, while the plan's
    // own numbers are checked apart from any screen.
    const auto plan = CrocoQuestPictureStep::PlanFalls(
        false, std::vector<std::uint32_t>(diff.EnemiesFailed.begin(), diff.EnemiesFailed.end()), shownKeys,
        Event()->Progress().GetRealFailedEnemiesCount(), 3);
    ASSERT_GT(plan.Keys.size() + plan.Extra, 0U);
    EXPECT_EQ(fallers(), plan.Keys.size() + plan.Extra) << "as the plan names them, at 0.75 s";
    std::vector<std::string> letters;
    for (const std::uint32_t key : plan.Keys) {
        letters.push_back(record.ProgressPrevious->EnemiesAlive.At(key));
        EXPECT_EQ(Part(screen, "Group/Rival" + std::to_string(key)), nullptr) << "left the group";
    }
    for (const std::string& drawn : CrocoQuestEnemiesUtils::GenerateNames(random, plan.Extra)) {
        letters.push_back(drawn);
    }
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const RectTransform* label = Part(screen, "Fall" + std::to_string(i + 1) + "/Label");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->gameObject()->GetComponent<Engine::TextComponent>()->text(), letters[i]);
    }
    RectTransform* faller = Part(screen, "Fall1");
    ASSERT_NE(faller, nullptr);
    const float standing = faller->anchoredPosition().y;
    engine.StepFrames(3, 0.05f);
    const Engine::Vector2 mid = At(screen);
    EXPECT_GT(mid.y, from.y) << "in the air";
    RectTransform* jumping = Part(screen, "Fall1");
    ASSERT_NE(jumping, nullptr) << "still falling at 0.9 s";
    EXPECT_GT(jumping->anchoredPosition().y, standing) << "from the start point the fallen jump off first";
    engine.StepFrames(10, 0.05f);
    EXPECT_TRUE(Stands(screen, first)) << "landed after 0.7 + 0.45 s";
    EXPECT_NE(mid, At(screen)) << "mid-jump at 0.9 s";
    RectTransform* landed = Part(screen, "Fall1");
    ASSERT_NE(landed, nullptr) << "sinking where it landed at 1.4 s";
    const Engine::Vector2 to = At(screen);
    // With a share of -7 the marker lands 7 to the left of the group's own landing point. Its
    // depth is 50 + 13 = 63, and since it has begun to sink by now, the height is checked as a
    // range down to FallDepth.
    EXPECT_FLOAT_EQ(landed->anchoredPosition().x, to.x - 7) << "sideways of the group's landing";
    EXPECT_LE(landed->anchoredPosition().y, to.y - 63) << "63 below, then sinking";
    EXPECT_GE(landed->anchoredPosition().y, to.y - 63 - CrocoQuestEventScreenVc::FallDepth);
    engine.StepFrames(8, 0.05f);
    EXPECT_EQ(fallers(), 0U) << "the fallen sank, faded and went";

    // The stored step was marked as seen when it started, so the second opening has nothing to
    // play and draws the group where the win put it.
    manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
    Settle();
    screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(Stands(screen, Part(screen, "Crocodile1"))) << "a reopened screen stands still";
}

TEST_F(CrocoQuestRaceScreen, AWonRaceStandsAtTheFinishAndKeepsItsCountdown) {
    Begin();
    Event()->MetaData().SetFlag(CrocoQuestEventFlags::BannerShown);
    for (int won = 0; won < 3; ++won) {
        Win();
    }
    ASSERT_TRUE(Event()->IsRaceComplete());
    CrocoQuestEventScreenVc* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->Settings()->Finish) << "the countdown stays to the event's end";
    // Looks the lid up at each call instead of keeping a pointer, so it reads the part that is in
    // the picture at that moment.
    const auto lid = [&] { return Part(screen, "Finish/Chest/Lid")->anchoredPosition().y; };
    ASSERT_NE(Part(screen, "Finish/Chest/Lid"), nullptr);
    const float shut = lid();
    // Twenty-seven frames after the first two make 1.45 s, when the pulse is near its peak. The
    // lid must not have moved by then, as it opens after the pulse.
    engine.StepFrames(27, 0.05f);
    EXPECT_NEAR(Part(screen, "Finish/Chest")->localScale().x, CrocoQuestEventScreenVc::PulseScale, 0.05f)
        << "the chest pulses once the group lands, at its height at 1.45 s";
    EXPECT_FLOAT_EQ(lid(), shut) << "still shut mid-pulse";
    Settle();
    EXPECT_NEAR(Part(screen, "Finish/Chest")->localScale().x, 1.0f, 1e-3f) << "and settles back";
    EXPECT_GT(lid(), shut) << "open after its pulse";
    // The chest's bound call "shut" reaches the lid's layout of that name.
    Part(screen, "Finish/Chest")
        ->gameObject()
        ->GetComponent<CrocoQuestGamehostEventsInvoker>()
        ->InvokeEventByKey("shut");
    EXPECT_FLOAT_EQ(lid(), shut);
    const Engine::Vector2 at = At(screen);
    RectTransform* finish = Part(screen, "Finish");
    ASSERT_NE(finish, nullptr);
    EXPECT_GT(at.y, Part(screen, "Crocodile2")->anchoredPosition().y) << "past the last crocodile";
    // The group stands at an offset on the finish, so its height is compared within the size of
    // the finish and not exactly.
    EXPECT_LT(std::abs(at.y - finish->anchoredPosition().y), finish->sizeDelta().y) << "on the finish";
}

// The module's settings turn the fade on: the screen opens out of an
// opaque cover that clears over 0.1 s and closes into it over 0.1 s; off,
// no cover shows. It closes either way.
TEST_F(CrocoQuestRaceScreen, WithTheOpenFadeTheScreenShowsOutOfItsCoverAndHidesIntoIt) {
    for (const bool fades : {true, false}) {
        SCOPED_TRACE(fades);
        // The file must be written before Begin, which starts the controller that reads it. The
        // stream is a temporary and closes at the end of the statement, so the text is on the disk
        // by then.
        std::ofstream(settingsFile) << (fades ? R"({"UseOpenFade": true})" : R"({"UseOpenFade": false})");
        Begin();
        controller->CommonData().SetFlag(CrocoQuestCommonFlags::TutorialShown);
        ASSERT_TRUE(ui.OpenEventScreen(7001, "g_event_banner_active"));
        // Small frames are needed here: the usual 0.05 s would take two steps for the whole fade.
        // The readings are at 0.01 s and 0.06 s, and at 0.11 s the cover must be gone.
        engine.StepFrames(1, 0.01f);
        auto* screen = Top<CrocoQuestEventScreenVc>();
        ASSERT_NE(screen, nullptr);
        Shared::EventScreenFader* fader = screen->_fader.Get();
        ASSERT_NE(fader, nullptr);
        EXPECT_EQ(fader->_fade->activeSelf(), fades);
        if (fades) {
            const float opening = fader->_graphic->color().a;
            engine.StepFrames(5, 0.01f);
            const float midway = fader->_graphic->color().a;
            EXPECT_GT(opening, midway) << "clearing";
            EXPECT_GT(midway, 0.0f) << "not yet clear at 0.06 s";
        }
        engine.StepFrames(5, 0.01f);
        EXPECT_FALSE(fader->_fade->activeSelf()) << "cleared after 0.1 s";

        Settle();
        ASSERT_EQ(Top<CrocoQuestEventScreenVc>(), screen);
        // A handle instead of the plain pointer, so that the test can ask after the closing
        // whether the screen still exists without reading a destroyed object.
        const Engine::Handle<CrocoQuestEventScreenVc> closing(screen);
        ASSERT_TRUE(manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true));
        if (fades) {
            engine.StepFrames(5, 0.01f);
            // While the cover darkens the window has to stay alive and active. If it were hidden
            // at once, the cover, which is part of it, would vanish too.
            ASSERT_NE(closing.Get(), nullptr) << "the window waits for its cover";
            EXPECT_TRUE(closing->gameObject()->activeSelf());
            EXPECT_TRUE(fader->_fade->activeSelf()) << "the cover shows as it closes";
            const float midway = fader->_graphic->color().a;
            EXPECT_GT(midway, 0.0f) << "darkening at 0.05 s";
            EXPECT_LT(midway, 1.0f);
            engine.StepFrames(6, 0.01f);
        }
        Settle();
        EXPECT_FALSE(IsOpen<CrocoQuestEventScreenVc>());
        ASSERT_NE(closing.Get(), nullptr) << "kept for its next opening";
        EXPECT_FALSE(closing->gameObject()->activeSelf()) << "hidden once covered";
        controller.reset();
    }
}

TEST_F(CrocoQuestRaceScreen, ClosingMidJumpLeavesNoTweenWritingToTheGoneGroup) {
    Begin();
    Win();
    ASSERT_NE(OpenScreen(), nullptr);
    // Sixteen frames after the first two make 0.9 s, between the start of the step at 0.7 s and
    // its landing at 1.15 s. Settle then runs well past the landing, so a tween left alive would
    // write to the group in that time.
    engine.StepFrames(16, 0.05f);
    manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
    Settle();
    EXPECT_FALSE(IsOpen<CrocoQuestEventScreenVc>());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// The screen's flows on the frame clock (0.05 s a frame): the buttons
// through a step, the finish's rewards popup, the loss's way out, the first
// opening's tutorial and back.
class CrocoQuestScreenFlows : public CrocoQuestRaceScreen {
protected:
    static bool InfoOn(CrocoQuestEventScreenVc* screen) { return screen->_info->interactable(); }
    // The sounds are recorded with the event's id behind their name, so the check holds for event
    // 7001, the one the fixture starts by default.
    bool Played(const std::string& sound) const {
        return std::ranges::find(sounds->Played, sound + "_7001") != sounds->Played.end();
    }
};

TEST_F(CrocoQuestScreenFlows, WithNothingToStepPlayAndInfoWorkAtOnce) {
    Begin();
    CrocoQuestEventScreenVc* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // Asked right after opening, with no frames in between beyond those of OpenScreen: without a
    // step there is no reason to hold the buttons back.
    EXPECT_TRUE(screen->AreButtonsOn());
    EXPECT_TRUE(InfoOn(screen));
    Settle();
    Press(screen->_info);
    Settle();
    EXPECT_TRUE(IsOpen<Core::CommonTutorialPopupVc>()) << "info opens the tutorial";
    EXPECT_EQ(Sent("lo_screen", "type"), (Lines{"ge_screen", "croco_quest_tutorial"}));
    EXPECT_EQ(Sent("lo_screen_action", "action"), Lines{"tutorial"});
}

// The tutorial's pages are the page templates its asset names, in the
// asset's order; with an asset that does not read, or a page the game has
// no template of, the info button opens nothing.
TEST_F(CrocoQuestScreenFlows, TheTutorialShowsThePagesItsAssetNames) {
    struct Case {
        const char* Name;
        std::string Asset;
        Lines Keys;
    };
    const Case cases[] = {
        {"two pages, the prize first",
         R"({"TutorialPages": ["croco_quest.tutorial_prize", "croco_quest.tutorial_race"]})",
         {"um_croco_tutorial_page_3", "um_croco_tutorial_page_1"}},
        {"not JSON", "{", {}},
        {"names that are not texts", R"({"TutorialPages": [1]})", {}},
        {"no pages", R"({"TutorialPages": []})", {}},
        {"a page the game lacks",
         R"({"TutorialPages": ["croco_quest.tutorial_race", "croco_quest.nope"]})",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The asset has to be in place before Begin. A case with no keys stands for a tutorial
        // that must not open, whatever the reason.
        bundles.Assets["TutorialsPath.asset"] = {c.Asset.begin(), c.Asset.end()};
        Begin();
        CrocoQuestEventScreenVc* screen = OpenScreen();
        ASSERT_NE(screen, nullptr);
        Settle();
        Press(screen->_info);
        Settle();
        auto* popup = Top<Core::CommonTutorialPopupVc>();
        ASSERT_EQ(popup != nullptr, !c.Keys.empty());
        if (popup) {
            Lines keys;
            for (const auto* page :
                 popup->gameObject()->GetComponentsInChildren<Core::CommonTutorialSliderPage>(true)) {
                keys.push_back(page->LocalizationKey());
            }
            // The first case names the pages in the reverse of their numbers, so a popup that used
            // a fixed order of its own would fail here.
            EXPECT_EQ(keys, c.Keys);
            EXPECT_EQ(popup->PagesCount(), static_cast<int>(c.Keys.size()));
            manager->Close(Corvane::Core::TypeKey::Of<Core::CommonTutorialPopupVc>(), true);
            Settle();
        }
        manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
        Settle();
        // The next case needs a new controller, because the event would otherwise go on with the
        // assets it has read already.
        controller.reset();
    }
}

// With the settings the game ships, the screen's buttons click with a sound
// the game's own sound set holds, with a clip that is there.
TEST_F(CrocoQuestScreenFlows, ItsButtonsClickWithTheShippedClickSound) {
    const std::filesystem::path assets = std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets";
    // Points the fixture at the settings the game ships, before the controller starts. The test
    // thus joins two files, the settings that name the click and the sound set that has to hold
    // it, and fails when one is renamed without the other.
    settingsFile = assets / "settings" / "CrocoQuestSettings.json";
    Begin();
    CrocoQuestEventScreenVc* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    Settle();
    // Opening the screen may have played something, so the list is emptied and its first entry
    // after the press is the click.
    sounds->Played.clear();
    Press(screen->_info);
    ASSERT_FALSE(sounds->Played.empty());
    const std::string click = sounds->Played.front();
    ASSERT_FALSE(click.empty()) << "a click with no sound";
    std::ifstream file(assets / "settings" / "sounds" / "game_sounds.json");
    const nlohmann::json shipped = nlohmann::json::parse(file);
    const auto& set = shipped.at("Sounds");
    const auto found =
        std::find_if(set.begin(), set.end(), [&](const nlohmann::json& s) { return s.at("Id") == click; });
    ASSERT_NE(found, set.end()) << click << " is not a sound of the game";
    // The clip's path in the sound set is relative to the assets folder. Its first clip must be a
    // real file; an entry alone would still leave the button silent.
    EXPECT_TRUE(
        std::filesystem::is_regular_file(assets / found->at("Clips").at(0).at("File").get<std::string>()));
}

TEST_F(CrocoQuestScreenFlows, AWonLevelsStepTakesTheButtonsOffUntilAfterTheLanding) {
    Begin();
    Win();
    CrocoQuestEventScreenVc* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->AreButtonsOn()) << "off from the show";
    EXPECT_FALSE(InfoOn(screen));
    // Twenty-two frames after the first two make 1.2 s, just past the landing at 1.15 s. Sixteen
    // more reach 2.0 s, past 1.15 + 0.8 = 1.95 s, when the buttons come back.
    engine.StepFrames(22, 0.05f);
    EXPECT_TRUE(Stands(screen, Part(screen, "Crocodile1"))) << "landed at 1.15 s";
    EXPECT_FALSE(screen->AreButtonsOn()) << "still off at 1.2 s";
    engine.StepFrames(16, 0.05f);
    EXPECT_TRUE(screen->AreButtonsOn()) << "back 0.8 s after the landing";
    EXPECT_TRUE(InfoOn(screen));
    EXPECT_TRUE(adapter.Log.empty()) << "a win stays on the race";
}

TEST_F(CrocoQuestScreenFlows, TheLastWinPlaysTheFinishThenTheRewardsPopupAndTheButtonsReturnAfterItsClose) {
    Begin();
    Event()->MetaData().SetFlag(CrocoQuestEventFlags::BannerShown);
    for (int won = 0; won < 3; ++won) {
        Win();
    }
    CrocoQuestEventScreenVc* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    engine.StepFrames(22, 0.05f);
    EXPECT_TRUE(Played("croco_finish")) << "at the landing";
    EXPECT_FALSE(IsOpen<Core::CommonRewardPopupVc>()) << "the finish pulses first";
    // These frames lead from 1.2 s to 1.9 s. The popup has to wait for the finish's pulse, or it
    // would cover the chest while it opens.
    engine.StepFrames(14, 0.05f);
    EXPECT_TRUE(IsOpen<Core::CommonRewardPopupVc>()) << "after the pulse";
    // Two seconds pass with the popup open, far more than the 0.8 s after a landing. The buttons
    // still being off shows that their wait counts from the popup's close.
    engine.StepFrames(40, 0.05f);
    EXPECT_FALSE(screen->AreButtonsOn()) << "while the popup is open";
    manager->Close(Corvane::Core::TypeKey::Of<Core::CommonRewardPopupVc>(), true);
    // Half a second after the close is too early, 1.1 s after it is late enough, so the 0.8 s lie
    // between the two checks.
    engine.StepFrames(10, 0.05f);
    EXPECT_FALSE(screen->AreButtonsOn());
    engine.StepFrames(12, 0.05f);
    EXPECT_TRUE(screen->AreButtonsOn()) << "0.8 s after the close";
}

TEST_F(CrocoQuestScreenFlows, ALostLevelDropsThePlayerAndOpensTheStartScreenAfterTheLanding) {
    Begin();
    Lose();
    CrocoQuestEventScreenVc* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->AreButtonsOn());
    // At 0.9 s the fall has begun. The player's marker has been taken out of the group, which goes
    // on without it.
    engine.StepFrames(16, 0.05f);
    EXPECT_EQ(Part(screen, "Group/Player"), nullptr) << "the player's marker left the group";
    engine.StepFrames(6, 0.05f);
    EXPECT_TRUE(Played("croco_user_fail")) << "at the landing";
    EXPECT_TRUE(adapter.Log.empty());
    // From 1.2 s to 2.0 s: the start screen is asked for 0.8 s after the landing at 1.15 s, and
    // the log must still be empty before that.
    engine.StepFrames(16, 0.05f);
    EXPECT_EQ(adapter.Log, Lines{"start screen"}) << "0.8 s later";
}

TEST_F(CrocoQuestScreenFlows, TheFirstOpeningsTutorialComesAfterHalfASecondAndTheStepWaitsForItsClose) {
    Begin();
    Win();
    CrocoQuestEventScreenVc* screen = OpenScreen(true);
    ASSERT_NE(screen, nullptr);
    const Engine::Vector2 start = At(screen);
    // With the two frames of OpenScreen this is 0.4 s and the next four make 0.6 s, on either side
    // of the half second.
    engine.StepFrames(6, 0.05f);
    EXPECT_FALSE(IsOpen<Core::CommonTutorialPopupVc>()) << "not yet at 0.4 s";
    engine.StepFrames(4, 0.05f);
    EXPECT_TRUE(IsOpen<Core::CommonTutorialPopupVc>());
    EXPECT_TRUE(controller->CommonData().HasFlag(CrocoQuestCommonFlags::TutorialShown));
    // Without the tutorial the group would have landed long before these two seconds are over, so
    // an unchanged position shows that the step is held back.
    engine.StepFrames(40, 0.05f);
    EXPECT_EQ(At(screen), start) << "the step waits for the tutorial";
    manager->Close(Corvane::Core::TypeKey::Of<Core::CommonTutorialPopupVc>(), true);
    engine.StepFrames(20, 0.05f);
    EXPECT_TRUE(Stands(screen, Part(screen, "Crocodile1"))) << "and runs once it closed";
}

// Mended: a tutorial that cannot open would leave the step waiting for a
// close that never comes, with play and info off for good.
TEST_F(CrocoQuestScreenFlows, ATutorialThatCannotOpenStartsTheStepAtOnce) {
    Begin();
    Win();
    // The event's bundle is copied, changed and set again, so the rest of it stays as it was. An
    // empty path leaves the tutorial with nothing to read.
    CrocoQuestEventBundleData bundle = *Event()->Bundle();
    bundle.TutorialsPath.clear();
    Event()->SetBundle(bundle);
    CrocoQuestEventScreenVc* screen = OpenScreen(true);
    ASSERT_NE(screen, nullptr);
    // The step is timed from the show as if there were no tutorial: at 1.1 s the group is over the
    // crocodile, and by 1.9 s the buttons are back.
    engine.StepFrames(20, 0.05f);
    EXPECT_FALSE(IsOpen<Core::CommonTutorialPopupVc>());
    EXPECT_TRUE(Stands(screen, Part(screen, "Crocodile1")));
    engine.StepFrames(16, 0.05f);
    EXPECT_TRUE(screen->AreButtonsOn());
}

TEST_F(CrocoQuestScreenFlows, BackReturnsToTheResultScreenWhenOpenedFromItElseToTheStartScreen) {
    struct Case {
        bool FromWinScreen;
        const char* Lands;
    };
    for (const Case& c : {Case{true, "win screen"}, Case{false, "start screen"}}) {
        SCOPED_TRACE(c.Lands);
        Begin();
        controller->CommonData().SetFlag(CrocoQuestCommonFlags::TutorialShown);
        adapter.Log.clear();
        ASSERT_TRUE(ui.TryOpenEventScreen(*Event(), c.FromWinScreen, "g_event_winscreen"));
        engine.StepFrames(2, 0.05f);
        Settle();
        auto* screen = Top<CrocoQuestEventScreenVc>();
        ASSERT_NE(screen, nullptr);
        Press(screen->_back);
        // Read right after the press, with no frame between: the button asks for the screen to
        // return to at once.
        EXPECT_EQ(adapter.Log, Lines{c.Lands});
        EXPECT_EQ(Sent("lo_screen_action", "action"), Lines{"back"});
        // The windows' adapter just records the request here, so the event's screen is still open
        // and the test has to close it before the next case.
        manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
        Settle();
        analytics->Clear();
    }
}

// Before the result screen the race's unseen step plays on a screen with
// nothing to press and no first-opening tutorial; it closes itself after
// the step (a loss too, with no start screen) and then calls back. A
// result already shown opens nothing, nor a module that did not ask for
// the feature.
TEST_F(CrocoQuestScreenFlows, APreWinScreenPlaysTheStepThenClosesItselfAndCallsBack) {
    struct Case {
        const char* Name;
        bool Lost;
    };
    for (const Case& c : {Case{"a won level", false}, Case{"a lost level", true}}) {
        SCOPED_TRACE(c.Name);
        showPreWin = true;
        // Both lines come before Begin, since the controller is given its features when it starts.
        // The feature holds the fixture's ui, which Begin then binds to the new controller.
        preWin = std::make_shared<CrocoQuestFeaturePreWinScreenAnimation>(ui);
        Begin();
        ASSERT_EQ(controller->GetFeature<Core::IEventTypeFeaturePreWinScreenAnimation>(), preWin);
        adapter.Log.clear();
        if (c.Lost) {
            Lose();
        } else {
            Win();
        }
        int done = 0;
        ASSERT_TRUE(preWin->TryShowPreWinScreenAnimation([&done] { ++done; }));
        engine.StepFrames(2, 0.05f);
        auto* screen = Top<CrocoQuestEventScreenVc>();
        ASSERT_NE(screen, nullptr);
        // The buttons are hidden, not merely switched off: a press could lead away from a screen
        // that closes itself and would leave the callback waiting.
        for (const auto* button : {&screen->_play, &screen->_info, &screen->_back}) {
            EXPECT_FALSE((*button)->gameObject()->activeSelf()) << "nothing to press";
        }
        // At 1.2 s the group has landed, but the callback must not have run, because the result
        // screen would then open over the race.
        engine.StepFrames(22, 0.05f);
        EXPECT_TRUE(IsOpen<CrocoQuestEventScreenVc>()) << "landed, still shown";
        EXPECT_EQ(done, 0);
        engine.StepFrames(16, 0.05f);
        Settle();
        EXPECT_FALSE(IsOpen<CrocoQuestEventScreenVc>()) << "closed itself 0.8 s after the landing";
        EXPECT_EQ(done, 1) << "called back once gone";
        EXPECT_FALSE(IsOpen<Core::CommonTutorialPopupVc>()) << "no first-opening tutorial";
        EXPECT_TRUE(adapter.Log.empty()) << "no start screen";
        // The step counts as seen once it has played. The refusal tells the caller to go on to the
        // result screen without waiting, so the callback given here is not needed.
        EXPECT_FALSE(preWin->TryShowPreWinScreenAnimation([&done] { ++done; })) << "the step was shown";
    }
    showPreWin = false;
    Begin();
    EXPECT_EQ(controller->GetFeature<Core::IEventTypeFeaturePreWinScreenAnimation>(), nullptr)
        << "not asked for";
}

// The play button stands higher on a tablet, the water ending above it;
// both rows keep the body's width less their sides.
TEST_F(CrocoQuestRaceScreen, ThePlayButtonAndTheWaterFollowTheDeviceKind) {
    struct Case {
        const char* Name;
        bool Tablet;
        float PlayY;
    };
    for (const Case& c : {Case{"phone", false, 24}, Case{"tablet", true, 52}}) {
        SCOPED_TRACE(c.Name);
        // The device kind belongs to a windows manager, so each case gets its own canvas and
        // manager, and the adapter is pointed at it before the race begins.
        GameObject* device = GameObject::Create("DeviceCanvas");
        device->rectTransform()->SetSizeDelta({768, 1024});
        device->AddComponent<Engine::Canvas>();
        auto* deviceWindows = device->AddComponent<VaneUI::WindowsManager>();
        // The scene is passed as its base type together with a device type that answers with the
        // case's kind, tablet or not.
        deviceWindows->Initialize(std::shared_ptr<VaneUI::UiSceneSettingsBase>(scene_),
                                  std::make_shared<Fakes::FixedDeviceType>(c.Tablet), nullptr);
        deviceWindows->Open<StartScreen>();
        adapter.Manager = deviceWindows;
        Begin();
        controller->CommonData().SetFlag(CrocoQuestCommonFlags::TutorialShown);
        ASSERT_TRUE(ui.OpenEventScreen(7001, "g_event_banner_active"));
        engine.StepFrames(2, 0.05f);
        // Top asks the fixture's own manager, which has no event screen in this test, so the
        // second manager is asked directly.
        auto* screen = dynamic_cast<CrocoQuestEventScreenVc*>(deviceWindows->GetTop().get());
        ASSERT_NE(screen, nullptr);
        const RectTransform* play = screen->_play->rectTransform();
        EXPECT_FLOAT_EQ(play->anchoredPosition().y, c.PlayY);
        // The water ends 6 above the play button: the lower edge is the button's place, its height
        // and that gap. On a tablet it moves up with the button by 28, from 24 to 52.
        EXPECT_FLOAT_EQ(screen->_race->offsetMin().y, c.PlayY + play->sizeDelta().y + 6);
        EXPECT_FLOAT_EQ(play->rect().width, 279);
        EXPECT_FLOAT_EQ(
            screen->_progress->transform()->parent()->parent()->gameObject()->rectTransform()->rect().width,
            279);
        // The order matters: the controller goes while its windows still exist, then the canvas,
        // and last the adapter returns to the fixture's manager, so that it does not keep a
        // pointer to a destroyed one.
        controller.reset();
        Engine::Object::DestroyImmediate(device);
        adapter.Manager = manager;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// Mended: settings that would break a division or an index of the race
// keep the screen shut, reported once, and the caller goes on without it.
TEST_F(CrocoQuestRaceScreen, ScreenSettingsThatBreakALimitKeepTheScreenShutWithOneReport) {
    const char* const assets[] = {
        R"({"ScrollSettings": {"Palette": []}})", R"({"ScrollSettings": {"XPositions": 1}})",
        R"({"ScrollSettings": {"LinePatterns": [{"LineMaxCapacity": 2, "Variants": [[[0, 0]]]}]}})"};
    // An event each: the report is once per event for the session.
    std::uint32_t eventId = 7001;
    for (const char* asset : assets) {
        SCOPED_TRACE(asset);
        bundles.Assets["ScreenSettingsPath.asset"] = {asset, asset + std::strlen(asset)};
        Begin({Testing::Race3Config(eventId)});
        controller->CommonData().SetFlag(CrocoQuestCommonFlags::TutorialShown);
        // Asked twice on purpose. The second ask must be refused like the first, but without a
        // second report, as the comparison with a single line below shows.
        EXPECT_FALSE(ui.OpenEventScreen(eventId, "g_event_banner_active"));
        EXPECT_FALSE(ui.OpenEventScreen(eventId, "g_event_banner_active"));
        Settle();
        EXPECT_FALSE(IsOpen<CrocoQuestEventScreenVc>());
        EXPECT_EQ(Sent("game_handled_exception", "object"),
                  Lines{"ev_" + std::to_string(eventId) + "_resources_12"})
            << "once";
        EXPECT_EQ(Sent("game_handled_exception", "reason"), Lines{"invalid_value"});
        // A new event for the next asset; with the same id its report would be held back as
        // already sent.
        ++eventId;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// A turn of the screen mid-step: three frames later the picture is fitted
// to its (now shorter) water again, scrolling in it where it fitted before,
// and the group still lands where it jumps to.
TEST_F(CrocoQuestRaceScreen, ATurnFitsThePictureAgainThreeFramesLaterAndTheStepGoesOn) {
    Begin();
    Win();
    CrocoQuestEventScreenVc* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    // At 0.9 s the group is in the middle of its jump, so the refit has to work on a picture that
    // is moving.
    engine.StepFrames(16, 0.05f);
    RectTransform* picture = Part(screen, "");
    auto* scroll = screen->_race->gameObject()->GetComponent<Engine::ScrollRect>();
    ASSERT_TRUE(picture && scroll);
    ASSERT_FALSE(scroll->vertical()) << "race3 fits the phone's water";
    const float bottom = picture->anchoredPosition().y;
    EXPECT_GT(bottom, 0) << "with water to spare below the start";
    auto* body = dynamic_cast<RectTransform*>(screen->_race->parent());
    ASSERT_NE(body, nullptr);
    // The body is made shorter by hand and the turn is then announced, since in the test no real
    // screen turns. At 340 the water is too low for the picture, which fitted before.
    body->SetSizeDelta({body->sizeDelta().x, 340});
    manager->OrientationChanged().Invoke(VaneUI::VaneScreenOrientation::Landscape);
    // Two frames must change nothing and two more go past the third, so the delay is caught from
    // both sides.
    engine.StepFrames(2, 0.05f);
    EXPECT_FALSE(scroll->vertical()) << "not before the third frame";
    EXPECT_EQ(picture->anchoredPosition().y, bottom);
    engine.StepFrames(2, 0.05f);
    EXPECT_GT(picture->sizeDelta().y, screen->_race->rect().height);
    EXPECT_TRUE(scroll->vertical()) << "now it scrolls in the shorter water";
    // A positive place would leave water below the picture, as before the turn. Now that it
    // scrolls, its lower edge is at the water's lower edge or beneath it.
    EXPECT_LE(picture->anchoredPosition().y, 0);
    EXPECT_EQ(picture->localScale().y, 1) << "at its own size";
    engine.StepFrames(10, 0.05f);
    EXPECT_TRUE(Stands(screen, Part(screen, "Crocodile1"))) << "the step went on";
}

// A race taller than its water scrolls there at its own size, from the
// middle to the group over half a second.
TEST_F(CrocoQuestRaceScreen, ATallRaceScrollsToTheGroupAtItsOwnSize) {
    GameObject* area = GameObject::Create("Race");
    area->rectTransform()->SetSizeDelta({303, 380});
    // Thirty levels with two won: far too tall for 380, with the group near the lower end. Drawn
    // without a screen, the picture shows its own layout and scrolling alone.
    RectTransform* group = CrocoQuestRacePicture::Draw(*area->rectTransform(), {30, 2, 5, {}});
    auto* scroll = area->GetComponent<Engine::ScrollRect>();
    ASSERT_TRUE(group && scroll);
    RectTransform* picture = scroll->content();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(scroll->vertical());
    EXPECT_EQ(picture->localScale().y, 1);
    CrocoQuestRacePicture::ScrollToGroup(*area->rectTransform(), group->anchoredPosition().y);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f) << "from the middle";
    // Twelve frames are 0.6 s, a little longer than the scroll takes.
    engine.StepFrames(12, 0.05f);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.1f) << "down to the group near the start";
    // The group's height in the picture plus the picture's shift is its height in the water. Half
    // of 380 is 190, so the group is centred and not held at an end of the scroll.
    EXPECT_NEAR(group->anchoredPosition().y + picture->anchoredPosition().y, 190, 1)
        << "in the middle of the water";
    Engine::Object::DestroyImmediate(area);
}

// Every racer of a group stands clear of the others, drawn as the game's
// racer figure in its colour, the player in front: from the player alone
// to the player with all ten shown rivals.
TEST_F(CrocoQuestRaceScreen, EachRacerStandsApartAsTheRacerFigure) {
    CrocoQuestRacePicture::Markers markers;
    markers.Racer = Engine::TextureLoader::SpriteOrPlaceholder(
        Engine::TextureLoader::FromPngFile(TALLYRUN_SOURCE_DIR "/assets/sprites/events/racer.png"), "racer");
    ASSERT_NE(markers.Racer, nullptr) << "the game ships the racer figure";
    GameObject* area = GameObject::Create("Race");
    area->rectTransform()->SetSizeDelta({303, 380});
    // The counts go from the player alone to the ten shown rivals, with steps that leave lines of
    // the formation partly filled.
    for (const std::uint32_t shown : {0U, 1U, 2U, 4U, 5U, 7U, 10U}) {
        SCOPED_TRACE(shown);
        CrocoQuestRacePicture::Standing standing{3, 1, 14, {}};
        for (std::uint32_t key = 1; key <= shown; ++key) {
            standing.Shown.emplace_back(key, std::string(1, static_cast<char>('A' + key - 1)));
        }
        RectTransform* group = CrocoQuestRacePicture::Draw(*area->rectTransform(), standing, {}, {}, markers);
        ASSERT_NE(group, nullptr);
        const std::vector<RectTransform*> racers = CrocoQuestRacePicture::GroupMarkers(*group);
        ASSERT_EQ(racers.size(), shown + 1);
        for (RectTransform* racer : racers) {
            const auto* image = racer->gameObject()->GetComponent<Engine::Image>();
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(image->sprite(), markers.Racer.get()) << racer->gameObject()->name();
        }
        // The markers are placed by their middle, so the lower edge is half a height below it. The
        // figure whose lower edge is lowest looks nearest to the viewer.
        const auto bottom = [](const RectTransform* r) {
            return r->anchoredPosition().y - r->sizeDelta().y / 2;
        };
        for (std::size_t i = 0; i < racers.size(); ++i) {
            EXPECT_LE(bottom(racers[0]), bottom(racers[i])) << "the player in front";
            for (std::size_t j = i + 1; j < racers.size(); ++j) {
                const Engine::Vector2 gap = racers[i]->anchoredPosition() - racers[j]->anchoredPosition();
                // Half the sum of the two sizes is the distance at which two boxes touch. They are
                // apart when the gap reaches it on one axis; it need not on both. The hundredth
                // allows for boxes that just touch.
                const Engine::Vector2 reach = (racers[i]->sizeDelta() + racers[j]->sizeDelta()) / 2;
                EXPECT_TRUE(std::abs(gap.x) >= reach.x - 0.01f || std::abs(gap.y) >= reach.y - 0.01f)
                    << racers[i]->gameObject()->name() << " and " << racers[j]->gameObject()->name()
                    << " overlap";
            }
        }
    }
    Engine::Object::DestroyImmediate(area);
}

// The river's banks, islands and chest are the game's drawings in their own
// colours, not blocks; the chain's crocodiles are its drawing in their
// state's colour, which a change of state tints, turned to the side each
// faces, their numbers left unturned.
TEST_F(CrocoQuestRaceScreen, TheRiverIsDrawnAndEachCrocodileIsTheDrawingTurnedTheWayItFaces) {
    const std::filesystem::path assets = std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets";
    const auto drawing = [&](const char* name) {
        auto sprite = Core::LoadEventPicture(assets, name);
        EXPECT_NE(sprite, nullptr) << "the game ships " << name;
        return sprite;
    };
    CrocoQuestRacePicture::Markers markers;
    markers.Crocodile = drawing("crocodile_side");
    // The order is that of the fields: start bank, island, finish bank, chest body, lid and strip.
    // The strip is left null, since this race is not drawn for a tablet.
    markers.River = {drawing("bank_start"), drawing("island"),    drawing("bank_finish"),
                     drawing("chest_body"), drawing("chest_lid"), nullptr};
    GameObject* area = GameObject::Create("Race");
    area->rectTransform()->SetSizeDelta({303, 380});
    CrocoQuestCrocodilesSettings layout;
    // Runs of one make the facing change at each crocodile, so the three of them must alternate,
    // whatever columns they stand in.
    layout.DirectionPattern = {1};
    CrocoQuestRacePicture::Draw(*area->rectTransform(), {4, 1, 14, {}}, layout, {}, markers);
    const auto part = [&](const std::string& path) {
        Engine::Transform* found = area->transform()->Find("Picture");
        return found ? found->Find(path) : nullptr;
    };
    for (const auto& [path, sprite] : {std::pair{"Start", markers.River.Start},
                                       {"Island1", markers.River.Island},
                                       {"Finish", markers.River.Finish}}) {
        SCOPED_TRACE(path);
        Engine::Transform* shown = part(path);
        ASSERT_NE(shown, nullptr);
        const auto* image = shown->gameObject()->GetComponent<Engine::Image>();
        EXPECT_EQ(image->sprite(), sprite.get());
        EXPECT_EQ(image->color(), Engine::Color::white()) << "in its own colours";
    }
    Engine::Transform* chest = part("Finish") ? part("Finish")->Find("Chest") : nullptr;
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->gameObject()->GetComponent<Engine::Image>()->sprite(), markers.River.Chest.get());
    EXPECT_EQ(chest->Find("Lock"), nullptr) << "no block of a lock on the drawn body";
    ASSERT_NE(chest->Find("Lid"), nullptr);
    EXPECT_EQ(chest->Find("Lid")->gameObject()->GetComponent<Engine::Image>()->sprite(),
              markers.River.ChestLid.get());

    std::vector<float> turns;
    std::vector<Engine::Color> colours;
    for (const char* name : {"Crocodile1", "Crocodile2", "Crocodile3"}) {
        SCOPED_TRACE(name);
        Engine::Transform* crocodile = part(name);
        ASSERT_NE(crocodile, nullptr);
        EXPECT_EQ(crocodile->Find("Head"), nullptr) << "no plain block's head";
        Engine::Transform* body = crocodile->Find("Body");
        ASSERT_NE(body, nullptr);
        EXPECT_EQ(body->gameObject()->GetComponent<Engine::Image>()->sprite(), markers.Crocodile.get());
        // The turn is a negative x scale on the body alone. The crocodile above it keeps scale 1,
        // because a mirrored parent would also mirror the number.
        turns.push_back(body->localScale().x);
        colours.push_back(body->gameObject()->GetComponent<Engine::Image>()->color());
        EXPECT_EQ(crocodile->localScale().x, 1) << "its number reads";
    }
    ASSERT_EQ(turns.size(), 3U);
    // One level is won, so the first crocodile is the active one and the second is still ahead.
    // Their colours must differ, or the change of state further down would prove nothing.
    EXPECT_NE(colours[0], colours[1]) << "a crossed crocodile and the next one differ";
    EXPECT_EQ(turns[0], -turns[1]) << "a pattern of runs of one: its crocodiles face in turn";
    EXPECT_EQ(turns[1], -turns[2]);
    // The first one's state given to the next: its drawing takes the colour.
    const auto chain =
        CrocoQuestPictureLayout::LayOutChain(layout, 303, CrocoQuestRacePicture::CrocodileSize, 4, 1);
    // The crocodiles are counted from 0 here, so index 1 is the part named Crocodile2.
    CrocoQuestRacePicture::SetCrocodileState(*CrocoQuestRacePicture::Crocodile(*area->rectTransform(), 1),
                                             chain.Crocodiles.at(0).State);
    // The colour is tinted over time, so half a second passes before it is compared.
    engine.StepFrames(10, 0.05f);
    EXPECT_EQ(part("Crocodile2")->Find("Body")->gameObject()->GetComponent<Engine::Image>()->color(),
              colours[0]);
    Engine::Object::DestroyImmediate(area);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// The event knows its screen is open from the show to the hide (its end
// closes an open screen).
TEST_F(CrocoQuestRaceScreen, TheEventHoldsItsScreenOpenFromTheShowToTheHide) {
    Begin();
    ASSERT_NE(OpenScreen(), nullptr);
    // Asked before Settle, so the event has to know of its screen from the show and not from the
    // end of the opening animation.
    EXPECT_TRUE(Event()->States().IsOpen());
    Settle();
    manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
    Settle();
    EXPECT_FALSE(Event()->States().IsOpen());
}

// A hide step that throws is reported with the screen as its subject, and
// the hide still completes: the window goes.
TEST_F(CrocoQuestRaceScreen, AHideThatThrowsIsReportedAndStillCompletes) {
    Begin();
    // The settings are filled in by hand and the screen is opened through the manager, because the
    // test needs an OnHide of its own that throws.
    CrocoQuestEventScreenSettings settings;
    settings.Standing = {3, 0, 5, {}};
    settings.OnHide = [] { throw Base::InvalidOperationException("the hide broke"); };
    ASSERT_NE(manager->Open<CrocoQuestEventScreenVc>(settings, false), nullptr);
    Settle();
    manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
    Settle();
    // Checked first: if the exception left the hide unfinished, the window would stay open over
    // the game, which is worse than a missing report.
    EXPECT_FALSE(IsOpen<CrocoQuestEventScreenVc>()) << "the hide completed";
    EXPECT_EQ(Sent("game_handled_exception", "object"), Lines{"CrocoQuestEventScreenVc"});
    EXPECT_EQ(Sent("game_handled_exception", "reason"), Lines{"exception"});
    EXPECT_EQ(Sent("game_handled_exception", "message"), Lines{"exception:the hide broke stack_trace:"});
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// A tablet's shore strips lie at the first two of every four island points
// and show exactly in landscape; a turn shows or hides them; a phone has none.
TEST_F(CrocoQuestRaceScreen, ATabletsStripsShowOnlyInLandscape) {
    GameObject* area = GameObject::Create("Race");
    area->rectTransform()->SetSizeDelta({303, 380});
    struct Case {
        const char* Name;
        CrocoQuestRacePicture::Device Device;
        int Strips;
        bool Shown;
    };
    for (const Case& c :
         {Case{"tablet in landscape", {true, true}, 2, true}, Case{"tablet upright", {true, false}, 2, false},
          Case{"phone", {false, true}, 0, false}}) {
        SCOPED_TRACE(c.Name);
        CrocoQuestRacePicture::Draw(*area->rectTransform(), {12, 0, 5, {}}, {}, c.Device);
        Engine::Transform* picture = area->transform()->Find("Picture");
        ASSERT_NE(picture, nullptr);
        ASSERT_NE(picture->Find("Island3"), nullptr) << "islands enough for a second cycle";
        int strips = 0;
        // Counts Strip1, Strip2 and so on until a name is missing, so the visibility is checked
        // for as many strips as were drawn, and the number is compared afterwards.
        while (Engine::Transform* strip = picture->Find("Strip" + std::to_string(strips + 1))) {
            EXPECT_EQ(strip->gameObject()->activeSelf(), c.Shown);
            ++strips;
        }
        // The third island exists but has no strip, as it lies in the gap of the cycle, so two
        // strips is the full count for this race.
        EXPECT_EQ(strips, c.Strips);
        // Fits the same picture to the opposite orientation: the tablet in landscape is turned
        // upright and the other way round. Strips must be drawn hidden on an upright tablet too,
        // or this turn would have nothing to show.
        CrocoQuestRacePicture::Fit(*area->rectTransform(), !c.Shown);
        for (int k = 1; k <= strips; ++k) {
            EXPECT_EQ(picture->Find("Strip" + std::to_string(k))->gameObject()->activeSelf(), !c.Shown)
                << "a turn";
        }
    }
    Engine::Object::DestroyImmediate(area);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// On a tablet in landscape each shore strip is the game's drawn strip across
// the river, in its own colours and drawn at twice the strip's size (so it
// is stretched by no more than a pixel), beneath the islands it passes.
TEST_F(CrocoQuestRaceScreen, ATabletsStripsAreTheDrawnShoreBeneathTheIslands) {
    const auto strip =
        Core::LoadEventPicture(std::filesystem::path(TALLYRUN_SOURCE_DIR) / "assets", "shore_strip");
    ASSERT_NE(strip, nullptr) << "the game ships its shore strip";
    CrocoQuestRacePicture::Markers markers;
    markers.River.Strip = strip;
    GameObject* area = GameObject::Create("Race");
    area->rectTransform()->SetSizeDelta({303, 380});
    CrocoQuestRacePicture::Draw(*area->rectTransform(), {12, 0, 5, {}}, {}, {true, true}, markers);
    Engine::Transform* picture = area->transform()->Find("Picture");
    ASSERT_NE(picture, nullptr);
    // Starts one past the last child, so a smaller index from an island replaces it. The loop then
    // holds the island that is drawn first.
    int lowestIsland = picture->childCount();
    for (int i = 0; i < picture->childCount(); ++i) {
        if (picture->GetChild(i)->gameObject()->name().starts_with("Island")) {
            lowestIsland = std::min(lowestIsland, i);
        }
    }
    for (const char* name : {"Strip1", "Strip2"}) {
        SCOPED_TRACE(name);
        Engine::Transform* shown = picture->Find(name);
        ASSERT_NE(shown, nullptr);
        const auto* image = shown->gameObject()->GetComponent<Engine::Image>();
        EXPECT_EQ(image->sprite(), strip.get());
        EXPECT_EQ(image->color(), Engine::Color::white()) << "in its own colours";
        EXPECT_FALSE(image->preserveAspect()) << "from bank to bank";
        const Engine::Rect rect = shown->gameObject()->rectTransform()->rect();
        EXPECT_FLOAT_EQ(rect.width, 303);
        // The sprite has twice the pixels of the place it fills, in both directions and within one
        // pixel, so filling the place without keeping the aspect does not visibly distort it.
        EXPECT_NEAR(strip->rect().width, 2 * rect.width, 1);
        EXPECT_NEAR(strip->rect().height, 2 * rect.height, 1);
        // Siblings are drawn in order, a later one over an earlier, so the strips must come before
        // the first island.
        EXPECT_LT(shown->GetSiblingIndex(), lowestIsland) << "an island on it shows whole";
    }
    Engine::Object::DestroyImmediate(area);
}

// A screen closed while its lost step waits: nothing of the step runs late,
// so no sound plays and no start screen opens from the gone screen.
TEST_F(CrocoQuestRaceScreen, AScreenClosedBeforeItsStepRunsNothingLate) {
    Begin();
    Lose();
    ASSERT_NE(OpenScreen(), nullptr);
    // At 0.4 s the lost step is still waiting for its start at 0.7 s.
    engine.StepFrames(6, 0.05f);
    manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), false);
    // Three seconds cover the start of the step, its landing and the 0.8 s after it, so a leftover
    // callback would have had time to play its sound or ask for the start screen.
    engine.StepFrames(60, 0.05f);
    EXPECT_FALSE(IsOpen<CrocoQuestEventScreenVc>());
    EXPECT_TRUE(sounds->Played.empty());
    EXPECT_TRUE(adapter.Log.empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// A step opened by hand, on crocodile 1 of five levels with four shown
// rivals A to D and six more counted: who falls, the jump's timing, its
// sounds and the crocodiles that take the group's weight.
class CrocoQuestRaceStep : public CrocoQuestRaceScreen {
protected:
    // Opens the screen through the manager with settings made by hand, past the controller's own
    // record of the race. The falls and the progress are therefore exactly the ones a test names,
    // and one frame is run so that the screen is shown.
    CrocoQuestEventScreenVc* OpenStep(std::uint32_t completed, CrocoQuestScreenStep step) {
        Begin();
        CrocoQuestEventScreenSettings settings;
        settings.Standing = {5, completed, 10, {{1, "A"}, {2, "B"}, {3, "C"}, {4, "D"}}};
        step.ProgressAfter = "after";
        settings.Step = std::move(step);
        settings.Random = &random;
        // Sounds are noted by the id the screen asks for, without the event's suffix, since they
        // do not pass through the module here.
        settings.PlaySound = [this](const std::string& id) { played.push_back(id); };
        EXPECT_NE(manager->Open<CrocoQuestEventScreenVc>(settings, false), nullptr);
        engine.StepFrames(1, 0.05f);
        return Top<CrocoQuestEventScreenVc>();
    }
    // The markers that fell onto crocodile 1, by label.
    static std::vector<std::string> Fallen(CrocoQuestEventScreenVc* screen) {
        std::vector<std::string> labels;
        // In a step that leaves a crocodile the fallen are children of that crocodile, whereas
        // from the start point they lie directly in the picture. A search in the wrong place would
        // find none.
        for (int i = 1; RectTransform* fallen = Part(screen, "Crocodile1/Fall" + std::to_string(i)); ++i) {
            labels.push_back(fallen->transform()
                                 ->Find("Label")
                                 ->gameObject()
                                 ->GetComponent<Engine::TextComponent>()
                                 ->text());
        }
        return labels;
    }
    std::vector<std::string> played;
};

TEST_F(CrocoQuestRaceStep, TheMarkersThatFallAreTheShownOnesOutAndStandInsUpToTheLeastAStepShows) {
    struct Case {
        const char* Name;
        std::vector<std::uint32_t> FailedKeys;
        std::uint32_t RealFailed;
        // "*": a stand-in, with a drawn letter.
        std::vector<std::string> Fallen;
        std::vector<std::string> Staying;
    };
    for (const Case& c :
         {Case{"three out, none shown", {}, 3, {"*", "*", "*"}, {"Rival1", "Rival2", "Rival3", "Rival4"}},
          Case{"ten out, two shown", {2, 4}, 10, {"B", "D", "*"}, {"Rival1", "Rival3"}},
          Case{"one out, shown", {3}, 1, {"C"}, {"Rival1", "Rival2", "Rival4"}}}) {
        SCOPED_TRACE(c.Name);
        random.Index = 13;
        CrocoQuestScreenStep step;
        step.FailedKeys = c.FailedKeys;
        step.RealFailed = c.RealFailed;
        CrocoQuestEventScreenVc* screen = OpenStep(1, step);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(Fallen(screen).empty()) << "before the step";
        // With the frame of OpenStep this is 0.8 s, a little after the step starts at 0.7 s and
        // before the fallen have sunk.
        engine.StepFrames(15, 0.05f);
        const std::vector<std::string> fallen = Fallen(screen);
        // The sizes have to agree before the loop, which reads both lists with the same index.
        ASSERT_EQ(fallen.size(), c.Fallen.size());
        for (std::size_t i = 0; i < c.Fallen.size(); ++i) {
            if (c.Fallen[i] == "*") {
                EXPECT_TRUE(fallen[i].size() == 1 && std::isupper(static_cast<unsigned char>(fallen[i][0])))
                    << fallen[i];
            } else {
                EXPECT_EQ(fallen[i], c.Fallen[i]) << "a shown rival keeps its letter";
            }
        }
        std::vector<std::string> staying;
        for (const RectTransform* marker : CrocoQuestRacePicture::GroupMarkers(*screen->Group())) {
            if (marker->gameObject()->name() != "Player") {
                staying.push_back(marker->gameObject()->name());
            }
        }
        EXPECT_EQ(staying, c.Staying);
        Settle();
        EXPECT_TRUE(Fallen(screen).empty()) << "they sink and go";
        manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
        Settle();
    }
}

// The group squats, jumps 0.35 s and lands at 0.45 s, when the texts move
// on; the bounces end at 1.1 s. Each take-off sounds.
TEST_F(CrocoQuestRaceStep, TheGroupLandsAtTheJumpsEndAndItsBouncesEndAtOnePointOneSeconds) {
    CrocoQuestScreenStep step;
    // An empty list, so nobody falls and the group's jump is the only movement and sound in the
    // step.
    step.FailedKeys = std::vector<std::uint32_t>{};
    CrocoQuestEventScreenVc* screen = OpenStep(1, step);
    ASSERT_NE(screen, nullptr);
    // Small frames from the show: the step starts 0.7 s after it.
    constexpr float Frame = 0.01f;
    const Engine::Vector2 start = At(screen);
    float moved = -1;
    float landed = -1;
    float settled = -1;
    Engine::Vector2 last = start;
    // Ends as soon as the group has settled, and after 2.5 s at the latest. A time still at -1
    // then fails the checks below, so a step that does not run cannot hang the test.
    for (int i = 1; i <= 250 && settled < 0; ++i) {
        engine.StepFrames(1, Frame);
        const float t = static_cast<float>(i) * Frame;
        const Engine::Vector2 at = At(screen);
        if (moved < 0 && at != start) {
            moved = t;
        }
        // Landing is seen as the first frame in which a group that has moved stays where it was.
        // That shows one frame late, so one frame is taken off.
        if (moved >= 0 && landed < 0 && at == last && at != start) {
            landed = t - Frame;
            EXPECT_EQ(screen->_progress->text(), "after") << "the texts move on at the landing";
        }
        // The bounces change the scale and not the place, so their end is the return to a scale of
        // exactly 1.
        if (landed >= 0 && screen->Group()->localScale() == Engine::Vector3{1, 1, 1}) {
            settled = t;
        }
        last = at;
    }
    ASSERT_GT(moved, 0);
    ASSERT_GT(landed, 0);
    ASSERT_GT(settled, 0);
    // The move starts after the 0.1 s squat.
    EXPECT_NEAR(landed - moved, 0.35f, 0.03f);
    // The move starts 0.1 s into the step, so an end at 1.1 s lies 1.0 s after it.
    EXPECT_NEAR(settled - moved, 1.0f, 0.03f) << "the bounces end 1.1 s after the squat began";
    EXPECT_EQ(played, std::vector<std::string>{"croco_players_jump"});
}

// Landing on a crocodile dips it under the group; from the last crocodile
// the group jumps to the finish, where no crocodile takes its weight.
TEST_F(CrocoQuestRaceStep, OnlyACrocodileLandedOnDipsUnderTheGroup) {
    struct Case {
        const char* Name;
        std::uint32_t Completed;
        std::vector<bool> Dipped;
    };
    for (const Case& c : {Case{"onto crocodile 2", 1, {false, true, false, false}},
                          Case{"from the last crocodile to the finish", 4, {false, false, false, false}}}) {
        SCOPED_TRACE(c.Name);
        CrocoQuestScreenStep step;
        CrocoQuestEventScreenVc* screen = OpenStep(c.Completed, step);
        ASSERT_NE(screen, nullptr);
        std::vector<float> rest;
        for (std::uint32_t k = 0; k < 4; ++k) {
            // The heights at rest are taken before the step begins, as a dip can only be told
            // against them.
            rest.push_back(CrocoQuestRacePicture::Crocodile(*screen->_race.Get(), k)->anchoredPosition().y);
        }
        std::vector<bool> dipped(4, false);
        for (int i = 0; i < 60; ++i) {
            // Frames of 0.025 s, since a dip that comes and goes quickly could fall between two of
            // the usual ones. Sixty of them make 1.5 s, which takes in the landing.
            engine.StepFrames(1, 0.025f);
            for (std::uint32_t k = 0; k < 4; ++k) {
                // A sink of more than 0.5 counts as a dip, and one such frame is enough. With one
                // level won the group leaves index 0 for index 1, so just the second entry is
                // expected; with four won it leaves index 3 for the finish.
                if (CrocoQuestRacePicture::Crocodile(*screen->_race.Get(), k)->anchoredPosition().y <
                    rest[k] - 0.5f) {
                    dipped[k] = true;
                }
            }
        }
        EXPECT_EQ(dipped, c.Dipped);
        manager->Close(Corvane::Core::TypeKey::Of<CrocoQuestEventScreenVc>(), true);
        Settle();
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

// A marker's jump off the start point: the squat, the take-off, then a move
// eased in and out (an eighth of the way at a quarter of its time, where a
// straight one would be a quarter), touching the water at its end.
TEST_F(CrocoQuestRaceScreen, AJumpOffTheStartPointIsEasedInAndOutAndTouchesTheWaterAtItsEnd) {
    GameObject* marker = GameObject::Create("Marker");
    RectTransform* rect = marker->rectTransform();
    rect->SetAnchoredPosition({0, 0});
    const CrocoQuestRaceJumps::JumpSettings settings;
    bool tookOff = false;
    bool touched = false;
    Engine::Tween jump = CrocoQuestRaceJumps::JumpOff(
        *rect, {100, -60}, settings, [&tookOff] { tookOff = true; }, [&touched] { touched = true; });
    // A frame of no length lets the tween start, so that the next frames measure its own time from
    // zero.
    engine.StepFrames(1, 0.0f);
    // One frame as long as the squat ends exactly at the take-off, where the marker has its
    // squatting scale and has not moved yet.
    engine.StepFrames(1, settings.SquattingBeforeJumpDuration);
    EXPECT_TRUE(tookOff) << "after the squat";
    EXPECT_NEAR(rect->localScale().x, settings.SquattingBeforeJumpScale.x, 0.05f);
    engine.StepFrames(1, settings.JumpFailDuration / 4);
    // Eased in and out by squares, the first half of the way is 2 * t * t: a quarter of the time
    // gives 2 * 0.0625 = 0.125, so 12.5 of the 100.
    EXPECT_NEAR(rect->anchoredPosition().x, 100 * 0.125f, 1.5f) << "eased in";
    EXPECT_FALSE(touched);
    engine.StepFrames(1, settings.JumpFailDuration * 3 / 4);
    EXPECT_TRUE(touched);
    // The end is compared exactly: the last frame has to set the target itself, not a value close
    // to it.
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{100, -60}));
    Engine::Object::DestroyImmediate(marker);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
