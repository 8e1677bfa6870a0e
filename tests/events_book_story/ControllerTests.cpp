// The book story module controller as the events framework drives it.
#include "BookRunFixture.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "fakes/FakeConfigController.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;

// The sound engine's registrations, plays and stops, as lines.
class RecordingSounds final : public Core::IEventSounds {
public:
    // One line for the whole settings object, with the ids in the order the settings list them, so
    // a test can check both what was registered and in how many calls.
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings> settings) override {
        std::string line = "add";
        for (const auto& model : settings->SoundsModels()) {
            line += " " + model.Id;
        }
        Log.push_back(line);
    }
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>&) override {
        Log.push_back("remove");
    }
    void PlaySound(const std::string& id) override { Log.push_back("play " + id); }
    void StopAllSounds(const std::string& id) override { Log.push_back("stop " + id); }
    // Calls of all four kinds go into this one list, so their order relative to each other can be
    // compared too.
    std::vector<std::string> Log;
};

class BookControllerTest : public BookRunTest {
protected:
    std::unique_ptr<EventsBookStoryController> MakeController(EventsBookStorySettings settings = {},
                                                              std::vector<std::int32_t> gameModes = {}) {
        // The settings and game modes are moved in, while sessions, windows, packages and assets
        // go in by address. The fixture therefore has to outlive the controller, which holds here
        // because the tests keep it in a local variable.
        EventsBookStoryController::InitializationData data{config, storage, std::move(settings),
                                                           std::move(gameModes), true};
        data.Sounds = sounds;
        data.SessionStateChanged = &sessions;
        data.Windows = &windows;
        data.Packages = &door;
        data.Assets = &assets;
        return std::make_unique<EventsBookStoryController>(std::move(data));
    }
    Fakes::FakeConfigController config;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
};

TEST_F(BookControllerTest, TheRemoteSwitchEnablesTheModuleOnlyAtOne) {
    struct Case {
        const char* Name;
        std::optional<int> Value;
        bool Enabled;
    };
    for (const Case& c : std::vector<Case>{
             {"missing", std::nullopt, true}, {"1", 1, true}, {"0", 0, false}, {"2", 2, false}}) {
        // Emptied for each case, so a value set by the case before can't linger and "missing"
        // really has no key. A missing key leaves the module enabled; a present one must be
        // exactly 1, so 2 disables it just as 0 does.
        config.Values = nlohmann::json::object();
        if (c.Value) {
            config.Values["events_book_story_enabled"] = *c.Value;
        }
        auto controller = MakeController();
        controller->Initialize(Core::EventInitializationData{});
        EXPECT_EQ(controller->IsEnabled(), c.Enabled) << c.Name;
    }
}

TEST_F(BookControllerTest, ItIsTheRuntimesBookControllerAndRunsTheConfiguredBooks) {
    // Holds only while no other controller is alive, so one left over from an earlier test would
    // show here.
    EXPECT_EQ(EventsBookStoryController::Instance(), nullptr);
    auto controller = MakeController();
    EXPECT_EQ(EventsBookStoryController::Instance(), controller.get());
    EXPECT_EQ(controller->EventTypeName(), "book");
    EXPECT_EQ(controller->EventTypeId(), 103U);
    EXPECT_EQ(controller->Version(), "1.7.4");
    EXPECT_EQ(controller->ModuleDirectory(), "com.corvane.events.bookstory");

    const Config entry = Entry(9101);
    Install(entry);
    // This call comes too early on purpose: the events set before Initialize aren't kept, so the
    // same entry has to be set again afterwards before the book is cached.
    controller->SetEvents(Core::ConfiguredEvents{std::make_shared<Config>(entry)});
    EXPECT_TRUE(controller->GetCachedEvents().empty()) << "nothing before Initialize";
    EXPECT_FALSE(controller->Initialize(Core::EventInitializationData{}))
        << "a new module record keeps the config";
    controller->SetEvents(Core::ConfiguredEvents{std::make_shared<Config>(entry)});
    EXPECT_EQ(controller->GetCachedEvents(), (std::vector<std::uint32_t>{9101}));
    EXPECT_TRUE(controller->ProviderEventsStates().IsLevelsValidated(9101));
    std::vector<EventPlayRequest> started;
    const auto onStart = controller->ProviderLevels().RequestLevelStart().Subscribe(
        [&](const EventPlayRequest& request) { started.push_back(request); });
    // A fresh book stands at index 0, and the request numbers levels from one, hence LevelNum 1
    // below.
    controller->Processor().GetEvent(9101)->Progress().LevelsStrategy()->RequestLevel(std::nullopt);
    ASSERT_EQ(started.size(), 1U);
    EXPECT_EQ(started[0].LevelNum, 1U);
    EXPECT_EQ(started[0].EventId, 9101U);

    // Destroying the controller must clear the global instance, or later callers would reach a
    // dead object.
    controller.reset();
    EXPECT_EQ(EventsBookStoryController::Instance(), nullptr);
}

TEST_F(BookControllerTest, TheCachedEventsAreTheActiveBooksOnly) {
    Config first = Entry(9101);
    // The second argument is the book's length. One day here, against the longer default of 9101
    // and 9106, lets a single time step end some books and leave others running.
    Config shortOne = Entry(9102, Day);
    Config noResources = Entry(9103, Day);
    Config waiting = Entry(9104);
    waiting.Meta->StartConditions.Add(100, 1); // a condition no run meets
    Config skipped = Entry(9105, Day);
    // Two days back plus a length of one day puts the finish at StartSeconds - Day, already past
    // when the events are set, so the book goes straight to Disappeared.
    skipped.Meta->StartConditions.Add(2, StartSeconds - 2 * Day); // started after its own finish
    Config last = Entry(9106);
    const std::vector<const Config*> all{&first, &shortOne, &noResources, &waiting, &skipped, &last};
    for (const Config* entry : all) {
        Install(*entry);
    }
    // With one package gone, 9103 still counts as cached while its time runs, but it takes another
    // way out: it ends as Disappeared, where 9102 ends as Finished.
    door.Downloaded.erase(Key(noResources.Packages[1]));
    const auto list = [](std::vector<const Config*> entries) {
        Core::ConfiguredEvents events;
        for (const Config* entry : entries) {
            // Each entry is copied into its own shared object, so the local configs can be listed
            // again later without being shared with the controller.
            events.push_back(std::make_shared<Config>(*entry));
        }
        return events;
    };
    auto controller = MakeController();
    Core::EventInitializationData core;
    // Waiting and skipped books depend on start conditions and time, so this test passes the
    // services that the other tests leave unset.
    core.StartConditions = &startConditions;
    core.Awards = &awards;
    core.Rewards = &rewards;
    core.Timers = &Core::EventsTimerBehaviour::Instance();
    controller->Initialize(core);
    controller->SetEvents(list(all));
    const auto state = [&](std::uint32_t id) {
        const auto* entry = controller->SavedData().Common().GetEvent(id);
        // 255 stands for an id with no saved record, so an assertion about that id fails instead
        // of reading through a null entry.
        return entry ? static_cast<State>(entry->State) : static_cast<State>(255);
    };
    // Checked before the list, because a book left out of it proves something only if it is in the
    // state the test meant it to reach.
    ASSERT_EQ(state(9104), State::Wait);
    ASSERT_EQ(state(9105), State::Disappeared);
    EXPECT_EQ(controller->GetCachedEvents(), (std::vector<std::uint32_t>{9101, 9102, 9103, 9106}))
        << "neither the waiting nor the skipped book";

    // Sixty seconds past one day ends both one-day books still running, 9102 and 9103. The other
    // two active books have time left.
    Advance(Day + 60);
    ASSERT_EQ(state(9102), State::Finished);
    ASSERT_EQ(state(9103), State::Disappeared);
    EXPECT_EQ(controller->GetCachedEvents(), (std::vector<std::uint32_t>{9101, 9106}))
        << "nor the books out of time";

    // The new config names 9106 alone. The waiting 9104 is dropped at once, yet 9101 was already
    // active and stays cached.
    controller->SetEvents(list({&last}));
    ASSERT_EQ(state(9104), State::DisappearedFromConfig);
    EXPECT_EQ(controller->GetCachedEvents(), (std::vector<std::uint32_t>{9101, 9106}))
        << "an active book the config drops runs on";
}

TEST_F(BookControllerTest, OnlyAStartedSessionLetsTheBannersReportAgain) {
    auto controller = MakeController();
    const Config running = Entry(9101);
    Install(running);
    controller->Initialize(Core::EventInitializationData{});
    controller->SetEvents(Core::ConfiguredEvents{std::make_shared<Config>(running)});
    auto& banner = controller->Processor().GetEvent(9101)->BannerAnalytics();
    for (const auto state : {Platform::VaneSessionState::may_stop, Platform::VaneSessionState::started}) {
        // Set again on each pass, so the result depends on that pass's state alone: may_stop
        // leaves the flag true and started clears it.
        banner.IsSendBannerFocusOnCurrentSession = true;
        controller->OnSessionStateChanged(state);
        EXPECT_EQ(banner.IsSendBannerFocusOnCurrentSession, state != Platform::VaneSessionState::started);
    }
}

TEST_F(BookControllerTest, InitializeRegistersTheFourFeatures) {
    auto controller = MakeController();
    // The feature is asked for before Initialize as well, since the same call must succeed after
    // it; the pair shows that Initialize does the registering.
    EXPECT_FALSE(controller->GetFeature<Core::IEventTypeFeatureAnyLevels>()) << "none before Initialize";
    controller->Initialize(Core::EventInitializationData{});
    EXPECT_TRUE(controller->GetFeature<Core::IEventTypeFeatureNotifications>());
    EXPECT_TRUE(controller->GetFeature<Core::IEventTypeFeatureDeeplink>());
    EXPECT_TRUE(controller->GetFeature<Core::IEventTypeFeatureAnyLevels>());
    const auto widgets = controller->GetFeature<Core::IEventTypeFeatureWinScreenWidgets>();
    ASSERT_TRUE(widgets);
    // The feature itself exists, but its answer for a widget is empty, so callers have to check
    // the result as well as the feature.
    EXPECT_FALSE(widgets->GetWidgets(0)) << "the book offers no win-screen widget of its own";
    EXPECT_FALSE(controller->GetFeature<Core::IEventTypeFeatureScorePoints>()) << "a holiday feature only";
}

TEST_F(BookControllerTest, OrdinaryGamesCountOnlyForTheListedGameTypes) {
    struct Case {
        const char* Name;
        std::vector<std::int32_t> GameModes;
        std::int32_t Mode;
        bool Counts;
    };
    std::uint32_t id = 9100; // each case its own book, so none starts from another's progress
    // The mode must appear in the list to count. {0, 1} accepts mode 1 and {0} refuses it, while
    // an empty list accepts nothing, not even mode 0; it doesn't mean "no limit".
    for (const Case& c : std::vector<Case>{{"the game's empty list", {}, 0, false},
                                           {"a listed type", {0, 1}, 1, true},
                                           {"a type not listed", {0}, 1, false}}) {
        SCOPED_TRACE(c.Name);
        const Config entry = Entry(++id);
        Install(entry, OneChapter(), LevelsMode::AnyLevel);
        auto controller = MakeController({}, c.GameModes);
        controller->Initialize(Core::EventInitializationData{});
        controller->SetEvents(Core::ConfiguredEvents{std::make_shared<Config>(entry)});
        BookStoryEvent* event = controller->Processor().GetEvent(id);
        ASSERT_NE(event, nullptr);
        const auto feature = controller->GetFeature<Core::IEventTypeFeatureAnyLevels>();
        feature->AnyLevelStarted("default", c.Mode, 0);
        // The loss comes before the win, while the index is still 0, so a loss that wrongly
        // counted would show on the next line.
        feature->AnyLevelLose("default", c.Mode, 0, std::any{});
        EXPECT_EQ(event->Progress().CurrentLevelIndex(), 0) << "a loss counts nothing";
        feature->AnyLevelStarted("default", c.Mode, 0);
        // For the listed type this win moves the index from 0 to 1; for the other two cases it
        // stays at 0.
        feature->AnyLevelCompleted("default", c.Mode, 0, std::any{});
        EXPECT_EQ(event->Progress().CurrentLevelIndex(), c.Counts ? 1 : 0);
    }
}

TEST_F(BookControllerTest, TheModulesTwoSoundsAreRegisteredAtOnceAndTheClickMayBeReplaced) {
    struct Case {
        const char* Name;
        EventsBookStorySettings::Sounds Settings;
        const char* Click;
    };
    // Both cases carry the same replacement id, so the flag alone decides which click is played.
    for (const Case& c : std::vector<Case>{{"no override", {false, "ui_click"}, "play EventsBookStoryClick"},
                                           {"an override", {true, "ui_click"}, "play ui_click"}}) {
        SCOPED_TRACE(c.Name);
        // The recorder is shared by the cases and the constructor already writes to it, so the log
        // has to be emptied before the controller is made.
        sounds->Log.clear();
        EventsBookStorySettings settings;
        settings.SoundsSettings = c.Settings;
        auto controller = MakeController(settings);
        EXPECT_EQ(sounds->Log,
                  (std::vector<std::string>{"add EventsBookStoryClick EventsBookStoryFlipAnimation"}))
            << "registered by the constructor, before Initialize";
        controller->Sounds().PlayClickSound();
        controller->Sounds().PlayFlipAnimationSound();
        controller->Sounds().StopFlipAnimationSound();
        // Compares the whole log, so an extra or repeated call fails as well. The flip sound keeps
        // its own id in both cases, since the override reaches the click only.
        EXPECT_EQ(sounds->Log,
                  (std::vector<std::string>{"add EventsBookStoryClick EventsBookStoryFlipAnimation", c.Click,
                                            "play EventsBookStoryFlipAnimation",
                                            "stop EventsBookStoryFlipAnimation"}));
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
