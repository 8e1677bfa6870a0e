// The book's windows over the module controller: the book screen's checks
// of its objects and texts, the banners the menu's strip is offered, and
// the "storybook" launch link; windows open on a manager that keeps what
// each was handed.
#include "BookRunFixture.h"
#include "engine/GameObject.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/ui/BookPlaceholderScreenVc.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/book_story/ui/BookStoryTemplates.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/framework/ui/popups/CommonFinishPopupVc.h"
#include "events/framework/ui/popups/CommonPromoPopupVc.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeWindowsManager.h"
#include "l10n/L10nTestSupport.h"
#include "l10n/LocalizationTextFileProvider.h"

#include <gmock/gmock.h>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// Keeps what the book screen and the promo are opened with, on a stack of
// bare windows of their classes.
class ScreenWindows final : public Fakes::FakeWindowsManager {
public:
    std::vector<BookPlaceholderScreenData> Screens;
    std::vector<Core::CommonPromoPopupSettings> Promos;

    // A window of T on top, as another part of the game would open it.
    template <typename T>
    void Put() {
        _open.push_back(Component<T>());
    }
    VaneUI::WindowControllerPtr OpenWithArgument(const Corvane::Core::TypeKey& type,
                                                 const std::function<void(VaneUI::IWindowController&)>& handOver,
                                                 std::shared_ptr<VaneUI::IWindowTransition>, bool) override {
        VaneUI::WindowControllerPtr made;
        if (type == Corvane::Core::TypeKey::Of<BookPlaceholderScreenVc>()) {
            made = Component<BookPlaceholderScreenVc>();
        } else if (type == Corvane::Core::TypeKey::Of<Core::CommonPromoPopupVc>()) {
            made = Component<Core::CommonPromoPopupVc>();
        } else {
            return nullptr;
        }
        Capture capture(*this);
        handOver(capture);
        _open.push_back(made);
        return made;
    }
    VaneUI::WindowControllerPtr GetTop() const override { return _open.empty() ? nullptr : _open.back(); }
    bool Close(const Corvane::Core::TypeKey& type, bool) override {
        Calls.push_back("Close " + type.ShortName());
        return std::erase_if(_open, [&](const auto& c) { return type.IsInstanceOfType(c.get()); }) > 0;
    }
    std::vector<VaneUI::WindowControllerPtr> _open;

private:
    template <typename T>
    static VaneUI::WindowControllerPtr Component() {
        // The scene owns the window; the pointer only names it.
        return std::shared_ptr<T>(Engine::GameObject::Create("Window")->AddComponent<T>(), [](T*) {});
    }
    class Capture final : public Fakes::FakeWindowController,
                          public VaneUI::IOpen<BookPlaceholderScreenData>,
                          public VaneUI::IOpen<Core::CommonPromoPopupSettings> {
    public:
        explicit Capture(ScreenWindows& windows) : FakeWindowController("capture"), _windows(&windows) {}
        void Open(const BookPlaceholderScreenData& data) override { _windows->Screens.push_back(data); }
        void Open(const Core::CommonPromoPopupSettings& s) override { _windows->Promos.push_back(s); }

    private:
        ScreenWindows* _windows;
    };
};

class BookScreensTest : public BookRunTest {
protected:
    BookScreensTest() {
        auto provider = std::make_shared<Localization::LocalizationTextFileProvider>(
            Localization::Testing::FilesOf({Localization::Testing::JsonFile(
                "en", {{"um_book_title", "Story book"}}, true, false, {Localization::Testing::Lang("en")})}),
            nullptr, nullptr, nullptr);
        provider->Initialize();
        _app = std::make_shared<Localization::LocalizationControllerBase>(provider);
        _app->Initialize();
        texts.Initialize(_app);
        windows = windowsObject->AddComponent<ScreenWindows>();
        BookStoryTemplates::Register([] { return std::shared_ptr<BookScreens>(); });
        assets.Files["EventsBookStoryBanner"] = nlohmann::json{{"BannerPhonePath", BookStoryTemplates::Banner},
                                                               {"LocalizationTextFilesPath", "texts"},
                                                               {"ThemesProviderPath", "themes"}}
                                                    .dump();
        Pictures(1);
        SetStoryTexts({{"um_book_title", "The lighthouse"}, {"um_book_story_text_1", "A light came on."}});
        for (const char* path : {"path_UiSceneSettingsPath", "path_TutorialsPath", "path_TutorialsAnyLevelsPath",
                                 "path_ThemesProviderPath", "EventsBookStoryThemesProvider"}) {
            assets.Files[path] = "{}";
        }
        nlohmann::json data = nlohmann::json::parse(assets.Files["EventsBookStoryData"]);
        data["PromoPopupType"] = 1;
        assets.Files["EventsBookStoryData"] = data.dump();
        assets.Files["path_RewardsPagesPath"] = R"({"AwardPageSolo": "solo", "AwardPageAdditional": "additional"})";
    }
    ~BookScreensTest() override {
        controller.reset();
        Engine::Object::DestroyImmediate(windowsObject);
    }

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
        assets.Files["path_LocalizationTextFilesPath"] = storyTexts.dump();
        assets.Files["EventsBookStoryLocalizationFiles"] = storyTexts.dump();
    }

    // The module with its screens, running the configured books, each
    // installed with the one-chapter balance.
    EventsBookStoryController& Start(const std::vector<Config>& entries) {
        for (const Config& entry : entries) {
            Install(entry);
        }
        return StartInstalled(entries);
    }
    EventsBookStoryController& StartInstalled(const std::vector<Config>& entries) {
        EventsBookStoryController::InitializationData data{config, storage, {}, {}, true};
        data.SessionStateChanged = &sessions;
        data.Packages = &door;
        data.Assets = &assets;
        data.Screens = &screens;
        data.Sounds = nullptr;
        controller = std::make_unique<EventsBookStoryController>(std::move(data));
        screens.Bind(*controller);
        Core::EventInitializationData core;
        core.StartConditions = &startConditions;
        core.Awards = &awards;
        core.Rewards = &rewards;
        core.Localization = &texts;
        core.Timers = &Core::EventsTimerBehaviour::Instance();
        controller->Initialize(core);
        Core::ConfiguredEvents events;
        for (const Config& entry : entries) {
            events.push_back(std::make_shared<Config>(entry));
        }
        controller->SetEvents(events);
        return *controller;
    }
    bool Link(const std::string& link) {
        const auto feature = controller->GetFeature<Core::IEventTypeFeatureDeeplink>();
        return feature && feature->TryOpenByDeeplink(Core::EventDeeplink(link));
    }

    Fakes::FakeConfigController config;
    std::shared_ptr<Localization::LocalizationControllerBase> _app;
    Core::SubControllerLocalization texts;
    Engine::GameObject* windowsObject = Engine::GameObject::Create("Windows");
    ScreenWindows* windows = nullptr;
    BookScreens screens{BookScreens::Options{[this] { return windows; }, {}}};
    std::unique_ptr<EventsBookStoryController> controller;
};

TEST_F(BookScreensTest, TheBookScreenOpensOnlyWithItsBalanceMatchingThePicturesAndEveryStoryText) {
    struct Case {
        const char* Name;
        int Chapters;
        int Pictures;
        std::vector<int> Told;
        // "source reason subject: message" of each report.
        std::vector<std::string> Reports;
    };
    for (const Case& c : std::vector<Case>{
             {"every page told", 1, 1, {1}, {}},
             {"page 3 of 4 untold", 4, 4, {1, 2, 4},
              {"package_Resources_91012 invalid_value EventsBookStoryData: "
               "event_id:9101. error: no_localization_key um_book_story_text_3"}},
             {"two pictures for one chapter", 1, 2, {1, 2},
              {"package_4_91014 invalid_value balance: event_id:9101 error:wrong_chapters_number"}},
         }) {
        SCOPED_TRACE(c.Name);
        Pictures(c.Pictures);
        nlohmann::json told{{"um_book_title", "The lighthouse"}};
        for (int page : c.Told) {
            told["um_book_story_text_" + std::to_string(page)] = "page";
        }
        SetStoryTexts(told);
        const Config entry = Entry(9101);
        Install(entry, c.Chapters == 1 ? OneChapter() : Book(c.Chapters));
        StartInstalled({entry});
        analytics->Clear();
        windows->Screens.clear();
        const bool opens = c.Reports.empty();
        EXPECT_EQ(screens.OpenEventScreenInternal(9101, "g_event_reminder", false, false), opens);
        EXPECT_EQ(ReportTexts(), c.Reports);
        ASSERT_EQ(windows->Screens.size(), opens ? 1U : 0U);
        if (opens) {
            EXPECT_EQ(windows->Screens[0].Title, "The lighthouse");
            EXPECT_EQ(windows->Screens[0].EventId, 9101U);
        }
        controller.reset();
    }
}

TEST_F(BookScreensTest, AnEventWithoutACurrentLevelGetsItsFirstBeforeTheScreenOpens) {
    Start({Entry(9101)});
    ProgressController& progress = controller->Processor().GetEvent(9101)->Progress();
    progress.SetCurrentLevel(0, "", 0);
    ASSERT_TRUE(progress.CurrentLevelId().empty());
    ASSERT_TRUE(screens.OpenEventScreenInternal(9101, "g_event_reminder", false, false));
    EXPECT_EQ(progress.CurrentLevelId(), "l1");
    EXPECT_EQ(progress.CurrentLevelIndex(), 0);
}

TEST_F(BookScreensTest, TheTitleComesFromTheBooksTextsAndForAnUnknownIdFromTheGames) {
    Start({Entry(9101)});
    EXPECT_EQ(controller->ProviderUi().GetEventTitle(9101), "The lighthouse");
    EXPECT_EQ(controller->ProviderUi().GetEventTitle(4242), "Story book");
}

TEST_F(BookScreensTest, TheMenuIsOfferedOneBannerPerShowableBookFromItsRegisteredTemplate) {
    Start({Entry(9101), Entry(9102)});
    std::vector<std::uint32_t> shown;
    const auto onShow = controller->ProviderBanner().BannerRequestShow().Subscribe(
        [&](std::uint32_t type, std::uint32_t id, std::uint32_t, Core::EventBannerBase* view) {
            EXPECT_EQ(type, 103U);
            EXPECT_NE(view, nullptr) << "the template's prototype";
            shown.push_back(id);
        });
    const auto visible = controller->ProviderBanner().GetVisibleBanners();
    ASSERT_EQ(visible.size(), 2U);
    EXPECT_EQ(visible[0]->EventId, 9101U);
    EXPECT_EQ(visible[0]->View, BookStoryTemplates::Banner);

    BookStoryEvent& first = *controller->Processor().GetEvent(9101);
    screens.RequestShowBanner(first);
    first.OnShowBanner();
    screens.RequestShowBanner(first);
    EXPECT_THAT(shown, ElementsAre(9101U)) << "one request while its banner is on screen";
    first.OnHideBanner();
    screens.RequestShowBanner(first);
    EXPECT_THAT(shown, ElementsAre(9101U, 9101U));

    assets.Files["EventsBookStoryBanner"] = nlohmann::json{{"BannerPhonePath", "EventsBookStory/Unregistered"},
                                                           {"LocalizationTextFilesPath", "texts"},
                                                           {"ThemesProviderPath", "themes"}}
                                                .dump();
    EXPECT_THAT(controller->ProviderBanner().GetVisibleBanners(), IsEmpty()) << "no template, no banner";
}

TEST_F(BookScreensTest, TheStorybookLinkOpensARunningOrCompletedBookAndIsReported) {
    Start({Entry(9101), Entry(9102)});
    controller->Processor().GetEvent(9101)->SetState(State::Completed, false);
    controller->Processor().GetEvent(9102)->SetState(State::Finished, false);
    struct Case {
        const char* Link;
        bool Opens;
        // "id result" of its report; none: nothing is sent.
        std::vector<std::string> Sent;
    };
    for (const Case& c : std::vector<Case>{
             {"game://storybook?eventid=9101", true, {"book_9101 1"}},
             {"game://storybook?eventid=9102", false, {" 0"}},
             {"game://storybook?eventid=abc", false, {" 0"}},
             {"game://storybook", true, {"book_9101 1"}},
             {"game://snakesladders?eventid=9101", false, {}},
         }) {
        SCOPED_TRACE(c.Link);
        analytics->Clear();
        windows->Screens.clear();
        EXPECT_EQ(Link(c.Link), c.Opens);
        ASSERT_EQ(windows->Screens.size(), c.Opens ? 1U : 0U);
        std::vector<std::string> sent;
        for (const auto& report : analytics->EventsNamed("lo_deeplink")) {
            sent.push_back(report.Param("id").value_or("-") + " " + report.Param("result").value_or("-"));
            EXPECT_EQ(report.Param("url"), c.Link);
        }
        EXPECT_EQ(sent, c.Sent);
    }
}

TEST_F(BookScreensTest, TheStartScreenShowsTheBooksPromoOnceAndNeverOverAnEventWindow) {
    struct Case {
        const char* Name;
        std::function<void(ScreenWindows&)> OnTop;
        bool Opens;
    };
    for (const Case& c : std::vector<Case>{
             {"an event popup on top", [](ScreenWindows& w) { w.Put<Core::CommonFinishPopupVc>(); }, false},
             {"the book screen on top", [](ScreenWindows& w) { w.Put<BookPlaceholderScreenVc>(); }, false},
             {"the start screen", [](ScreenWindows&) {}, true},
         }) {
        SCOPED_TRACE(c.Name);
        windows->_open.clear();
        windows->Promos.clear();
        Start({Entry(9101)});
        c.OnTop(*windows);
        EXPECT_EQ(controller->ProviderUi().TryShowPopup({}), c.Opens);
        ASSERT_EQ(windows->Promos.size(), c.Opens ? 1U : 0U);
        controller.reset();
    }
    const Core::CommonPromoPopupSettings& promo = windows->Promos[0];
    EXPECT_EQ(promo.ScreenId, "g_promo_popup");
    EXPECT_EQ(promo.OpenPlacement, "g_startscreen");
    EXPECT_EQ(promo.LocalizedTitle, "The lighthouse");
    EXPECT_EQ(promo.LocHKey, "um_book_timer_h");
    EXPECT_EQ(promo.AnalyticsEventMeta.EventId, 9101U);

    Start({Entry(9101)});
    windows->_open.clear();
    EXPECT_FALSE(controller->ProviderUi().TryShowPopup({})) << "once shown, never again";
}

TEST_F(BookScreensTest, AnOpenPromoClosesItselfWhenItsBookEnds) {
    Start({Entry(9101)});
    ASSERT_TRUE(controller->ProviderUi().TryShowPopup({}));
    controller->Processor().GetEvent(9101)->SetState(State::Completed, false);
    EXPECT_THAT(windows->Calls, IsEmpty()) << "a completed book keeps it";
    controller->Processor().GetEvent(9101)->SetState(State::Finished, false);
    EXPECT_THAT(windows->Calls, ElementsAre("Close CommonPromoPopupVc"));
    EXPECT_EQ(windows->GetTop(), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
