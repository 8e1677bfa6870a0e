// The module's windows heard and refused: each button's click comes before
// what the button does, the win sound before the rewards popup, the finish
// popups' own texts, and what opens nothing: a popup the windows manager
// refuses, an event whose packages never registered, and contents or pages
// the template registry lacks.
#include "PostcardUiFixture.h"
#include "engine/text/TextComponent.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/ui/IEventsUiWindows.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/postcard/ui/PostcardFeatureDeeplink.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

// The framework's alerts and loading screen: every one opens, and what a
// player could press on it is kept for the test to press.
class PressableAlerts final : public Core::NoEventsUiWindows {
public:
    bool CloseLoadingScreen() override { return true; }
    bool ShowAlertPopup(Core::Analytics::EventsAlertPopupType type, std::function<void()> first,
                        std::function<void()> second, Core::Analytics::OpenPlacement,
                        const Core::Analytics::AnalyticsEventMeta&, std::uint32_t,
                        const Core::Analytics::AnalyticsParameters&, bool, int, bool) override {
        Shown.push_back("alert " + std::to_string(static_cast<int>(type)));
        First = std::move(first);
        Second = std::move(second);
        return true;
    }
    bool ShowLoadingScreen(std::function<void()> onClosed,
                           const Core::Analytics::AnalyticsEventMeta&) override {
        Shown.emplace_back("loading");
        LoadingClosed = std::move(onClosed);
        return true;
    }
    Lines Shown;
    std::function<void()> First, Second, LoadingClosed;
};

// A download that fails while the player waits: the alert's two buttons
// each click before they lead to the start screen, and leaving the loading
// screen clicks too.
TEST_F(PostcardUi, EveryAlertButtonClicksBeforeItsAction) {
    Hear({"click"});
    PressableAlerts alerts;
    framework.Ui().Initialize(nullptr, settingsUi, adapter, desk, &alerts);
    door.Hold = true;
    Begin();
    ASSERT_FALSE(Event()->IsCanShowFullUi());
    EXPECT_TRUE(controller->Windows().TryOpenEventScreenFromBanner(8001))
        << "the loading screen stands for it";
    door.EndHeld(Core::PackageCallbackReason::NoInternet);
    Settle();
    ASSERT_EQ(alerts.Shown.size(), 2U);
    EXPECT_EQ(alerts.Shown[0], "loading");
    EXPECT_TRUE(alerts.Shown[1].starts_with("alert")) << "the download's failure";
    std::vector<int> clicksAtStartScreen;
    adapter.OnStartScreen = [&clicksAtStartScreen] { clicksAtStartScreen.push_back(Playing("click")); };
    for (const auto& [name, button] :
         {std::pair{"first", alerts.First}, std::pair{"second", alerts.Second}}) {
        SCOPED_TRACE(name);
        Sound::PlaybackController::StopAllSounds();
        clicksAtStartScreen.clear();
        ASSERT_TRUE(button);
        button();
        EXPECT_EQ(clicksAtStartScreen, std::vector<int>{1})
            << "the click already plays as the start screen opens";
    }
    Sound::PlaybackController::StopAllSounds();
    ASSERT_TRUE(alerts.LoadingClosed);
    alerts.LoadingClosed();
    EXPECT_EQ(Playing("click"), 1);
}

// Opens event 8001's rewards popup with every sound stopped: how many
// copies of its win sound play as it opens (none when it does not open).
std::vector<int> WinSoundsAtRewardsPopup(SubControllerUi& ui) {
    Sound::PlaybackController::StopAllSounds();
    std::vector<int> atOpen;
    const bool opened = ui.OpenRewardPopup(
        8001, "ge_screen", 901U, {},
        [&atOpen] {
            atOpen.push_back(Sound::PlaybackController::GetPlayingSounds("event_postcard_win_8001"));
        },
        {}, false, 0);
    EXPECT_TRUE(opened);
    return atOpen;
}

TEST_F(PostcardUi, TheWinSoundPlaysBeforeTheRewardsPopupAndARefusedPopupAnswersFalse) {
    Hear({"event_postcard_win_8001"});
    Begin();
    // A scene without the common slider popups: the manager refuses.
    auto bare = std::make_shared<VaneUI::UiSceneSettings>();
    bare->Phone().AddViewController(Engine::TemplateReference::ByName("postcard_test_start"));
    Engine::GameObject* other = Engine::GameObject::Create("BareCanvas");
    other->AddComponent<Engine::Canvas>();
    auto* refusing = other->AddComponent<VaneUI::WindowsManager>();
    refusing->Initialize(bare, nullptr);
    refusing->Open<StartScreen>();
    adapter.Manager = refusing;
    int closes = 0;
    EXPECT_FALSE(ui.OpenRewardPopup(
        8001, "ge_screen", 901U, {}, {}, [&closes] { ++closes; }, false, 0))
        << "a popup that never opens never closes";
    EXPECT_EQ(closes, 0);
    adapter.Manager = manager;
    Engine::Object::DestroyImmediate(other);

    EXPECT_EQ(WinSoundsAtRewardsPopup(ui), std::vector<int>{1});
    EXPECT_NE(Top<Core::CommonRewardPopupVc>(), nullptr);
}

// The event's own win sound, from its resources package's sound set (clips
// named as in the game's sound sets), plays its clip.
TEST_F(PostcardUi, TheWinSoundOfTheEventsPackagePlaysItsClip) {
    assets.Put(PackageOf(2, 12, 1), "SoundsPath",
               Text(R"({"Sounds": [{"Id": "event_postcard_win", "Clips": [{"File": "sounds/win.wav"}]}]})"));
    Begin();
    EXPECT_EQ(WinSoundsAtRewardsPopup(ui), std::vector<int>{1});
}

// The popups' texts, each read by its own key; only the time-over popup has
// the timer line.
TEST_F(PostcardUi, TheFinishPopupsShowTheirOwnKeysAndOnlyTheTimeOverHasItsTimerLine) {
    UseTexts({{"um_postcard_finish_win_title", "Won"},
              {"um_postcard_finish_win_text", "All cards"},
              {"um_postcard_finish_win_button_ok", "Great"},
              {"um_postcard_finish_lose_title", "Over"},
              {"um_postcard_finish_lose_text", "Next time"},
              {"um_postcard_finish_lose_button_ok", "Fine"},
              {"um_postcard_finish_lose_timer", "Time is up"}});
    Begin();
    struct Case {
        bool Win;
        const char* Screen;
        Lines Texts;       // title, text, button
        const char* Timer; // "-" without a timer line
    };
    const Case cases[] = {
        {true, "g_event_win", {"Won", "All cards", "Great"}, "-"},
        {false, "g_event_time_over", {"Over", "Next time", "Fine"}, "Time is up"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Screen);
        ASSERT_TRUE(c.Win ? ui.OpenFinishPopupWin(8001, "g_startscreen", {}, {}, false)
                          : ui.OpenFinishPopupLose(8001, "g_startscreen", {}, {}, false));
        Settle();
        auto* popup = Top<Core::CommonFinishPopupVc>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->ScreenId(), c.Screen);
        EXPECT_EQ((Lines{popup->_title.Text->text(), popup->_text.Text->text(), popup->_buttonText->text()}),
                  c.Texts);
        const Engine::GameObject* holder = popup->_timerHolder->gameObject();
        const auto* line = holder->GetComponentInChildren<Core::CommonFinishPopupTimer>(true);
        const std::string shown =
            holder->activeSelf() && line && line->_title.Text ? line->_title.Text->text() : "-";
        EXPECT_EQ(shown, c.Timer);
        ui.CloseFinishPopup(8001);
        Settle();
    }
}

// An event whose packages never came: no link, banner or promo opens its
// screen, and the link's report names no event.
TEST_F(PostcardUi, AnEventNotFullyRegisteredOpensFromNothing) {
    door.Hold = true;
    Begin();
    ASSERT_FALSE(Event()->IsAllRegistered());
    PostcardFeatureDeeplink links(ui);
    EXPECT_FALSE(links.TryOpenByDeeplink(Core::EventDeeplink("game://postcard?eventid=8001")));
    EXPECT_EQ(Sent("lo_deeplink", "uid"), Lines{"0"});
    EXPECT_FALSE(links.TryOpenByDeeplink(Core::EventDeeplink("game://postcard")));
    EXPECT_FALSE(ui.TryShowPopup({}));
    Settle();
    EXPECT_FALSE(IsOpen<PostcardEventScreenVc>());
}

// The registry lacks every content and page the module names.
class PostcardUiWithoutContents : public PostcardUi {
protected:
    PostcardUiWithoutContents() : PostcardUi(false) {}
};

TEST_F(PostcardUiWithoutContents, APopupWhoseTemplateTheRegistryLacksOpensNothing) {
    Begin();
    struct Case {
        const char* Name;
        std::function<bool()> Open;
    };
    const Case cases[] = {
        {"the promo", [this] { return ui.OpenPromoPopup(8001, "g_startscreen", {}, {}, false); }},
        {"the gradient promo",
         [this] {
             UseBundle({{"PromoPopupType", 3}});
             Begin();
             return ui.OpenPromoPopup(8001, "g_startscreen", {}, {}, false);
         }},
        {"the time over", [this] { return ui.OpenFinishPopupLose(8001, "g_startscreen", {}, {}, false); }},
        {"the win", [this] { return ui.OpenFinishPopupWin(8001, "g_startscreen", {}, {}, false); }},
        {"the rewards", [this] { return ui.OpenRewardPopup(8001, "ge_screen", 901U, {}, {}, {}, false, 0); }},
        {"the tutorial", [this] { return ui.OpenTutorialPopup(*Event(), 0, {}, false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_FALSE(c.Open());
        Settle();
        EXPECT_NE(Top<StartScreen>(), nullptr) << "nothing opened over the start screen";
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
