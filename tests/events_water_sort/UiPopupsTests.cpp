/*
 * Checks what the water sort UI hands to the framework's popups, what it reads from an event's
 * bundle, and what it does when a piece is absent or malformed. `PopupWindows` takes the place of
 * the game's windows manager: it records the settings of tutorial, reward and finish popups and
 * builds the real get-more-moves popup. `WaterSortPopups` connects it to the base fixture and
 * gives event 7 a package with small JSON assets. The tests then change the event, its bundle
 * paths or the stored resources between calls and look at the return value, the recorded settings,
 * the window log and the analytics reports. Many of them build on earlier steps within the same
 * test, so their statements cannot be reordered freely.
 */
#include "UiFixtures.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"
#include "engine/TemplateReference.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/api/EventActionSheetData.h"
#include "events/framework/ui/popups/CommonFinishPopupSettings.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPopupContentBase.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupSettings.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/themes/IEventThemesProvider.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupController.h"
#include "events/water_sort/ui/WaterSortGetMoreMovesPopupScaler.h"
#include "events/water_sort/ui/WaterSortTutorialPageWithAppIcon.h"
#include "fakes/FakeWindowsManager.h"
#include "l10n/ArabicSupport.h"

#include <any>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace Corvane::Tallyrun::Events::WaterSort::Testing {
namespace {

namespace E = Core;
using Corvane::Core::TypeKey;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The game's windows: the framework's popups keep what they were opened
// with; the get-more-moves popup is the real one, shown at once. `Refuse`
// makes every open fail, as a manager between scenes does.
class PopupWindows final : public Fakes::FakeWindowsManager {
public:
    // One entry per settings object handed over, in opening order. These vectors grow with further
    // openings, so a reference into them may not survive the next one; tests that open again take
    // a copy.
    std::vector<E::CommonTutorialPopupSettings> Tutorials;
    std::vector<E::CommonRewardPopupSettings> Rewards;
    std::vector<E::CommonFinishPopupSettings> Finishes;
    std::vector<WaterSortGetMoreMovesPopupController*> MoreMoves;
    bool Refuse = false;

    // Logs the request, then either builds the real popup or passes a `Capture` to `handOver` to
    // collect the settings. In the second case the window returned is a bare component that never
    // receives those settings, so tests read them from the lists and not from the window.
    VaneUI::WindowControllerPtr
    OpenWithArgument(const TypeKey& type, const std::function<void(VaneUI::IWindowController&)>& handOver,
                     std::shared_ptr<VaneUI::IWindowTransition>, bool isPopup) override {
        Calls.push_back("Open " + type.ShortName() + (isPopup ? " popup" : ""));
        // The refusal comes after the log line but before `handOver`. A refused opening is thus
        // visible in `Calls`, while the settings lists stay as they were.
        if (Refuse) {
            return nullptr;
        }
        if (type == TypeKey::Of<WaterSortGetMoreMovesPopupController>()) {
            // The template is found by name, so it must have been registered beforehand; the
            // fixture's constructor does that.
            auto* popup =
                Engine::TemplateReference::ByName(WaterSortGetMoreMovesPopupController::TemplateName)
                    .Instantiate(Canvas(), {})
                    ->GetComponent<WaterSortGetMoreMovesPopupController>();
            // The popup is taken through its opening by hand: it gets its manager, then its data
            // through `handOver`, then its subscriptions, and only then is it shown. Showing it
            // before `handOver` would show it without its data.
            popup->Init(this, nullptr, nullptr);
            handOver(*popup);
            popup->Subscribe();
            popup->Show(false, {});
            MoreMoves.push_back(popup);
            return Named(popup);
        }
        // Lives just for this call. It copies the settings into the lists, so nothing may keep a
        // reference to it afterwards.
        Capture capture(*this);
        handOver(capture);
        if (type == TypeKey::Of<E::CommonTutorialPopupVc>()) {
            return Named(Engine::GameObject::Create("Tutorial")->AddComponent<E::CommonTutorialPopupVc>());
        }
        if (type == TypeKey::Of<E::CommonRewardPopupVc>()) {
            return Named(Engine::GameObject::Create("Reward")->AddComponent<E::CommonRewardPopupVc>());
        }
        // The fallback for whatever type was not matched above, not a check for the finish popup.
        // A new popup type would come back as a finish window unless it gets a branch of its own.
        return Named(Engine::GameObject::Create("Finish")->AddComponent<E::CommonFinishPopupVc>());
    }
    using FakeWindowsManager::Back;
    // Records the request and leaves the windows alone, so a popup that was cancelled is still
    // there for the test to inspect.
    VaneUI::WindowControllerPtr Back(std::shared_ptr<VaneUI::IWindowTransition> = {}) override {
        Calls.push_back("Back");
        return nullptr;
    }
    // Reports success whether or not such a window is open. The suffix tells the two modes apart,
    // as in "Close CommonFinishPopupVc previous".
    bool Close(const TypeKey& type, bool withOpenPrevious) override {
        Calls.push_back("Close " + type.ShortName() + (withOpenPrevious ? " previous" : ""));
        return true;
    }
    // A 400 by 800 parent for the real popups.
    Engine::Transform* Canvas() {
        // Made on first use, because engine objects need the running host, and kept in a handle so
        // that later popups share the same parent.
        if (!_canvas.Get()) {
            _canvas = Engine::GameObject::Create("Canvas")->rectTransform();
            _canvas->SetSizeDelta({400, 800});
        }
        return _canvas.Get();
    }

private:
    // Implements `IOpen` for all three settings types, so one object can stand in for any of the
    // framework's popups; the settings type picks the list that the copy goes to.
    class Capture final : public Fakes::FakeWindowController,
                          public VaneUI::IOpen<E::CommonTutorialPopupSettings>,
                          public VaneUI::IOpen<E::CommonRewardPopupSettings>,
                          public VaneUI::IOpen<E::CommonFinishPopupSettings> {
    public:
        explicit Capture(PopupWindows& windows) : FakeWindowController("capture"), _windows(&windows) {}
        void Open(const E::CommonTutorialPopupSettings& s) override { _windows->Tutorials.push_back(s); }
        void Open(const E::CommonRewardPopupSettings& s) override { _windows->Rewards.push_back(s); }
        void Open(const E::CommonFinishPopupSettings& s) override { _windows->Finishes.push_back(s); }

    private:
        PopupWindows* _windows;
    };
    // The scene owns the window; the pointer only names it.
    template <typename T> static VaneUI::WindowControllerPtr Named(T* window) {
        // The deleter does nothing because the engine owns the component. With the default one,
        // releasing the last pointer would delete an object that the scene still holds.
        return std::shared_ptr<T>(window, [](T*) {});
    }
    Engine::Handle<Engine::RectTransform> _canvas;
};

// Colours by key; the test leaves some out.
class Looks final : public E::IEventThemesProvider {
public:
    // The transparent comparator lets `find` take the `string_view` key as it is, without building
    // a string.
    std::map<std::string, Engine::Color, std::less<>> Colors;
    void SetTheme(const std::string&) override {}
    // An absent key gives no value, not a default colour, so the caller can tell that the colour
    // is missing and name it. Erasing an entry from `Colors` is how a test provokes that.
    std::optional<Engine::Color> GetColor(std::string_view key) const override {
        const auto found = Colors.find(key);
        return found == Colors.end() ? std::nullopt : std::optional(found->second);
    }
    std::optional<std::shared_ptr<Engine::Sprite>> GetSprite(std::string_view) const override {
        return std::nullopt;
    }
    std::optional<Localization::ThemeSprite> GetSpriteExtended(std::string_view) const override {
        return std::nullopt;
    }
    std::optional<bool> GetState(std::string_view) const override { return std::nullopt; }
};

// Event 7 uses resources package 4 (the configuration may name another),
// whose bundle holds the popups' assets.
class WaterSortPopups : public WaterSortUi {
protected:
    // The base constructor has already run, so `events[0]` is event 7 and the controller exists.
    // What follows fills in the event's package, its bundle paths and the resources those paths
    // name.
    WaterSortPopups() {
        RegisterGetMoreMovesPopup();
        screens.Manager = &manager;
        auto packagesInUse = std::make_shared<WaterSortEventPackagesDataModel>();
        // The second number is the package id. It has to match `OnlyPackageId` below, or none of
        // the resources can be loaded for the event.
        packagesInUse->Current.push_back(PackageOf(2, 4));
        events[0]->Meta.PackagesData = packagesInUse;
        WaterSortEventBundleData bundle;
        bundle.TutorialsPath = "ws_tutorials";
        bundle.RewardsPath = "ws_rewards";
        bundle.FinishContentLosePath = "ws_finish_lose";
        bundle.MoreMovesPopupContentPath = "ws_more_moves";
        bundle.AppIconScriptableDataPath = "ws_app_icon";
        events[0]->Bundle = bundle;
        // An arbitrary number that is easy to recognise when it comes back as the reward page's
        // object.
        events[0]->Award = 77;
        packages.OnlyPackageId = 4;
        packages.Resources["ws_tutorials"] =
            Bytes(R"({"TutorialPages": [{"LocalizationKey": "um_sort_page_1"},
                                                                         {"LocalizationKey": "um_sort_page_2"}]})");
        packages.Resources["ws_rewards"] =
            Bytes(R"({"AwardPageSolo": {"LocalizationKey": "um_sort_reward"}})");
        // An empty object is enough for this content and the next: both popups open with it. The
        // tutorial and the reward need their pages spelled out.
        packages.Resources["ws_finish_lose"] = Bytes(R"({})");
        packages.Resources["ws_more_moves"] = Bytes(R"({})");
        auto looks = std::make_shared<Looks>();
        // The raw pointer lets tests edit the colours later. It stays usable as long as the
        // framework holds the shared one, since the local `looks` ends with this constructor.
        themes = looks.get();
        framework.Themes().AddThemesProvider(111, 7, looks);
    }
    UiEvent& Ev() { return *events[0]; }

    // Declared before `manager`, so the engine is running for as long as the manager and its
    // canvas handle exist.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 800, 160)};
    PopupWindows manager;
    Looks* themes = nullptr;
};

// The sheet is all or nothing: one missing colour gives null and a report listing what is absent.
// An unknown event or one that cannot show its full UI also gives null, but without a report.
TEST_F(WaterSortPopups, TheActionSheetNeedsAllFiveColoursOfAnEventThatShowsItsFullUi) {
    const std::vector<std::string> keys = {"um_sort_action_sheet_text", "um_sort_action_sheet_text_disabled",
                                           "um_sort_action_sheet_background", "um_sort_action_sheet_pressed",
                                           "um_sort_action_sheet_separator"};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Different red values tell the keys apart: the first key gets 0.1 and the fifth 0.5,
        // which the sheet's text and separator colours must show. Swapped keys would fail there.
        themes->Colors[keys[i]] = Engine::Color(0.1f * static_cast<float>(i + 1), 0, 0, 1);
    }
    // The fixture initialized the controller without themes; this second call supplies them, along
    // with the same UI and localization.
    controller->Initialize([&] {
        Core::EventInitializationData init;
        init.Ui = &framework.Ui();
        init.Localization = &framework.Localization();
        init.Themes = &framework.Themes();
        init.ThemesHandle = framework.ThemesHandle();
        return init;
    }());
    const auto sheet = ui->GetActionSheetData(7);
    ASSERT_NE(sheet, nullptr);
    EXPECT_FLOAT_EQ(sheet->TextDefault.r, 0.1f);
    EXPECT_FLOAT_EQ(sheet->Separator.r, 0.5f);
    EXPECT_EQ(ui->GetActionSheetData(9), nullptr) << "unknown event";
    Ev().FullUi = false;
    EXPECT_EQ(ui->GetActionSheetData(7), nullptr);
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty()) << "no sheet yet is not a fault";
    Ev().FullUi = true;

    // The second erase adds to the first, so the second report names two colours. The text colour
    // is erased later yet listed first: the message follows the fixed order of the colours, not
    // the order of removal.
    themes->Colors.erase("um_sort_action_sheet_background");
    EXPECT_EQ(ui->GetActionSheetData(7), nullptr);
    themes->Colors.erase("um_sort_action_sheet_text");
    EXPECT_EQ(ui->GetActionSheetData(7), nullptr);
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Param("message"), "action sheet. has no values for: sheet_bg");
    // The report names the event and the resources package in use, here 7 and 4, so a bad bundle
    // can be traced to its package.
    EXPECT_EQ(reports[0].Param("object"), "ev_7_resources_4");
    EXPECT_EQ(reports[1].Param("message"), "action sheet. has no values for: text_default,sheet_bg");
}

// A good bundle yields filled-in settings; an asset that is missing, unreadable or without pages
// yields false and nothing reaches the popup.
TEST_F(WaterSortPopups, TheTutorialOpensWithTheBundlesPagesAndNotWithoutThem) {
    std::vector<std::string> closed;
    ASSERT_TRUE(ui->OpenTutorial(
        Ev(), 1, [&] { closed.push_back("closed"); }, true));
    ASSERT_EQ(manager.Tutorials.size(), 1u);
    // A copy, because the second opening below appends to the vector and may move its elements,
    // while `s` is still compared after that.
    const auto s = manager.Tutorials[0];
    EXPECT_EQ(s.ScreenId, "g_event_tutorial");
    EXPECT_EQ(s.LocalizedTitle, "How to play");
    EXPECT_EQ(s.LocalizedButtonNext, "Next");
    EXPECT_EQ(s.LocalizedButtonDone, "OK");
    ASSERT_EQ(s.PagesTemplates.size(), 2u);
    EXPECT_EQ(s.PagesTemplates[1]->LocalizationKey(), "um_sort_page_2");
    EXPECT_EQ(s.StartIndex, 1);
    EXPECT_EQ(s.AnalyticsEventMeta.AnalyticsId, "ws_7");
    // `um_sort_page_1` has a registered text, so the translator handed over with the settings must
    // resolve keys with the texts of this event.
    EXPECT_EQ(s.Translator("um_sort_page_1").first, "Pour");
    s.OnClosed();
    EXPECT_EQ(closed, (std::vector<std::string>{"closed"}));
    // An empty closing callback is accepted.
    ASSERT_TRUE(ui->OpenTutorial(Ev(), 0, {}, false));
    // The lists hold pointers, so equality means the very same page objects and not merely equal
    // content.
    EXPECT_EQ(manager.Tutorials[1].PagesTemplates, s.PagesTemplates) << "the pages are made once";

    struct Case {
        const char* Name;
        const char* Asset;
    };
    for (const Case& c : {Case{"no pages", R"({"TutorialPages": []})"}, Case{"no list", R"({})"},
                          Case{"not JSON", "pages"}}) {
        SCOPED_TRACE(c.Name);
        // The path changes together with the content, so pages already made from `ws_tutorials`
        // cannot answer for the broken asset.
        packages.Resources["ws_tutorials_b"] = Bytes(c.Asset);
        Ev().Bundle->TutorialsPath = "ws_tutorials_b";
        EXPECT_FALSE(ui->OpenTutorial(Ev(), 0, {}, true));
    }
    Ev().Bundle->TutorialsPath = "ws_missing";
    EXPECT_FALSE(ui->OpenTutorial(Ev(), 0, {}, true));
    EXPECT_EQ(manager.Tutorials.size(), 2u) << "nothing opened";
}

// A page entry marked as the icon's shows the popups' icon, which every page
// is handed: the event's own when its bundle brings one, else the module's.
TEST_F(WaterSortPopups, TheTutorialsIconPageShowsThePopupsIconItIsHanded) {
    packages.Resources["ws_tutorials_icon"] =
        Bytes(R"({"TutorialPages": [{"LocalizationKey": "um_sort_page_1"},
                                    {"LocalizationKey": "um_sort_tutorial_app_icon", "AppIcon": true}]})");
    Ev().Bundle->TutorialsPath = "ws_tutorials_icon";
    const auto checks = Engine::Sprite::Placeholder();
    // A separate sprite over the placeholder's texture. The checks compare pointers, so the
    // module's icon must be a different object from the placeholder even though both draw the same
    // picture.
    const auto moduleIcon = Engine::Sprite::Create(checks->sharedTexture(), checks->rect());
    ui->SetAppIconForPopups(moduleIcon);
    ASSERT_TRUE(ui->OpenTutorial(Ev(), 0, {}, false));
    const auto s = manager.Tutorials.back();
    ASSERT_EQ(s.PagesTemplates.size(), 2u);
    ASSERT_EQ(s.SpecificPagesObjects.size(), 2u);
    // `any_cast` needs the exact stored type, a shared pointer to a sprite; a raw pointer in its
    // place would throw here. The objects run parallel to the pages, so index 1 belongs to the
    // icon page.
    EXPECT_EQ(std::any_cast<std::shared_ptr<Engine::Sprite>>(s.SpecificPagesObjects[1]), moduleIcon);
    // The unmarked entry must stay an ordinary page: the `AppIcon` mark decides the type, not the
    // fact that an icon is available.
    EXPECT_EQ(dynamic_cast<const WaterSortTutorialPageWithAppIcon*>(s.PagesTemplates[0]), nullptr);
    const auto* iconPage = dynamic_cast<const WaterSortTutorialPageWithAppIcon*>(s.PagesTemplates[1]);
    ASSERT_NE(iconPage, nullptr);

    // A copy, as the slider makes it, shows the icon it is handed, or none.
    auto* parent = Engine::GameObject::Create("Slider");
    for (const bool handed : {true, false}) {
        SCOPED_TRACE(handed);
        // A fresh copy is made for both rounds, so the icon shown in the first cannot linger into
        // the second. With an empty `any` the picture is hidden and its sprite cleared.
        auto* page = Engine::Object::Instantiate(iconPage->gameObject(), parent->transform())
                         ->GetComponent<WaterSortTutorialPageWithAppIcon>();
        ASSERT_NE(page->_icon.Get(), nullptr);
        const float height = page->ShowAndGetHeight(handed ? s.SpecificPagesObjects[1] : std::any());
        EXPECT_EQ(page->_icon->gameObject()->activeSelf(), handed);
        EXPECT_EQ(page->_icon->sprite(), handed ? moduleIcon.get() : nullptr);
        EXPECT_GT(height, 120) << "the picture over the text";
    }
    EXPECT_TRUE(analytics->EventsNamed("game_handled_exception").empty());
}

// The return value tells the caller whether a popup opened at all. It is false when the windows
// manager refuses, when the award page is null and when the event cannot show its full UI.
TEST_F(WaterSortPopups, TheRewardPopupShowsTheAwardPageAndAnswersWhatTheFrameworkDid) {
    std::vector<std::string> heard;
    ASSERT_TRUE(ui->OpenRewardPopup(
        Ev(), "g_startscreen", [&] { heard.push_back("open"); }, [&] { heard.push_back("closed"); }, true));
    ASSERT_EQ(manager.Rewards.size(), 1u);
    // Copied so that the callbacks can be run and checked independently of later changes to the
    // list.
    const auto s = manager.Rewards[0];
    EXPECT_EQ(s.ScreenId, "g_event_reward");
    EXPECT_EQ(s.LocalizedTitle, "Well done");
    ASSERT_EQ(s.PagesTemplates.size(), 1u);
    EXPECT_EQ(s.PagesTemplates[0]->LocalizationKey(), "um_sort_reward");
    ASSERT_EQ(s.SpecificPagesObjects.size(), 1u);
    EXPECT_EQ(std::any_cast<std::uint32_t>(s.SpecificPagesObjects[0]), 77u) << "the award's id";
    EXPECT_EQ(s.OpenPlacement, std::nullopt) << "the placement is not passed on";
    // Both callbacks are run by hand, since the captured popup never opens or closes by itself.
    // The order in `heard` shows that they were not swapped.
    s.OnOpen();
    s.OnClosed();
    EXPECT_EQ(heard, (std::vector<std::string>{"open", "closed"}));

    manager.Refuse = true;
    EXPECT_FALSE(ui->OpenRewardPopup(Ev(), "g_startscreen", {}, {}, true))
        << "a popup the framework did not open is never closed";
    manager.Refuse = false;
    // The same path now holds other content, and the result changes with it: the award page from
    // the first opening does not stand in for the null one.
    packages.Resources["ws_rewards"] = Bytes(R"({"AwardPageSolo": null})");
    EXPECT_FALSE(ui->OpenRewardPopup(Ev(), "g_startscreen", {}, {}, true)) << "no award page";
    Ev().FullUi = false;
    packages.Resources["ws_rewards"] = Bytes(R"({"AwardPageSolo": {}})");
    EXPECT_FALSE(ui->OpenRewardPopup(Ev(), "g_startscreen", {}, {}, true));
    // The finish content is still intact, so here the full UI flag alone is what refuses the
    // popup.
    EXPECT_FALSE(ui->OpenFinishPopupLose(Ev(), "g_startscreen", {}, {}, true));
    // Still the single entry from the first opening. The refused attempt left a line in `Calls`
    // but no settings.
    EXPECT_EQ(manager.Rewards.size(), 1u);
    EXPECT_TRUE(manager.Finishes.empty());
}

// Covers the popup for an event whose time ran out. Unlike the reward popup, it does pass its
// placement on.
TEST_F(WaterSortPopups, TheTimeOverPopupShowsTheElapsedLineOverTheBundlesContent) {
    ASSERT_TRUE(ui->OpenFinishPopupLose(Ev(), "g_startscreen", {}, {}, true));
    ASSERT_EQ(manager.Finishes.size(), 1u);
    // A reference is enough here, as no other popup is opened while it is in use.
    const auto& s = manager.Finishes[0];
    EXPECT_EQ(s.ScreenId, "g_event_time_over");
    EXPECT_EQ(s.LocalizedText, "The event is over");
    EXPECT_TRUE(s.AddTimerElapsed);
    EXPECT_EQ(s.OpenPlacement, "g_startscreen");
    // The override and the index come from the framework's UI settings in the base fixture, not
    // from the bundle.
    EXPECT_TRUE(s.IsOverrideSorting);
    EXPECT_EQ(s.SortingIndex, 40);
    ASSERT_NE(s.PopupContentTemplate, nullptr);
    // The settings hold the template as const, but measuring it shows it and so is not a const
    // call; hence the cast.
    EXPECT_FLOAT_EQ(const_cast<E::CommonFinishPopupContent*>(s.PopupContentTemplate)->ShowAndGetHeight(),
                    156);
    ui->CloseFinishPopup();
    // Closing does not ask which of the two popups is open: both closes are requested, the finish
    // popup's first. Just the last two calls are compared, because the opening is in the log as
    // well.
    EXPECT_EQ(std::vector<std::string>(manager.Calls.end() - 2, manager.Calls.end()),
              (std::vector<std::string>{"Close CommonFinishPopupVc previous",
                                        "Close CommonRewardPopupVc previous"}));
}

// The package is looked up at the time of each opening. `PackagesData` is shared with the event,
// so these edits take effect at once: id 5 finds nothing, id 4 works again after that failure, and
// an empty list leaves no package to load from.
TEST_F(WaterSortPopups, AssetsComeFromThePackagesTheEventUsesNow) {
    events[0]->Meta.PackagesData->Current[0].PackageId = 5;
    EXPECT_FALSE(ui->OpenTutorial(Ev(), 0, {}, true)) << "package 5 is not the downloaded one";
    EXPECT_FALSE(ui->OpenGetMoreMovesPopup(Ev()));
    events[0]->Meta.PackagesData->Current[0].PackageId = 4;
    EXPECT_TRUE(ui->OpenTutorial(Ev(), 0, {}, true));
    events[0]->Meta.PackagesData->Current.clear();
    EXPECT_FALSE(ui->OpenRewardPopup(Ev(), "g_startscreen", {}, {}, true)) << "no resources package in use";
}

// Two kinds of failure are kept apart. Without usable settings the screen stays shut silently
// towards the player; with good settings but no level, the alert is shown. Both return false, so
// the window log is what tells them apart.
TEST_F(WaterSortPopups, TheScreenNeedsItsSettingsAndShowsTheSomethingWrongAlertWithoutALevel) {
    Ev().Bundle->EventScreenScriptableDataPath = "ws_event_screen";
    Ev().Bundle->EventScreenFlowerScriptableDataPath = "ws_event_screen_flower";
    // The flower's settings are valid from the start, which leaves the screen's own asset as the
    // single cause of failure in the loop.
    packages.Resources["ws_event_screen_flower"] = Bytes("{}");
    struct Case {
        const char* Name;
        const char* Screen;
    };
    // A null `Screen` means that the resource is absent, which is not reported. The other two are
    // present but unusable and add one report each. The last colour is 16777216, one above
    // 16777215, the largest value that fits in 24 bits.
    for (const Case& c : {Case{"no screen settings", nullptr}, Case{"no palette", R"({"FlaskColors": []})"},
                          Case{"a colour out of range", R"({"FlaskColors": [16777216]})"}}) {
        SCOPED_TRACE(c.Name);
        if (c.Screen) {
            packages.Resources["ws_event_screen"] = Bytes(c.Screen);
        }
        // Counted anew in each round, since the reports of earlier cases stay in the list.
        const auto reports = Named("game_handled_exception").size();
        EXPECT_FALSE(ui->OpenEventScreen(7, "g_event_banner_active"));
        EXPECT_TRUE(windows.Log.empty()) << "no alert: the screen is not there";
        EXPECT_EQ(Named("game_handled_exception").size(), reports + (c.Screen ? 1u : 0u))
            << "an unreadable asset is reported once";
    }
    // Two valid 24-bit colours, 0xFF0000 and 0x0000FF. The settings are now accepted, and the
    // opening gets as far as asking for a level.
    packages.Resources["ws_event_screen"] = Bytes(R"({"FlaskColors": [16711680, 255]})");
    EXPECT_FALSE(ui->OpenEventScreen(7, "g_event_banner_active")) << "the event has no level to show";
    // The placement is the caller's, and the segment of 3 comes from the event's metadata.
    EXPECT_EQ(windows.Log, (Lines{"alert 2 g_event_banner_active ws_7 segment 3 sorting 1/40 back"}));
    // For an unknown event there is nothing to attach an alert to, so the log keeps its single
    // line.
    EXPECT_FALSE(ui->OpenEventScreen(9, "g_event_banner_active")) << "an event the processor does not hold";
    EXPECT_EQ(windows.Log.size(), 1u);
}

// The pour tilts of the screen settings: a tilt of 90° or more would give the
// liquid an unbounded slope, so it is held at 89° and the content reported
// once per reading; a list that is not one of angles leaves the screen shut.
TEST_F(WaterSortPopups, TheScreensPourTiltsStayBelowARightAngleAndABadListIsRefused) {
    using Angles = std::vector<float>;
    struct Case {
        const char* Name;
        const char* Json;
        std::optional<Angles> Read;
        bool Clamped;
    };
    // The expected angles for a list that is not given come from the type itself, so the test
    // holds when the defaults change.
    const WaterSortEventScreenSettings defaults;
    // In the third case 95 and 90 both become 89 while 60 keeps its value and place, so exactly 90
    // already counts as too much. A list that is not given falls back to the defaults, but an
    // empty one is an error.
    for (const Case& c :
         {Case{"none given", R"({"FlaskColors": [255]})", defaults.LayersAngles, false},
          Case{"below 90", R"({"FlaskColors": [255], "LayersAngles": [80, 45.5]})", Angles{80, 45.5f}, false},
          Case{"95 and 90", R"({"FlaskColors": [255], "LayersAngles": [95, 60, 90]})", Angles{89, 60, 89},
               true},
          Case{"empty", R"({"FlaskColors": [255], "LayersAngles": []})", std::nullopt, false},
          Case{"a text", R"({"FlaskColors": [255], "LayersAngles": ["80"]})", std::nullopt, false},
          Case{"negative", R"({"FlaskColors": [255], "LayersAngles": [-5]})", std::nullopt, false}}) {
        SCOPED_TRACE(c.Name);
        const auto read = WaterSortEventAssets::ReadEventScreenSettings(Bytes(c.Json));
        // Stopping here on a mismatch also protects the dereference of `c.Read` below: past this
        // line, a successful reading implies that an expected list exists.
        ASSERT_EQ(read.HasValue(), c.Read.has_value()) << (read ? "" : read.Error().message);
        if (read) {
            EXPECT_EQ(read->LayersAngles, *c.Read);
            EXPECT_EQ(read->LayersAnglesClamped, c.Clamped);
        }
    }
    Ev().Bundle->EventScreenScriptableDataPath = "ws_event_screen";
    Ev().Bundle->EventScreenFlowerScriptableDataPath = "ws_event_screen_flower";
    packages.Resources["ws_event_screen_flower"] = Bytes("{}");
    packages.Resources["ws_event_screen"] = Bytes(R"({"FlaskColors": [255], "LayersAngles": [95, 96]})");
    // The return value is false either way, so the alert counted next is what proves that clamped
    // settings are still usable.
    EXPECT_FALSE(ui->OpenEventScreen(7, "g_event_banner_active")) << "the event has no level to show";
    EXPECT_EQ(windows.Log.size(), 1u) << "the settings served: the something-wrong alert is the level's";
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u) << "two angles held, one report";
    EXPECT_EQ(reports[0].Param("message"),
              "LayersAngles holds a tilt of 90 degrees or more: it is drawn at 89");
}

// The garden's settings: the flower's template, its pauses per stage and the
// watering's delays in seconds; anything else leaves the screen shut with
// one report, as a garden without its numbers would not run.
TEST_F(WaterSortPopups, TheGardensSettingsGiveTheFlowersPausesAndABadOneKeepsTheScreenShut) {
    // The second state is an empty object and so takes the default pause, the same as stage 7,
    // which is beyond the two entries. An index past the end is therefore a valid question.
    const auto ok = WaterSortEventAssets::ReadEventScreenFlowerSettings(Bytes(
        R"({"FlowerTemplates": "f", "FlowerStatesSkeletal": [{"PauseBeforeAnimation": 0.5}, {}],
            "FlowerOffset": {"x": 2, "y": -3}, "DelayBeforeFlowerGrowSound": 1.5})"));
    ASSERT_TRUE(ok.HasValue()) << ok.Error().message;
    EXPECT_EQ(ok->FlowerTemplates, "f");
    EXPECT_FLOAT_EQ(ok->PauseBeforeAnimation(0), 0.5f);
    EXPECT_FLOAT_EQ(ok->PauseBeforeAnimation(1),
                    WaterSortEventScreenFlowerSettings::DefaultPauseBeforeAnimation);
    EXPECT_FLOAT_EQ(ok->PauseBeforeAnimation(7),
                    WaterSortEventScreenFlowerSettings::DefaultPauseBeforeAnimation)
        << "a stage past the list";
    EXPECT_FLOAT_EQ(ok->FlowerOffsetY, -3);
    EXPECT_FLOAT_EQ(ok->DelayBeforeFlowerGrowSound, 1.5f);
    // Wrong types, a list where an object belongs, and a negative pause are refused. So is 1e39:
    // it is a valid JSON number but exceeds the largest float, about 3.4e38, and could not be
    // stored as a finite value.
    for (const char* bad : {R"({"FlowerTemplates": 3})", R"({"FlowerStatesSkeletal": {}})",
                            R"({"FlowerStatesSkeletal": [{"PauseBeforeAnimation": -1}]})",
                            R"({"DelayBeforeFlowerGrowStart": "soon"})", R"({"FlowerOffset": [1, 2]})", "[]",
                            R"({"PauseBeforeRaysEffect": 1e39})",
                            R"({"FlowerStatesSkeletal": [{"PauseBeforeAnimation": 1e39}]})",
                            R"({"FlowerOffset": {"x": 1, "y": -1e39}})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(WaterSortEventAssets::ReadEventScreenFlowerSettings(Bytes(bad)).HasValue());
    }
    Ev().Bundle->EventScreenScriptableDataPath = "ws_event_screen";
    Ev().Bundle->EventScreenFlowerScriptableDataPath = "ws_event_screen_flower";
    // The screen's own settings are good here, so the refusal and its report can only come from
    // the flower's asset.
    packages.Resources["ws_event_screen"] = Bytes(R"({"FlaskColors": [255]})");
    packages.Resources["ws_event_screen_flower"] = Bytes(R"({"DelayBeforeFlowerGrowStart": "soon"})");
    EXPECT_FALSE(ui->OpenEventScreen(7, "g_event_banner_active"));
    EXPECT_TRUE(windows.Log.empty()) << "no window, not even the level's alert";
    EXPECT_EQ(analytics->EventsNamed("game_handled_exception").size(), 1u);
}

// The pre-win step opens the screen only for an event that can already show
// its full UI, not from the win screen and with its own placement.
TEST_F(WaterSortPopups, ThePreWinOpenerNeedsTheFullUiAndOpensWithItsOwnPlacement) {
    Ev().Bundle->EventScreenScriptableDataPath = "ws_event_screen";
    Ev().Bundle->EventScreenFlowerScriptableDataPath = "ws_event_screen_flower";
    packages.Resources["ws_event_screen"] = Bytes(R"({"FlaskColors": [16711680, 255]})");
    packages.Resources["ws_event_screen_flower"] = Bytes("{}");
    // Set to true beforehand so that a change is visible. The refused call must leave it alone,
    // and the call that gets past the full UI check must clear it.
    ui->SetIsOpenFromWinScreen(true);
    Ev().FullUi = false;
    EXPECT_FALSE(ui->TryOpenEventScreenFromPreWin(Ev(), {}));
    EXPECT_TRUE(windows.Log.empty()) << "nothing is asked of the windows";
    EXPECT_TRUE(ui->IsOpenFromWinScreen()) << "a refused opening changes nothing";
    Ev().FullUi = true;
    // The flag is cleared although the opening fails for want of a level: passing the full UI
    // check is what counts, not the screen appearing.
    EXPECT_FALSE(ui->TryOpenEventScreenFromPreWin(Ev(), {})) << "the event has no level to show";
    // The placement reads `ge_screen`, which no caller passed in; the opener supplies it.
    EXPECT_EQ(windows.Log, (Lines{"alert 2 ge_screen ws_7 segment 3 sorting 1/40 back"}));
    EXPECT_FALSE(ui->IsOpenFromWinScreen());
}

// The garden's labels are filled first and then shaped as a whole: in
// Arabic the numbers stand where a right-to-left reader looks for them, not
// behind a word shaped alone; a mask that cannot be filled, or none, gives
// the plain form.
TEST_F(WaterSortPopups, TheGardensLabelsAreFilledThenShapedAsAWhole) {
    // The mask turns 2 and 5 into "2 of 5", and the stage label puts the event's word in front.
    // The water can's label is the filled mask alone.
    EXPECT_EQ(ui->GetStageProgressBarText(7, 2, 5), "Stage 2 of 5");
    EXPECT_EQ(ui->GetWaterCanProgressBarText(7, 3, 4), "3 of 4");
    EXPECT_EQ(ui->GetStageProgressBarText(8, 2, 5), "2/5") << "an event without its texts";
    auto& texts = framework.Localization();
    // Event 8 now has a mask, but `{5}` asks for a sixth value where two are given. The label
    // falls back to "3/4" and does not show a half-filled mask.
    texts.TryAddLocalizationEvent(texts.CreateAdditionalProvider(
        111, 8,
        Localization::Testing::FilesOf(
            {Localization::Testing::JsonFile("en", {{"um_sort_progress_mask", "{0} of {5}"}}, true, false,
                                             {Localization::Testing::Lang("en")})}),
        {}, 1, true));
    EXPECT_EQ(ui->GetWaterCanProgressBarText(8, 3, 4), "3/4") << "a mask naming a missing number";

    app->SetLanguage("ar");
    ASSERT_TRUE(app->IsArabic());
    const std::string stage = ui->GetStageProgressBarText(7, 2, 5);
    // The expected text is put together in reading order and shaped in one go. The next check
    // rules out shaping the word first and appending " 2/5" to it.
    EXPECT_EQ(stage, Localization::ArabicSupport::Fix("المرحلة 2/5", false, false));
    EXPECT_NE(stage, Localization::ArabicSupport::Fix("المرحلة", false, false) + " 2/5")
        << "the word is not shaped alone, the numbers after it";
    EXPECT_EQ(ui->GetWaterCanProgressBarText(7, 3, 4), "3/4");
}

// Checks the popup's layout arithmetic on bare rectangles, without the popup's template or the
// fixture.
TEST(WaterSortGetMoreMovesScaler, TheFrameFollowsTheParentTitleAndText) {
    // Comes first because the objects below are created in the running engine, and this test has
    // no fixture to start one.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(400, 800, 160)};
    auto* root = Engine::GameObject::Create("Popup");
    auto* scaler = root->AddComponent<WaterSortGetMoreMovesPopupScaler>();
    const auto block = [&](const char* name) {
        auto* rt = Engine::GameObject::Create(name, root->transform())->rectTransform();
        // Both anchors sit on the parent's top edge and span its width, so vertical positions
        // count downwards as negative numbers. The offset of 5 across is a marker: the height step
        // must not touch it.
        rt->SetAnchorMin({0, 1});
        rt->SetAnchorMax({1, 1});
        rt->SetAnchoredPosition({5, 0});
        return rt;
    };
    Engine::RectTransform* frame = block("Frame");
    scaler->_popupRt = frame;
    scaler->_titleRect = block("Title");
    scaler->_contentRect = block("Content");
    scaler->_textRect = block("Text");
    auto* parent = Engine::GameObject::Create("Parent")->rectTransform();
    // In a parent 300 wide the frame is 32 narrower, 268. In one 600 wide that rule would give
    // 568, but the frame stays at 327, so the width is limited for wide parents.
    for (const auto& [width, expected] : {std::pair{300.f, 268.f}, std::pair{600.f, 327.f}}) {
        parent->SetSizeDelta({width, 800});
        scaler->ConfigureWidth(parent);
        EXPECT_FLOAT_EQ(scaler->Width(), expected) << width;
    }
    struct Case {
        float Title, Text, Height, Content, TextAt;
    };
    // From the first case to the second the title grows by 28 and the text by 40. The frame grows
    // by their sum, 68, from 448 to 516, while the content and the text block move down by the
    // title's 28 alone.
    for (const Case& c : {Case{28, 20, 448, -84, -272}, Case{56, 60, 516, -112, -300}}) {
        scaler->ConfigureHeight(c.Title, c.Text);
        EXPECT_FLOAT_EQ(frame->rect().height, c.Height);
        EXPECT_FLOAT_EQ(scaler->_titleRect->rect().height, c.Title);
        EXPECT_FLOAT_EQ(scaler->_contentRect->anchoredPosition().y, c.Content);
        EXPECT_FLOAT_EQ(scaler->_textRect->anchoredPosition().y, c.TextAt);
        EXPECT_FLOAT_EQ(scaler->_textRect->anchoredPosition().x, 5) << "across, the blocks stay";
    }
}

// The play button has two outcomes, chosen by the event's state at the moment of the press and not
// at the moment of opening: the same open popup is pressed once before and once after the event
// finishes.
TEST_F(WaterSortPopups, GetMoreMovesPlaysAGameForTheEventOrOpensTheStartScreenOnceItHasFinished) {
    // Declared before the subscription, whose callback writes to it by reference, so that it is
    // destroyed after it.
    std::vector<EventPlayRequest> requests;
    const auto levels = controller->ProviderLevels().RequestLevelStart().Subscribe(
        [&](const EventPlayRequest& request) { requests.push_back(request); });
    ASSERT_TRUE(ui->OpenGetMoreMovesPopup(Ev()));
    EXPECT_EQ(manager.Calls.back(), "Open WaterSortGetMoreMovesPopupController popup");
    ASSERT_EQ(manager.MoreMoves.size(), 1u);
    WaterSortGetMoreMovesPopupController& popup = *manager.MoreMoves[0];
    EXPECT_EQ(popup._title->text(), "Out of moves");
    EXPECT_EQ(Named("lo_screen").back().Param("type"), "g_get_more_moves");
    EXPECT_EQ(Named("lo_screen").back().Param("placement"), "g_event_screen");

    popup._playButton->onClick().Invoke();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].EventType, 111u);
    EXPECT_EQ(requests[0].EventId, 7u);
    EXPECT_EQ(requests[0].EventAnalyticsId, "ws_7");
    EXPECT_TRUE(requests[0].UseAnyLevel());
    EXPECT_TRUE(requests[0].PlayButton.has_value());
    EXPECT_EQ(screens.StartScreens, 0);
    // The click sound's id was given to the controller by the base fixture.
    EXPECT_EQ(sounds->Log.back(), "play click");

    // The state is changed behind the open popup's back, with no notification. The next press must
    // read it afresh.
    Ev().Meta.GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Finished);
    popup._playButton->onClick().Invoke();
    EXPECT_EQ(requests.size(), 1u) << "a finished event plays no game";
    EXPECT_EQ(screens.StartScreens, 1);
    EXPECT_TRUE(manager.MoreMoves[0]->gameObject()->activeSelf()) << "play leaves the popup open";

    popup._cancelButton->onClick().Invoke();
    // The popup asks its manager to go back and does not close itself; the manager here just logs
    // the request.
    EXPECT_EQ(manager.Calls.back(), "Back");
    const auto actions = Named("lo_screen_action");
    // Three presses give three actions. The second press is reported as well, even though it led
    // to the start screen and not to a game.
    ASSERT_EQ(actions.size(), 3u);
    EXPECT_EQ(actions[0].Param("action"), "play");
    EXPECT_EQ(actions[2].Param("action"), "cancel");
}

// Follows the icon through its sources. The bundle's picture wins if the bundle data asks for it
// and the picture loads; otherwise the module's icon is used, and without that the result is null.
// The steps share state: flag, resources and module icon carry over from one check to the next.
TEST_F(WaterSortPopups, TheBodyIsMadeOnceAndShowsTheBundlesIconOnlyWhenAskedElseTheModules) {
    ASSERT_TRUE(ui->OpenGetMoreMovesPopup(Ev()));
    WaterSortGetMoreMovesPopupController& popup = *manager.MoreMoves[0];
    ASSERT_NE(popup.Content(), nullptr);
    // No module icon has been set yet, so this is the picture the body came with. It is the
    // baseline for the comparison with the second popup.
    const auto moduleIcon = popup.Content()->AppIconImage->sprite();
    WaterSortGetMoreMovesPopupData again;
    again.Ui = ui.get();
    again.EventId = 7;
    again.ContentView = GetMoreMovesBodyView;
    // Opens the same popup instance again, bypassing the windows manager, which would build a new
    // one. The body from the first opening has to be reused.
    popup.Open(again);
    EXPECT_EQ(popup._contentParent->childCount(), 1) << "no second body";

    // A 2 by 2 picture the bundle names.
    const std::vector<std::uint8_t> png = {
        0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D, 0x49, 0x48, 0x44,
        0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0xFD,
        0xD4, 0x9A, 0x73, 0x00, 0x00, 0x00, 0x10, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8,
        0xCF, 0xC0, 0x00, 0x44, 0x0C, 0x10, 0x0A, 0x00, 0x1F, 0xEE, 0x03, 0xFD, 0x8B, 0x5F, 0x14,
        0xD4, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};
    packages.Resources["icon.png"] = png;
    // The picture is reached in two steps: the asset at the bundle's path names it, and the name
    // is then loaded as a resource of its own. Either step can fail separately.
    packages.Resources["ws_app_icon"] = Bytes(R"({"AppIconForPopups": "icon.png"})");
    EXPECT_EQ(ui->GetPopupIcon(Ev()), nullptr) << "the bundle data does not ask for it";
    Ev().Bundle->UseCustomPopupIconFromBundle = true;
    const auto bundleIcon = ui->GetPopupIcon(Ev());
    ASSERT_NE(bundleIcon, nullptr);
    EXPECT_FLOAT_EQ(bundleIcon->rect().width, 2);
    ASSERT_TRUE(ui->OpenGetMoreMovesPopup(Ev()));
    // `MoreMoves[1]` is a new instance, since the manager builds one for every opening.
    EXPECT_NE(manager.MoreMoves[1]->Content()->AppIconImage->sprite(), moduleIcon);
    packages.Resources.erase("icon.png");
    // The same question was answered with a picture a moment ago, so the earlier sprite is not
    // kept in place of the missing resource.
    EXPECT_EQ(ui->GetPopupIcon(Ev()), nullptr) << "a missing picture keeps the module's";

    // The module's icon, from its settings file, stands in wherever the
    // bundle's is not asked for or not there.
    const auto module = Engine::Sprite::Create(Engine::Sprite::Placeholder()->sharedTexture(), {0, 0, 8, 8});
    ui->SetAppIconForPopups(module);
    EXPECT_EQ(ui->GetPopupIcon(Ev()), module) << "the bundle's picture is missing";
    ASSERT_TRUE(ui->OpenGetMoreMovesPopup(Ev()));
    EXPECT_EQ(manager.MoreMoves[2]->Content()->AppIconImage->sprite(), module.get());
    // The reverse of the check before: now the picture is there but not asked for, and the
    // module's icon still wins.
    Ev().Bundle->UseCustomPopupIconFromBundle = false;
    packages.Resources["icon.png"] = png;
    EXPECT_EQ(ui->GetPopupIcon(Ev()), module) << "the bundle data does not ask for its own";
    Ev().Bundle->UseCustomPopupIconFromBundle = true;
    EXPECT_EQ(ui->GetPopupIcon(Ev())->rect().width, 2) << "the bundle's over the module's";

    // The result screen wallet's picture, named by its own asset.
    EXPECT_EQ(ui->GetWalletIcon(Ev()), nullptr) << "the bundle data names no wallet asset";
    Ev().Bundle->WalletWidgetDataPath = "ws_wallet";
    EXPECT_EQ(ui->GetWalletIcon(Ev()), nullptr) << "the asset is not there";
    packages.Resources["ws_wallet"] = Bytes(R"({"CurrencyIcon": "icon.png"})");
    const auto wallet = ui->GetWalletIcon(Ev());
    ASSERT_NE(wallet, nullptr);
    EXPECT_FLOAT_EQ(wallet->rect().width, 2);
    packages.Resources["ws_wallet"] = Bytes(R"({"CurrencyIcon": "moves.png"})");
    EXPECT_EQ(ui->GetWalletIcon(Ev()), nullptr) << "its picture is not there";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort::Testing
