/*
 * Opens the settings windows over a real main menu and presses their rows by path, checking what
 * reaches the services, the analytics and the window stack. One fixture wraps the menu's fixture,
 * adds the settings' templates to its scene and puts both sets of services into one context. Tests
 * change the services, the region or the flags first and then open the settings, since much of
 * what a window shows is decided at its opening. The last test needs no window and checks only
 * which transition each device gets.
 */
#include "MenusFixture.h"
#include "engine/ApplicationHooks.h"
#include "engine/Gamehost.h"
#include "engine/KeyCode.h"
#include "engine/RectTransform.h"
#include "engine/SceneTree.h"
#include "engine/text/TextComponent.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "l10n/LocalizedTextTextField.h"
#include "menus/me/MePageServices.h"
#include "menus/me/MeSettingsWindowContent.h"
#include "menus/windows/AboutContent.h"
#include "menus/windows/SettingsServices.h"
#include "menus/windows/SettingsTransitions.h"
#include "menus/windows/SettingsWindowController.h"
#include "menus/windows/SettingsWindowsTemplates.h"
#include "ui/elements/ModalWindowTransition.h"
#include "ui/elements/VaneTransition.h"
#include "ui/helpers/VaneToggle.h"

#include <gtest/gtest.h>
#include <thread>

// The settings, sub-settings and about windows over the main menu, pressed
// through their buttons.
namespace Corvane::Tallyrun::Menus::Testing {
namespace {

// The menus' and the settings' services in one project context.
class BothServices final : public Core::DI::ProjectContext {
public:
    // Shares ownership of both sets, so the context can outlive the fixture call that made it.
    BothServices(std::shared_ptr<MenuServices> menus, std::shared_ptr<SettingsServices> settings)
        : _menus(std::move(menus)), _settings(std::move(settings)) {}

protected:
    // Both bindings sit in one container because the menu and the settings windows are open at the
    // same time and each resolves its own type.
    void InitContainer() override {
        Bind<MenuServices>(_menus);
        Bind<SettingsServices>(_settings);
    }

private:
    std::shared_ptr<MenuServices> _menus;
    std::shared_ptr<SettingsServices> _settings;
};

struct SettingsFixture {
    explicit SettingsFixture(const Engine::DeviceProfile& device = Engine::DeviceProfile::ForWindow(375, 667,
                                                                                                    160))
        : menus(device, {{"about_app_version", "Version {0}"}}) {
        SettingsWindowsTemplates::Register();
        // Added while the manager is not yet initialized, as that happens only when the menu is
        // first opened.
        SettingsWindowsTemplates::AddTo(*menus.scene);
        services->App = app;
        services->SupportDesk = desk;
        services->Analytics = analytics;
        services->Version = "1.2.3";
        services->Localization = menus.localization.Controller();
        // Both functions work on one flag of the fixture, and the setter can only turn it on, so a
        // test that finds it true knows that a reply was recorded or set it itself.
        services->HasReceivedZendeskMessages = [this] { return receivedReplies; };
        services->SetReceivedZendeskMessages = [this] { receivedReplies = true; };
        // Clicks land in the same log as the menu's calls, so tests that compare the whole log
        // clear it first.
        services->PlayClickSound = [this] { menus.log.emplace_back("click"); };
        // The page inside sub-settings gets its own services but the same analytics recorder, so
        // its events appear in one sequence with those of the windows.
        services->Pages = std::make_shared<ModulesImplementation::MePageServices>();
        services->Pages->IsSound = [this] { return sound; };
        services->Pages->SetSound = [this](bool on) { sound = on; };
        services->Pages->Analytics = analytics;
        // Copies the pointer assigned further up, so it must stay below that line.
        services->Pages->Localization = services->Localization;
    }

    // The default stands for an opening from the main menu, with the two other settings left
    // empty.
    void OpenSettingsOverTheMenu(SettingsWindowSettings settings = {"main_screen", {}, {}}) {
        // The template holds both sets by shared pointer, so changes a test makes to the fields of
        // either are seen through the context as well.
        Core::DI::ProjectContext::SetTemplate(
            [m = menus.services, s = services] { return std::make_shared<BothServices>(m, s); });
        // Asks for the instance now, so the context with both sets exists before OpenMainMenu,
        // whose Bind installs one for the menu's services alone.
        Core::DI::ProjectContext::GetInstance<SettingsServices>();
        menus.OpenMainMenu();
        menus.manager->Open<SettingsWindowController, SettingsWindowSettings>(std::move(settings));
        // Lets the opening run to its end before a test presses anything.
        menus.harness.Step(30);
    }
    // Null while no settings view exists, so it is meant for use after the opening.
    SettingsWindowView* View() {
        return dynamic_cast<SettingsWindowView*>(
            menus.manager->GetView(Core::TypeKey::Of<SettingsWindowView>()));
    }
    // False for a row that is inactive, for one under an inactive parent and for a path that is
    // not found, so a row's name has to be spelled exactly.
    bool Shown(const std::string& row) {
        // Find points into the description, so it must outlive the look-up.
        const auto tree = Engine::SceneTree::Describe(menus.harness.host());
        const auto* entry = Engine::SceneTree::Find(tree, "WindowsCanvas/Settings(Clone)/Rows/" + row);
        return entry && entry->Object->activeInHierarchy();
    }

    MenusFixture menus;
    std::shared_ptr<SettingsServices> services = std::make_shared<SettingsServices>();
    std::shared_ptr<Fakes::FakeVaneAppController> app = std::make_shared<Fakes::FakeVaneAppController>();
    std::shared_ptr<Fakes::FakeSupportDesk> desk = std::make_shared<Fakes::FakeSupportDesk>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    bool sound = true;
    bool receivedReplies = false;
};

TEST(SettingsWindows, SubSettingsSwitchSoundAndDoneGoesStraightBackToTheMenu) {
    SettingsFixture f;
    f.OpenSettingsOverTheMenu();
    ASSERT_EQ(f.menus.Top(), "settings");
    EXPECT_EQ(f.app->SettingsPressed, 1);
    // The fixture sets neither OpenHowToPlay nor a page for the mini game, so both rows stay
    // hidden.
    EXPECT_FALSE(f.Shown("HowToPlay")) << "no how to play without the tutorial";
    EXPECT_FALSE(f.Shown("MiniGame")) << "no mini game without its page";
    f.menus.Press("Settings(Clone)/Rows/SubSettings");
    f.menus.harness.Step(30);
    ASSERT_EQ(f.menus.Top(), "sub_settings");
    // Sound starts on, so one press turns it off; the page writes this through SetSound into the
    // fixture's flag.
    f.menus.Press("SubSettings(Clone)/Page/MeSettingsPage/Rows/Sound/Toggle");
    EXPECT_FALSE(f.sound);
    // The whole list is compared, so opening the settings and the sub-settings must report nothing
    // to this recorder.
    EXPECT_EQ(f.analytics->Sent, std::vector<std::string>{"opt_setting_changed:2:off"});
    f.menus.Press("SubSettings(Clone)/Header/Done");
    f.menus.harness.Step(30);
    // Done closes two windows at once, while Back, tested below, closes one.
    EXPECT_EQ(f.menus.Top(), MainMenuWindowController::MainMenuScreenId) << "the settings are skipped";
    // The top alone could not tell a closed settings window from one lying under the menu.
    EXPECT_FALSE(f.menus.manager->IsOpened(Core::TypeKey::Of<SettingsWindowController>()));
}

TEST(SettingsWindows, AboutShowsTheVersionAndBackAndTheBackKeyReturnThroughTheSettings) {
    SettingsFixture f;
    f.OpenSettingsOverTheMenu();
    f.menus.Press("Settings(Clone)/Rows/About");
    f.menus.harness.Step(30);
    ASSERT_EQ(f.menus.Top(), "about");
    EXPECT_EQ(f.app->SettingsAboutPressed, 1);
    const auto* view =
        dynamic_cast<AboutWindowView*>(f.menus.manager->GetView(Core::TypeKey::Of<AboutWindowView>()));
    ASSERT_NE(view, nullptr);
    // The text "Version {0}" was set by the fixture, and {0} is replaced by the services' version.
    EXPECT_EQ(view->VersionText->text(), "Version 1.2.3");
    // One step at a time: Back leads from about to the settings, and the key from the settings to
    // the menu.
    f.menus.Press("About(Clone)/Header/Back");
    f.menus.harness.Step(30);
    EXPECT_EQ(f.menus.Top(), "settings");
    f.menus.harness.PressKey(Engine::KeyCode::Escape);
    f.menus.harness.Step(30);
    EXPECT_EQ(f.menus.Top(), MainMenuWindowController::MainMenuScreenId);
}

TEST(SettingsWindows, AboutShowsTheLinksThatAreSetAndEachPressReportsThenOpensItsLinkAFrameLater) {
    SettingsFixture f;
    // Set before the opening. The links left out are the other half of the test, as their rows
    // must not show.
    f.services->Pages->Links.TermsUrl = "https://example.org/terms";
    f.services->Pages->Links.LicensesUrl = "https://example.org/licences";
    f.services->Pages->Links.CorvaneFacebookUrlApp = "social://page";
    f.services->Pages->Links.StoreLink = "https://store.example.org/developer";
    f.OpenSettingsOverTheMenu();
    f.menus.Press("Settings(Clone)/Rows/About");
    f.menus.harness.Step(30);
    ASSERT_EQ(f.menus.Top(), "about");
    // One description serves all look-ups below. The lambda refers to it, and Find returns
    // pointers into it, so it has to live as long as they do.
    const auto tree = Engine::SceneTree::Describe(f.menus.harness.host());
    const auto shown = [&tree](const char* link) {
        const auto* entry =
            Engine::SceneTree::Find(tree, std::string("WindowsCanvas/About(Clone)/Body/Links/") + link);
        return entry && entry->Object->activeInHierarchy();
    };
    EXPECT_TRUE(shown("MoreGames"));
    EXPECT_FALSE(shown("Visit")) << "no link";
    EXPECT_FALSE(shown("Facebook")) << "an app link alone is not opened";
    EXPECT_TRUE(shown("Terms"));
    EXPECT_FALSE(shown("PrivacyPolicy"));
    EXPECT_TRUE(shown("Licenses"));
    std::vector<std::string> urls;
    // Subscribed before the first press, and kept in a local so that the subscription lasts until
    // the end of the test.
    const auto opened = f.menus.harness.host().applicationHooks().urlOpenRequested().Subscribe(
        [&urls](const std::string& url) { urls.push_back(url); });
    // Drops what the way here logged, the click on the About row included, so only the two link
    // presses are counted.
    f.menus.log.clear();
    // The harness's press runs the tap's frames up to the release, which
    // clicks; the link waits for the frame after.
    ASSERT_TRUE(f.menus.harness.Press("WindowsCanvas/About(Clone)/Body/Links/Terms"));
    EXPECT_TRUE(urls.empty()) << "not before the next frame";
    // The single frame that the link waits for. The fixture's Press would have stepped ten frames
    // at once and hidden the delay.
    f.menus.harness.Step(1);
    EXPECT_EQ(urls, std::vector<std::string>{"https://example.org/terms"});
    // The fixture's Press is enough here, as its extra frames already open the link.
    f.menus.Press("About(Clone)/Body/Links/Licenses");
    EXPECT_EQ(f.menus.log, (std::vector<std::string>{"click", "click"}));
    // Terms reports one event, licences two, with the settings action ahead of the screen action.
    EXPECT_EQ(f.analytics->Sent, (std::vector<std::string>{"g_screen_action:about:terms_of_service",
                                                           "g_settings_action:about_license",
                                                           "g_screen_action:about:licenses"}));
    EXPECT_EQ(urls, (std::vector<std::string>{"https://example.org/terms", "https://example.org/licences"}));
}

TEST(SettingsWindows, AboutLinksReadFromTheirFile) {
    struct Case {
        const char* name;
        const char* json;
        bool ok;
    };
    // An empty link is accepted, and so is an unknown key, whatever the type of its value: 3 under
    // Other does no harm. A known key with a value that is not text fails the whole file.
    const Case cases[] = {
        {"shipped, empty", R"({"StoreLink": "", "TermsUrl": ""})", true},
        {"unknown keys ignored", R"({"TermsUrl": "https://example.org/t", "Other": 3})", true},
        {"not JSON", "{ terms", false},
        {"an array", R"(["https://example.org"])", false},
        {"a link that is not a text", R"({"TermsUrl": 7})", false},
    };
    for (const Case& c : cases) {
        const auto links = ReadAboutLinks(c.json);
        EXPECT_EQ(static_cast<bool>(links), c.ok) << c.name;
    }
    const auto links = ReadAboutLinks(R"({"TermsUrl": "https://example.org/t", "Other": 3})");
    ASSERT_TRUE(links);
    // Comparing the whole struct also shows that the links missing from the file keep their
    // defaults.
    AboutLinks expected;
    expected.TermsUrl = "https://example.org/t";
    EXPECT_EQ(links.Value(), expected);
}

// On a device without those screens (the desktop) each entry also tells the
// player, once a press, after asking the device.
TEST(SettingsWindows, TheSupportAndPrivacyEntriesCallTheirServices) {
    for (const bool opensScreens : {true, false}) {
        SCOPED_TRACE(opensScreens ? "a device with the screens" : "no screens");
        SettingsFixture f;
        f.app->Region = Platform::VaneRegion::US_CA;
        // Without an earlier reply the tickets row would be hidden and could not be pressed.
        f.receivedReplies = true;
        std::vector<std::string> told;
        // Left unset on the device with the screens, so the rows must also work without this
        // function.
        if (!opensScreens) {
            f.services->ShowScreenUnavailable = [&] {
                // Notes how many screens were asked for when the player is told. If the telling
                // came before the call, the first entry would be 0 and not 1.
                told.push_back(std::to_string(f.desk->Screens.size() + f.app->PrivacyPreferencesShown +
                                              f.app->PrivacyRightsShown));
            };
        }
        f.OpenSettingsOverTheMenu();
        EXPECT_EQ(f.View()->PrivacyPreferencesText->KeyProperty(), "common_do_not_sell");
        for (const char* row : {"Help", "MyTickets", "PrivacyPreferences", "PrivacyRights"}) {
            f.menus.Press(std::string("Settings(Clone)/Rows/") + row);
        }
        // The tap on each row must reach its service exactly once, on both kinds of device.
        EXPECT_EQ(f.desk->Screens, (std::vector<std::string>{"help", "tickets"}));
        EXPECT_EQ(f.app->PrivacyPreferencesShown, 1);
        EXPECT_EQ(f.app->PrivacyRightsShown, 1);
        EXPECT_EQ(f.analytics->Sent, (std::vector<std::string>(4, "opt_help")));
        // Told after each call: 1, 2, 3, 4 screens asked for by then.
        EXPECT_EQ(told,
                  opensScreens ? std::vector<std::string>{} : (std::vector<std::string>{"1", "2", "3", "4"}));
    }
}

TEST(SettingsWindows, ThePrivacyEntryFollowsTheRegionAndFitsItsTextAFrameLater) {
    struct Case {
        Platform::VaneRegion region;
        const char* key;
    };
    // Only the Californian region gets its own text; the EU shares one with the rest.
    const Case cases[] = {{Platform::VaneRegion::US_CA, "common_do_not_sell"},
                          {Platform::VaneRegion::Other, "common_privacy_preferences"},
                          {Platform::VaneRegion::EU, "common_privacy_preferences"}};
    for (const Case& c : cases) {
        SettingsFixture f;
        f.app->Region = c.region;
        f.OpenSettingsOverTheMenu();
        SettingsWindowView* view = f.View();
        EXPECT_EQ(view->PrivacyPreferencesText->KeyProperty(), c.key);
        const auto* text = view->PrivacyPreferencesText->GetComponent<Engine::TextComponent>();
        // The expected height is taken from the laid-out text plus the view's margins, so it holds
        // for texts of any length.
        const float fitted = text->preferredHeight() + SettingsWindowView::PrivacyEntryMargins;
        Engine::RectTransform* entry = view->PrivacyPreferencesButton->rectTransform();
        // A tolerance, because the height is a sum of floats from the text layout.
        EXPECT_NEAR(entry->sizeDelta().y, fitted, 0.01) << c.key;
        EXPECT_GT(entry->rect().width, 300) << "the width is the column's";
        // Shown again, the entry keeps its height: it fits the text, not its
        // own rect.
        entry->SetSizeDelta({entry->sizeDelta().x, 48});
        // The key is the same as before, yet setting it must still start a new fit; 48 is just a
        // height for the fit to replace.
        view->SetPrivacyPreferencesKey(c.key);
        EXPECT_EQ(entry->sizeDelta().y, 48) << "not before the next frame";
        f.menus.harness.Step(1);
        EXPECT_NEAR(entry->sizeDelta().y, fitted, 0.01) << c.key;
    }
}

TEST(SettingsWindows, AFirstReplyShowsMyTicketsForGoodAndZeroHidesOnlyTheCounter) {
    SettingsFixture f;
    f.OpenSettingsOverTheMenu();
    // Opening the settings must ask the desk for its count at least once.
    EXPECT_GE(f.desk->Requests, 1);
    EXPECT_FALSE(f.Shown("MyTickets"));
    // Raises the update from another thread. The join makes sure the call has ended before the
    // flag is checked, so a handler that ran directly on that thread would be caught.
    std::thread desk([&] { f.desk->Updates.Invoke(1); });
    desk.join();
    EXPECT_FALSE(f.receivedReplies) << "handled on the main thread, not the desk's";
    // The frames run the handler on the main thread, which records the reply and shows the row.
    f.menus.harness.Step(2);
    EXPECT_TRUE(f.receivedReplies);
    EXPECT_TRUE(f.Shown("MyTickets"));
    EXPECT_TRUE(f.View()->TicketsCounter->activeSelf());
    EXPECT_EQ(f.View()->TicketsCounterText->text(), "1");
    // The second update comes from the test's own thread. The count falls to zero, but the reply
    // stays recorded, and the row depends on that record.
    f.desk->Updates.Invoke(0);
    f.menus.harness.Step(2);
    EXPECT_TRUE(f.Shown("MyTickets")) << "the entry stays";
    EXPECT_FALSE(f.View()->TicketsCounter->activeSelf());
    // At zero the text is emptied as well, not set to "0".
    EXPECT_EQ(f.View()->TicketsCounterText->text(), "");
}

// Away from the app the player may have had a reply or moved to another
// region: the entries follow when the focus returns, not before.
TEST(SettingsWindows, RegainedFocusRefreshesTheTicketsAndPrivacyEntries) {
    SettingsFixture f;
    f.OpenSettingsOverTheMenu();
    // Checks the state before the change, without which the later checks would prove nothing.
    ASSERT_FALSE(f.Shown("MyTickets"));
    ASSERT_EQ(f.View()->PrivacyPreferencesText->KeyProperty(), "common_privacy_preferences");
    f.app->GamehostFocusChanged().Invoke(false);
    // Changed behind the window's back, with no update from the desk, so only the returning focus
    // can bring the row in.
    f.receivedReplies = true;
    f.app->Region = Platform::VaneRegion::US_CA;
    f.menus.harness.Step(1);
    EXPECT_FALSE(f.Shown("MyTickets")) << "not while the focus is away";
    f.app->GamehostFocusChanged().Invoke(true);
    f.menus.harness.Step(1);
    EXPECT_TRUE(f.Shown("MyTickets"));
    EXPECT_EQ(f.View()->PrivacyPreferencesText->KeyProperty(), "common_do_not_sell");

    // Closed, the window no longer listens.
    f.menus.Press("Settings(Clone)/Header/Done");
    f.menus.harness.Step(30);
    ASSERT_FALSE(f.menus.manager->IsOpened(Core::TypeKey::Of<SettingsWindowController>()));
    // The same events after the closing: a handler still attached would act on a window that is
    // gone. The menu has to stay on top.
    f.app->GamehostFocusChanged().Invoke(false);
    f.app->GamehostFocusChanged().Invoke(true);
    f.menus.harness.Step(1);
    EXPECT_EQ(f.menus.Top(), MainMenuWindowController::MainMenuScreenId);
}

TEST(SettingsWindows, HowToPlayTellsARunningGameBetweenThePreparationAndTheLoad) {
    struct Case {
        const char* name;
        bool fromGame;
        std::vector<std::string> expected;
    };
    // The middle entry appears only when the opening screen passed a function for the running
    // game; it must come after the preparation and before the load.
    const Case cases[] = {
        {"from a running game", true, {"prepare", "restart tutorial, hide board", "load"}},
        {"from the menu", false, {"prepare", "load"}},
    };
    for (const Case& c : cases) {
        SettingsFixture f;
        f.services->OpenHowToPlay = [&f](const std::function<void()>& beforeLoad) {
            f.menus.log.emplace_back("prepare");
            if (beforeLoad)
                beforeLoad();
            f.menus.log.emplace_back("load");
        };
        SettingsWindowSettings settings{c.fromGame ? "game_screen" : "main_screen", {}, {}};
        // Set only for an opening from the game. From the menu it stays empty, and there is
        // nothing to restart.
        if (c.fromGame)
            settings.RestartTutorialInGame = [&f] {
                f.menus.log.emplace_back("restart tutorial, hide board");
            };
        f.OpenSettingsOverTheMenu(std::move(settings));
        ASSERT_TRUE(f.Shown("HowToPlay")) << c.name;
        // Clears what opening the windows logged. The comparison below covers the whole log, so
        // any further call during the press would fail it.
        f.menus.log.clear();
        f.menus.Press("Settings(Clone)/Rows/HowToPlay");
        EXPECT_EQ(f.menus.log, c.expected) << c.name;
    }
}

TEST(SettingsWindows, TransitionsByDevice) {
    struct Case {
        const char* name;
        // A plain function pointer, so a case can also be recognized by comparing it, as the last
        // check does.
        std::shared_ptr<VaneUI::IWindowTransition> (*make)();
        bool tablet;
        bool modal;
        UiElements::VaneTransitionType type;
        int detail; // the modal's open type, or the slide's direction
    };
    using UiElements::ModalOpenType;
    using UiElements::VaneTransitionDirection;
    using UiElements::VaneTransitionType;
    // On tablets each transition is a modal one, where Done uses the New type and the others
    // Change. On phones each is a slide: Done goes down, forward comes from the right, and back
    // returns from the left.
    const Case cases[] = {
        {"done, tablet", SettingsTransitions::Done, true, true, VaneTransitionType::Back,
         static_cast<int>(ModalOpenType::New)},
        {"done, phone", SettingsTransitions::Done, false, false, VaneTransitionType::Back,
         static_cast<int>(VaneTransitionDirection::UpToDown)},
        {"open sub-settings or about, tablet", SettingsTransitions::Forward, true, true,
         VaneTransitionType::Forward, static_cast<int>(ModalOpenType::Change)},
        {"open sub-settings or about, phone", SettingsTransitions::Forward, false, false,
         VaneTransitionType::Forward, static_cast<int>(VaneTransitionDirection::FromRightToLeft)},
        {"back, tablet", SettingsTransitions::Back, true, true, VaneTransitionType::Back,
         static_cast<int>(ModalOpenType::Change)},
        {"back, phone", SettingsTransitions::Back, false, false, VaneTransitionType::Back,
         static_cast<int>(VaneTransitionDirection::FromLeftToRight)},
    };
    for (const Case& c : cases) {
        // Made for its device alone, and before make is called, because the functions choose by
        // the current device. 1024 by 768 counts as a tablet, 375 by 667 as a phone.
        MenusFixture f(c.tablet ? Engine::DeviceProfile::ForWindow(1024, 768, 160)
                                : Engine::DeviceProfile::ForWindow(375, 667, 160));
        const auto transition = c.make();
        if (c.modal) {
            const auto* modal = dynamic_cast<const UiElements::ModalWindowTransition*>(transition.get());
            ASSERT_NE(modal, nullptr) << c.name;
            EXPECT_EQ(modal->Type(), c.type) << c.name;
            EXPECT_EQ(static_cast<int>(modal->OpenType()), c.detail) << c.name;
        } else {
            const auto* slide = dynamic_cast<const UiElements::VaneTransition*>(transition.get());
            ASSERT_NE(slide, nullptr) << c.name;
            EXPECT_EQ(slide->Type(), c.type) << c.name;
            EXPECT_EQ(static_cast<int>(slide->Direction()), c.detail) << c.name;
            // The fading slide also passes as a plain slide in the cast above, so it needs a check
            // of its own: forward and back must be fading, and Done must not.
            EXPECT_EQ(dynamic_cast<const UiElements::VaneTransitionWithFading*>(transition.get()) != nullptr,
                      c.make != SettingsTransitions::Done)
                << c.name << ": the fading slide between the settings windows";
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Menus::Testing
