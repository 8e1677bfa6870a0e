/*
 * Plays the Me screen through its shown controls, with the settings list and texts taken from the
 * build's assets and fakes behind them. The fixture hands the same fakes and flags to the page
 * services, the list's factory and the window hooks, so a press on the screen becomes visible in
 * the fields that the tests read. Controls are found by their English text, which ties the tests
 * to the shipped language files. Opening and changing pages takes frames, so the harness is
 * stepped before anything is looked up.
 */
#include "MenusFixture.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/KeyCode.h"
#include "engine/SceneTree.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "l10n/LanguageDetector.h"
#include "l10n/LocalizationAssets.h"
#include "l10n/LocalizationLanguage.h"
#include "l10n/LocalizationTextFileProviderBase.h"
#include "menus/me/MeSettingsFactory.h"
#include "menus/me/MeTemplates.h"
#include "menus/me/MeWindowAppStateSender.h"
#include "menus/me/MeWindowControllerExtended.h"
#include "menus/me/MeWindowWrapper.h"
#include "net/OfflineResourcesProvider.h"
#include "session/api/l10n/IPlaybackMuteReasons.h"
#include "ui/elements/me_window/MeWindowController.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

// The player's own screen over the shipped Me list, opened from the main
// menu's tab and played by pressing its controls.
namespace Corvane::Tallyrun::ModulesImplementation {
namespace {

using Menus::Testing::MenusFixture;

// Records the calls as text in the order they arrive. Adding or removing a reason does not change
// SoundMuted, which stays as the test set it.
class RecordingMuteReasons final : public Localization::IPlaybackMuteReasons {
public:
    std::vector<std::string> Calls;
    bool SoundMuted = false;
    void AddSoundMuteReason(std::string_view r) override { Calls.push_back("add sound " + std::string(r)); }
    void RemoveSoundMuteReason(std::string_view r) override {
        Calls.push_back("remove sound " + std::string(r));
    }
    void AddMusicMuteReason(std::string_view r) override { Calls.push_back("add music " + std::string(r)); }
    void RemoveMusicMuteReason(std::string_view r) override {
        Calls.push_back("remove music " + std::string(r));
    }
};

// An English device, for the shipped texts.
class EnglishDevice final : public Localization::ILanguageDetector {
public:
    std::vector<std::string> GetLocalizationCodes() override { return {"en"}; }
    std::vector<Localization::LocalizationLanguage> GetLanguages() override { return {{"en", "", ""}}; }
};

// A list that cannot be read fails the test through the expectation, and an empty one is returned
// so that the fixture can still be built. An assertion is not possible here because the function
// returns a value.
MeSettings ShippedList() {
    std::ifstream in(std::string(TALLYRUN_BUILD_ASSETS) + "/settings/me_settings.json");
    std::stringstream text;
    text << in.rdbuf();
    auto list = ReadMeSettings(text.str());
    EXPECT_TRUE(list) << "the shipped list reads";
    return list ? std::move(list).Value() : MeSettings{};
}

// The index counts from 0: Main is tab 0 and Me is tab 1. The path breaks if the order of the tabs
// changes.
const std::string MeTab = "MainMenuView(Clone)/TabBar/Content/Buttons/Tab(Clone)[1]";

// The menus' fixture with the Me screen bound over fakes and the shipped
// texts of its entries.
struct MeFixture {
    // Members are built in the order of their declaration, so the menus and the texts exist first
    // and the fakes are ready when this body runs. The functions stored below hold this, so a
    // fixture must not be copied or moved.
    explicit MeFixture(const Engine::DeviceProfile& device = Engine::DeviceProfile::ForWindow(375, 667, 160))
        : menus(device), localization(Localization::LocalizationAssets::Start(
                             TALLYRUN_BUILD_ASSETS, std::make_shared<EnglishDevice>(),
                             std::make_shared<Net::OfflineResourcesProvider>())) {
        // The templates have to be registered and in the scene before the screen opens, since the
        // tab bar is looked up by its name.
        MeTemplates::Register();
        MeTemplates::AddTo(*menus.scene);
        pages->IsSound = [this] { return sound; };
        pages->SetSound = [this](bool on) { sound = on; };
        pages->MuteReasons = muteReasons;
        pages->IsSoundMuted = [this] { return muteReasons->SoundMuted; };
        pages->Analytics = analytics;
        pages->Version = "1.2.3";
        pages->Localization = localization.Controller;
        MeSettingsServices services;
        services.App = app;
        services.SupportDesk = desk;
        services.Analytics = analytics;
        services.HasReceivedZendeskMessages = [this] { return receivedReplies; };
        services.Pages = pages;
        auto factory = std::make_shared<MeSettingsFactory>(ShippedList(), services);
        MeWindowHooks hooks;
        hooks.Windows = menus.services->WindowsManager;
        hooks.SupportDesk = desk;
        hooks.App = app;
        // The list and the hooks share one function and so one flag. Once a reply sets it, the
        // next layout of the list sees the same answer.
        hooks.HasReceivedZendeskMessages = services.HasReceivedZendeskMessages;
        hooks.SetReceivedZendeskMessages = [this] { receivedReplies = true; };
        sender = std::make_shared<MeWindowAppStateSender>(factory, hooks);
        // Counts the requests to lay the list out again. The subscription is kept in a member so
        // that it lasts as long as the fixture.
        updates = sender->RequestUpdate().Subscribe([this] { ++relayouts; });
        menus.services->MeWindow = std::make_shared<MeWindowWrapper>(
            sender, Engine::TemplateReference::ByName(MeTemplates::TabBar), Engine::TemplateReference{},
            std::vector{UiElements::TabBarButtonType::Main, UiElements::TabBarButtonType::Me});
    }

    void OpenMeFromTheMenu() {
        menus.OpenMainMenu();
        menus.Press(MeTab);
        menus.harness.Step(30);
    }
    // The shown object whose text is `text`, as a path below the canvas.
    std::string PathOfText(const std::string& text) {
        for (const auto& entry : Engine::SceneTree::Describe(menus.harness.host())) {
            // Texts on hidden pages are skipped, so an empty path means that the text is not on
            // the screen now. The tests use that to show that a page or an entry is gone.
            if (entry.Facts.Text == text && entry.Object->activeInHierarchy())
                return entry.Path;
        }
        return {};
    }
    // The Me control that shows `title`.
    std::string ControlOf(const std::string& title) {
        const std::string path = PathOfText(title);
        // Cuts the text's own object off the path, so List/Row/Title becomes List/Row. A title
        // that is not shown gives an empty path, which PressPath then reports.
        const auto end = path.rfind('/');
        return end == std::string::npos ? std::string() : path.substr(0, end);
    }
    // A failed assertion here leaves only this helper. The calling test goes on with its next
    // line, so its later checks may fail as a consequence.
    void PressPath(const std::string& path) {
        ASSERT_FALSE(path.empty());
        ASSERT_TRUE(menus.harness.Press(path)) << path;
        menus.harness.Step(30);
    }

    MenusFixture menus;
    // The Me controls' keyed texts read the shipped language files.
    Localization::LocalizationAssets::Services localization;
    std::shared_ptr<Fakes::FakeVaneAppController> app = std::make_shared<Fakes::FakeVaneAppController>();
    std::shared_ptr<Fakes::FakeSupportDesk> desk = std::make_shared<Fakes::FakeSupportDesk>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    std::shared_ptr<RecordingMuteReasons> muteReasons = std::make_shared<RecordingMuteReasons>();
    std::shared_ptr<MePageServices> pages = std::make_shared<MePageServices>();
    std::shared_ptr<MeWindowAppStateSender> sender;
    Base::Subscription updates;
    bool sound = true;
    bool receivedReplies = false;
    int relayouts = 0;
};

// Covers a phone, where the list and a page are shown one at a time. Switching the sound off has
// three effects to keep together: the stored flag, one analytics event and a mute reason for both
// sound and music.
TEST(MeScreen, TheMeTabOpensTheListWhoseSettingsPageSwitchesSoundOffAndBackLeavesPageThenScreen) {
    MeFixture f;
    f.OpenMeFromTheMenu();
    ASSERT_EQ(f.menus.Top(), "me");
    EXPECT_TRUE(f.PathOfText("My tickets").empty()) << "no tickets before a reply";
    f.PressPath(f.ControlOf("Settings"));
    const std::string toggle = f.PathOfText("Sound");
    ASSERT_NE(toggle.find("MeSettingsPage(Clone)/Rows/Sound"), std::string::npos) << toggle;
    // The title and the switch are neighbours in the row, so Rows/Sound/Title is turned into
    // Rows/Sound/Toggle.
    f.PressPath(toggle.substr(0, toggle.find("/Title")) + "/Toggle");
    EXPECT_FALSE(f.sound);
    EXPECT_EQ(f.analytics->Sent, std::vector<std::string>{"opt_setting_changed:2:off"});
    EXPECT_EQ(f.muteReasons->Calls, (std::vector<std::string>{"add sound settings", "add music settings"}));

    f.menus.harness.PressKey(Engine::KeyCode::Escape);
    f.menus.harness.Step(30);
    EXPECT_EQ(f.menus.Top(), "me") << "on a phone the back key leaves the page first";
    EXPECT_TRUE(f.PathOfText("Sound").empty());
    f.menus.harness.PressKey(Engine::KeyCode::Escape);
    f.menus.harness.Step(30);
    EXPECT_EQ(f.menus.Top(), f.menus.menu->ScreenId());
}

// Both rows start with the sound off and switch it on. The flag and the event are the same in
// each, but the two mute reasons are removed only if the sounds are reported as muted at that
// time.
TEST(MeScreen, SoundOnRemovesTheSettingsReasonOnlyWhileSoundsAreMuted) {
    struct Case {
        const char* name;
        bool muted;
        std::vector<std::string> calls;
    };
    for (const Case& c : {Case{"muted", true, {"remove sound settings", "remove music settings"}},
                          Case{"not muted", false, {}}}) {
        MeFixture f;
        // Set before the screen opens, so that the single press below turns the sound on and not
        // off.
        f.sound = false;
        f.muteReasons->SoundMuted = c.muted;
        f.OpenMeFromTheMenu();
        f.PressPath(f.ControlOf("Settings"));
        const std::string toggle = f.PathOfText("Sound");
        f.PressPath(toggle.substr(0, toggle.find("/Title")) + "/Toggle");
        EXPECT_TRUE(f.sound) << c.name;
        EXPECT_EQ(f.muteReasons->Calls, c.calls) << c.name;
        EXPECT_EQ(f.analytics->Sent, std::vector<std::string>{"opt_setting_changed:2:on"}) << c.name;
    }
}

// The tab clicks go straight to the sender. Me must leave the open screen alone, while Main has to
// close the Me window before the menu returns, which is why the manager is asked whether it is
// still open.
TEST(MeScreen, AboutShowsTheVersionAndTheMainTabClosesAllAndOpensTheMainMenu) {
    MeFixture f;
    f.OpenMeFromTheMenu();
    f.PressPath(f.ControlOf("About the game"));
    EXPECT_FALSE(f.PathOfText("Version 1.2.3").empty());
    f.sender->OnTabBarClick(UiElements::TabBarButtonType::Me);
    f.menus.harness.Step(10);
    EXPECT_EQ(f.menus.Top(), "me") << "the Me tab on the Me screen does nothing";
    f.sender->OnTabBarClick(UiElements::TabBarButtonType::Main);
    f.menus.harness.Step(30);
    EXPECT_EQ(f.menus.Top(), f.menus.menu->ScreenId());
    EXPECT_FALSE(f.menus.manager->IsOpened(Core::TypeKey::Of<MeWindowControllerExtended>()))
        << "the Me window was closed, not left under the menu";
}

// The desk may report its count from another thread, but the flag and the layout belong to the
// main thread. The update therefore waits until the harness steps. Only the first count above 0
// has an effect: 0 changes nothing, 1 adds the tickets entry, and 3 finds it already there.
TEST(MeScreen, AFirstReplyRaisedOnAnotherThreadShowsTicketsOnTheMainThreadAndStays) {
    MeFixture f;
    f.OpenMeFromTheMenu();
    EXPECT_GE(f.desk->Requests, 1) << "a fresh count is asked for at each show";
    f.desk->Unread = 0;
    f.desk->Updates.Invoke(0);
    f.menus.harness.Step(2);
    EXPECT_EQ(f.relayouts, 0) << "no replies: nothing changes";
    std::thread desk([&] { f.desk->Updates.Invoke(1); });
    // The thread is joined before the flag is read, so a false flag means that the update is
    // waiting and not that the thread has yet to run.
    desk.join();
    EXPECT_FALSE(f.receivedReplies) << "not applied on the desk's thread";
    f.menus.harness.Step(5);
    EXPECT_TRUE(f.receivedReplies);
    EXPECT_EQ(f.relayouts, 1);
    EXPECT_FALSE(f.PathOfText("My tickets").empty()) << "the list was laid out again with Tickets";
    f.desk->Updates.Invoke(3);
    f.menus.harness.Step(5);
    EXPECT_EQ(f.relayouts, 1) << "later counts change nothing more";
    f.PressPath(f.ControlOf("My tickets"));
    EXPECT_EQ(f.desk->Screens, std::vector<std::string>{"tickets"});
}

// A tablet has room for the list and a page side by side, so the default page is open without a
// press. The screen is opened through the service here, not through the tab.
TEST(MeScreen, OnATabletTheSettingsPageStandsBesideTheListAtOnce) {
    MeFixture f(Engine::DeviceProfile::ForWindow(1024, 768, 160));
    f.menus.OpenMainMenu();
    f.menus.services->MeWindow->OpenMeWindow();
    f.menus.harness.Step(30);
    ASSERT_EQ(f.menus.Top(), "me");
    EXPECT_FALSE(f.PathOfText("Sound").empty()) << "the default element's page is open";
}

} // namespace
} // namespace Corvane::Tallyrun::ModulesImplementation
