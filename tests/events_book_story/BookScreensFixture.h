#pragma once

// The book's windows over the module controller, on the framework's UI and
// themes (a bare events controller) and a windows manager that keeps what
// each window was opened with, on a stack of bare windows of their classes.
// The framework's alerts and loading screen are noted as lines.
#include "BookRunFixture.h"
#include "engine/GameObject.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/book_story/ui/BookStoryTemplates.h"
#include "events/book_story/ui/screen/EventsBookStoryScreenController.h"
#include "events/framework/bridges/SubControllerAvatars.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/ui/IEventsUiWindows.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/popups/CommonAvatarPromotionPopupVc.h"
#include "events/framework/ui/popups/CommonAvatarRewardPopupVc.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupWithGradientVc.h"
#include "events/framework/ui/popups/CommonRewardPopupVc.h"
#include "events/framework/ui/popups/CommonTutorialPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeWindowsManager.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"
#include "session/api/avatars/IAvatarsController.h"

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory::Testing {

// Supporting a further window takes three additions here: its class in the list given to Make, an
// IOpen base with its Open in Capture, and a vector for its settings.
class ScreenWindows final : public Fakes::FakeWindowsManager {
public:
    std::vector<EventsBookStoryScreenUiSettings> Screens;
    std::vector<Core::CommonPromoPopupSettings> Promos;
    std::vector<Core::CommonPromoPopupWithGradientSettings> GradientPromos;
    std::vector<Core::CommonRewardPopupSettings> Rewards;
    std::vector<Core::CommonFinishPopupSettings> Finishes;
    std::vector<Core::CommonAvatarRewardPopupSettings> AvatarRewards;
    std::vector<Core::CommonAvatarPromotionPopupSettings> AvatarPromotions;
    std::vector<Core::CommonTutorialPopupSettings> Tutorials;
    // Each opened window's class, in order.
    std::vector<std::string> Opened;

    // A window of T on top, as another part of the game would open it.
    template <typename T> void Put() { _open.push_back(Component<T>()); }
    // The window that goes on the stack never receives the settings. They are handed to a
    // temporary Capture, which files them in the vector of their type, while the real component
    // stays unopened.
    VaneUI::WindowControllerPtr
    OpenWithArgument(const Corvane::Core::TypeKey& type,
                     const std::function<void(VaneUI::IWindowController&)>& handOver,
                     std::shared_ptr<VaneUI::IWindowTransition>, bool) override {
        VaneUI::WindowControllerPtr made =
            Make<EventsBookStoryScreenController, Core::CommonPromoPopupVc,
                 Core::CommonPromoPopupWithGradientVc, Core::CommonRewardPopupVc, Core::CommonFinishPopupVc,
                 Core::CommonAvatarRewardPopupVc, Core::CommonAvatarPromotionPopupVc,
                 Core::CommonTutorialPopupVc>(type);
        // A class outside the list is refused before the hand-over, so neither its settings nor
        // its name are recorded.
        if (!made) {
            return nullptr;
        }
        // Lives only for this call, so handOver must not keep the reference.
        Capture capture(*this);
        handOver(capture);
        // The name and the stack entry come after the hand-over. While a reward popup's OnOpen
        // runs, GetTop therefore still gives the window below. If that callback opens a promo
        // popup, Opened reads promo then reward, and the reward ends on top.
        Opened.push_back(type.ShortName());
        _open.push_back(made);
        return made;
    }
    VaneUI::WindowControllerPtr GetTop() const override { return _open.empty() ? nullptr : _open.back(); }
    // Removes every window of the type wherever it stands in the stack, not just the top one. The
    // call is noted even when nothing matched, and the result tells whether anything was removed.
    bool Close(const Corvane::Core::TypeKey& type, bool) override {
        Calls.push_back("Close " + type.ShortName());
        return std::erase_if(_open, [&](const auto& c) { return type.IsInstanceOfType(c.get()); }) > 0;
    }
    // Unlike Close, this leaves no note when the stack is empty, so each "CloseTopmost" line
    // stands for a window that was really taken off.
    bool CloseTopmost(bool) override {
        if (_open.empty()) {
            return false;
        }
        _open.pop_back();
        Calls.push_back("CloseTopmost");
        return true;
    }
    // Bottom to top, the last entry being the topmost. The pointers do not own, so taking one out
    // leaves the window's component in the scene.
    std::vector<VaneUI::WindowControllerPtr> _open;

private:
    // Each window gets a game object of its own. The empty deleter keeps the shared pointer from
    // freeing a component that the engine owns.
    template <typename T> static VaneUI::WindowControllerPtr Component() {
        // The scene owns the window; the pointer only names it.
        return std::shared_ptr<T>(Engine::GameObject::Create("Window")->AddComponent<T>(), [](T*) {});
    }
    // Tries the classes from left to right and creates at most one. For CommonRewardPopupVc,
    // fourth in the list above, the first three steps leave the pointer null, the fourth makes the
    // component and the later ones pass it on. The match is on the exact type key, and no match
    // gives null.
    template <typename... T> static VaneUI::WindowControllerPtr Make(const Corvane::Core::TypeKey& type) {
        VaneUI::WindowControllerPtr made;
        ((made = !made && type == Corvane::Core::TypeKey::Of<T>() ? Component<T>() : made), ...);
        return made;
    }
    // Stands in for whichever window is being opened by accepting every listed kind of settings.
    // Each Open stores a copy, so a test can read the settings and run their callbacks after the
    // opening call has returned.
    class Capture final : public Fakes::FakeWindowController,
                          public VaneUI::IOpen<EventsBookStoryScreenUiSettings>,
                          public VaneUI::IOpen<Core::CommonPromoPopupSettings>,
                          public VaneUI::IOpen<Core::CommonPromoPopupWithGradientSettings>,
                          public VaneUI::IOpen<Core::CommonRewardPopupSettings>,
                          public VaneUI::IOpen<Core::CommonFinishPopupSettings>,
                          public VaneUI::IOpen<Core::CommonAvatarRewardPopupSettings>,
                          public VaneUI::IOpen<Core::CommonAvatarPromotionPopupSettings>,
                          public VaneUI::IOpen<Core::CommonTutorialPopupSettings> {
    public:
        explicit Capture(ScreenWindows& windows) : FakeWindowController("capture"), _windows(&windows) {}
        void Open(const EventsBookStoryScreenUiSettings& data) override { _windows->Screens.push_back(data); }
        void Open(const Core::CommonPromoPopupSettings& s) override { _windows->Promos.push_back(s); }
        void Open(const Core::CommonPromoPopupWithGradientSettings& s) override {
            _windows->GradientPromos.push_back(s);
        }
        // The one kind whose callback is run on opening. The settings are stored first, so code
        // run by OnOpen already finds them in Rewards; an unset callback is skipped.
        void Open(const Core::CommonRewardPopupSettings& s) override {
            _windows->Rewards.push_back(s);
            if (s.OnOpen) {
                s.OnOpen();
            }
        }
        void Open(const Core::CommonFinishPopupSettings& s) override { _windows->Finishes.push_back(s); }
        void Open(const Core::CommonAvatarRewardPopupSettings& s) override {
            _windows->AvatarRewards.push_back(s);
        }
        void Open(const Core::CommonAvatarPromotionPopupSettings& s) override {
            _windows->AvatarPromotions.push_back(s);
        }
        void Open(const Core::CommonTutorialPopupSettings& s) override { _windows->Tutorials.push_back(s); }

    private:
        ScreenWindows* _windows;
    };
};

// The framework's alerts and loading screen as lines ("alert NoDiskSpace
// g_event_banner_active 9101", "loading 9101", "close loading"); each
// alert's buttons are kept; every one opens.
class RecordingUiWindows final : public Core::NoEventsUiWindows {
public:
    // StartScreenAdapter writes here too, so a start-screen request can be placed before or after
    // an alert.
    std::vector<std::string> Lines;
    // One pair per alert, in the order shown, so the index counts alerts and not entries of Lines.
    // Nothing here presses a button: a test calls the function itself, after checking that it is
    // set.
    std::vector<std::pair<std::function<void()>, std::function<void()>>> AlertButtons;
    // CloseLoadingScreen does not run these; a test calls one to act out the screen having closed.
    std::vector<std::function<void()>> LoadingClosed;

    bool ShowAlertPopup(Core::Analytics::EventsAlertPopupType type, std::function<void()> one,
                        std::function<void()> two, Core::Analytics::OpenPlacement placement,
                        const Core::Analytics::AnalyticsEventMeta& meta, std::uint32_t,
                        const Core::Analytics::AnalyticsParameters&, bool, int, bool) override {
        // Indexed by the enum's number, so the names must keep the enum's order: type 1 writes
        // "NoDiskSpace".
        static constexpr const char* Types[] = {"NoInternet", "NoDiskSpace", "SomethingWrong"};
        Lines.push_back(std::string("alert ") + Types[static_cast<int>(type)] + " " +
                        std::string(Base::NameOf(placement)) + " " + std::to_string(meta.EventId));
        AlertButtons.emplace_back(std::move(one), std::move(two));
        return true;
    }
    bool ShowLoadingScreen(std::function<void()> onClosed,
                           const Core::Analytics::AnalyticsEventMeta& meta) override {
        Lines.push_back("loading " + std::to_string(meta.EventId));
        LoadingClosed.push_back(std::move(onClosed));
        return true;
    }
    bool CloseLoadingScreen() override {
        Lines.push_back("close loading");
        return true;
    }
    void SetOffIsAnimatedOnce() override { Lines.push_back("not animated"); }
};

// The game's side: notes each start-screen request.
class StartScreenAdapter final : public Core::IEventsAdapterUi {
public:
    // Keeps a reference, so the vector must outlive the adapter.
    explicit StartScreenAdapter(std::vector<std::string>& lines) : _lines(lines) {}
    // Windows are reached through the BookScreens options instead; code that asks the adapter for
    // them fails at once with this exception.
    VaneUI::IWindowsManager& GetWindowsManager() override {
        throw Base::InvalidOperationException("no scene");
    }
    void OpenStartScreen() override { _lines.push_back("start screen"); }
    void ReturnToWinScreen() override {}

private:
    std::vector<std::string>& _lines;
};

// Special avatars on; claims noted as "id source".
class ClaimingAvatars final : public Avatars::IAvatarsController {
public:
    std::vector<std::string> Claims;
    bool IsEnabled() const override { return true; }
    void AddBasicAvatarProgress(const std::map<std::uint8_t, std::uint32_t>&) override {}
    bool IsSpecialEnabled() const override { return true; }
    void CacheAvatars(const std::vector<std::uint32_t>&, Avatars::AvatarType) override {}
    // Id 12 with source "book" is noted as "12 book". Repeated claims are each kept, so a double
    // claim shows up as two entries.
    void ClaimSpecialAvatar(std::uint32_t id, const std::string& source) override {
        Claims.push_back(std::to_string(id) + " " + source);
    }
    void GetAvatar(std::uint32_t, Avatars::AvatarType, Avatars::AvatarsSpriteRequestCallback) override {}
    void ReleaseAvatar(const Avatars::AvatarSpritePtr&) override {}
    bool SetUserAvatar(std::uint32_t, Avatars::AvatarType) override { return true; }
    // Reports that no reward screen was opened.
    bool TryOpenRewardScreen(const std::string&, bool) override { return false; }
};

// Files are plain entries in assets, so a case replaces the ones it cares about before starting
// the controller.
class BookScreensTest : public BookRunTest {
protected:
    // Runs after the base fixture's constructor and after all members exist, which is why it can
    // read files the base has set and pass on members declared further down.
    BookScreensTest() {
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf({Localization::Testing::JsonFile(
                "en", {{"um_book_title", "Story book"}}, true, false, {Localization::Testing::Lang("en")})}),
            nullptr, nullptr, nullptr);
        // The provider is initialized before the localization controller built on it, and that one
        // before texts takes it.
        provider->Initialize();
        _app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        _app->Initialize();
        texts.Initialize(_app);
        events.Ui().Initialize(nullptr, nullptr, startScreens, desk, &uiWindows);
        windows = windowsObject->AddComponent<ScreenWindows>();
        // This factory yields an empty pointer; the screens are bound to the controller directly
        // in StartInstalled.
        BookStoryTemplates::Register([] { return std::shared_ptr<BookScreens>(); });
        assets.Files["EventsBookStoryBanner"] = nlohmann::json{
            {"BannerPhonePath", BookStoryTemplates::Banner},
            {"LocalizationTextFilesPath", "texts"},
            {"ThemesProviderPath", "themes"}}.dump();
        Pictures(1);
        // The title differs from the "Story book" given to the game's own texts above, so a shown
        // title tells which source it came from.
        SetStoryTexts({{"um_book_title", "The lighthouse"}, {"um_book_story_text_1", "A light came on."}});
        // Empty objects keep these files present and parseable while setting nothing.
        for (const char* path :
             {"path_UiSceneSettingsPath", "path_TutorialsPath", "path_TutorialsAnyLevelsPath",
              "path_ThemesProviderPath", "path_FinishContentLosePath", "path_PromoContentPath",
              "path_PromoWithGradientContentPath"}) {
            assets.Files[path] = "{}";
        }
        SetThemes({});
        // Reads the base fixture's data back and changes one field, so the rest of it stays as it
        // was.
        nlohmann::json data = nlohmann::json::parse(assets.Files["EventsBookStoryData"]);
        data["PromoPopupType"] = 1;
        assets.Files["EventsBookStoryData"] = data.dump();
        assets.Files["path_RewardsPagesPath"] =
            R"({"AwardPageSolo": "solo", "AwardPageAdditional": "additional"})";
    }
    // The controller goes first, while the windows component and the other members it points to
    // still exist.
    ~BookScreensTest() override {
        controller.reset();
        Engine::Object::DestroyImmediate(windowsObject);
    }

    // Pictures(3) lists chapter_1 to chapter_3, and 0 gives an empty list. The file is replaced,
    // not extended.
    void Pictures(int count) {
        nlohmann::json sprites = nlohmann::json::array();
        for (int i = 1; i <= count; ++i) {
            sprites.push_back("chapter_" + std::to_string(i));
        }
        assets.Files["path_StoryPicturesPath"] = nlohmann::json{{"Sprites", sprites}}.dump();
    }
    // The Resources package's texts, under the data's path and the name the
    // package's text set is read by.
    void SetStoryTexts(const nlohmann::json& storyTexts) {
        // The whole set is replaced, so the constructor's title and first story text are gone
        // unless passed again.
        assets.Files["path_LocalizationTextFilesPath"] = storyTexts.dump();
        assets.Files["EventsBookStoryLocalizationFiles"] = storyTexts.dump();
    }
    // The packages' theme: one default theme of these colours.
    void SetThemes(const nlohmann::json& colors) {
        nlohmann::json theme = nlohmann::json::object();
        theme["Key"] = "Light";
        theme["IsDefault"] = true;
        theme["Setting"] = nlohmann::json::object();
        theme["Setting"]["Setting"] = "book";
        // An empty brace argument arrives as JSON null, which is turned into an empty object here
        // so that Colors is always an object.
        theme["Setting"]["Colors"] = colors.is_object() ? colors : nlohmann::json::object();
        nlohmann::json themes = nlohmann::json::object();
        themes["Themes"] = nlohmann::json::array();
        themes["Themes"].push_back(theme);
        assets.Files["EventsBookStoryThemesProvider"] = themes.dump();
        // The same themes under the path that the banner file names in ThemesProviderPath.
        assets.Files["themes"] = themes.dump();
    }

    // The module with its screens, running the configured books, each
    // installed with the one-chapter balance.
    EventsBookStoryController& Start(const std::vector<Config>& entries) {
        for (const Config& entry : entries) {
            Install(entry);
        }
        return StartInstalled(entries);
    }
    // For cases that have installed the books themselves, for example with another balance. A
    // second call builds the new controller before the old one is destroyed, and references
    // returned earlier end with the old one.
    EventsBookStoryController& StartInstalled(const std::vector<Config>& entries) {
        EventsBookStoryController::InitializationData data{config, storage, {}, {}, true};
        // The fields set below point at the fixture's members, so the controller must not outlive
        // the fixture.
        data.SessionStateChanged = &sessions;
        data.Packages = &door;
        data.Assets = &assets;
        data.Screens = &screens;
        data.Sounds = nullptr;
        controller = std::make_unique<EventsBookStoryController>(std::move(data));
        // Bound before Initialize and SetEvents, so the screens already know their controller when
        // events start to run.
        screens.Bind(*controller);
        Core::EventInitializationData core;
        core.StartConditions = &startConditions;
        core.Awards = &awards;
        core.Rewards = &rewards;
        core.Localization = &texts;
        core.Ui = &events.Ui();
        core.Themes = &events.Themes();
        core.ThemesHandle = events.ThemesHandle();
        core.Avatars = &avatars;
        // Read at this moment, so a case that wants avatars must initialize them before starting.
        core.IsSupportAvatars = avatars.IsSupportAvatars();
        core.Timers = &Core::EventsTimerBehaviour::Instance();
        controller->Initialize(core);
        Core::ConfiguredEvents configured;
        // Each entry is copied into its own shared config; the caller's list may go away
        // afterwards.
        for (const Config& entry : entries) {
            configured.push_back(std::make_shared<Config>(entry));
        }
        controller->SetEvents(configured);
        return *controller;
    }
    // Needs a started controller. False means either that the module offers no deeplink feature or
    // that the feature did not open the link.
    bool Link(const std::string& link) {
        const auto feature = controller->GetFeature<Core::IEventTypeFeatureDeeplink>();
        return feature && feature->TryOpenByDeeplink(Core::EventDeeplink(link));
    }
    // The id must belong to an event the processor holds, since the result is dereferenced
    // unchecked.
    BookStoryEvent& Event(std::uint32_t id) { return *controller->Processor().GetEvent(id); }

    Fakes::FakeConfigController config;
    std::shared_ptr<Localization::LocalizationControllerBase> _app;
    Core::SubControllerLocalization texts;
    // Only its UI, themes and static slot are used.
    Core::EventsController events;
    // Declared before startScreens, which takes a reference to its Lines.
    RecordingUiWindows uiWindows;
    StartScreenAdapter startScreens{uiWindows.Lines};
    Fakes::FakeSupportDesk desk;
    // Declared before avatars so that it outlives them.
    ClaimingAvatars avatarsController;
    // Off until a case initializes it with the avatars above.
    Core::SubControllerAvatars avatars;
    Engine::GameObject* windowsObject = Engine::GameObject::Create("Windows");
    ScreenWindows* windows = nullptr;
    // The lambda reads windows when called, so it may be built here while the pointer is still
    // null; the constructor sets it later.
    BookScreens screens{BookScreens::Options{[this] { return windows; }, {}}};
    std::unique_ptr<EventsBookStoryController> controller;
};

} // namespace Corvane::Tallyrun::Events::BookStory::Testing
