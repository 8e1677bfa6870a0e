// The book story module controller as the events framework drives it.
#include "BookRunFixture.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/framework/contract/EventInitializationData.h"
#include "fakes/FakeConfigController.h"

#include <gmock/gmock.h>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;

class BookControllerTest : public BookRunTest {
protected:
    std::unique_ptr<EventsBookStoryController> MakeController() {
        EventsBookStoryController::InitializationData data{config, storage, {}, {}, true};
        data.SessionStateChanged = &sessions;
        data.Windows = &windows;
        data.Packages = &door;
        data.Assets = &assets;
        return std::make_unique<EventsBookStoryController>(std::move(data));
    }
    Fakes::FakeConfigController config;
};

TEST_F(BookControllerTest, TheRemoteSwitchEnablesTheModuleOnlyAtOne) {
    struct Case {
        const char* Name;
        std::optional<int> Value;
        bool Enabled;
    };
    for (const Case& c : std::vector<Case>{{"missing", std::nullopt, true}, {"1", 1, true}, {"0", 0, false},
                                           {"2", 2, false}}) {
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
    EXPECT_EQ(EventsBookStoryController::Instance(), nullptr);
    auto controller = MakeController();
    EXPECT_EQ(EventsBookStoryController::Instance(), controller.get());
    EXPECT_EQ(controller->EventTypeName(), "book");
    EXPECT_EQ(controller->EventTypeId(), 103U);
    EXPECT_EQ(controller->Version(), "1.7.4");
    EXPECT_EQ(controller->ModuleDirectory(), "com.corvane.events.bookstory");

    const Config entry = Entry(9101);
    Install(entry);
    controller->SetEvents(Core::ConfiguredEvents{std::make_shared<Config>(entry)});
    EXPECT_TRUE(controller->GetCachedEvents().empty()) << "nothing before Initialize";
    EXPECT_FALSE(controller->Initialize(Core::EventInitializationData{})) << "a new module record keeps the config";
    controller->SetEvents(Core::ConfiguredEvents{std::make_shared<Config>(entry)});
    EXPECT_EQ(controller->GetCachedEvents(), (std::vector<std::uint32_t>{9101}));
    EXPECT_TRUE(controller->ProviderEventsStates().IsLevelsValidated(9101));
    std::vector<EventPlayRequest> started;
    const auto onStart = controller->ProviderLevels().RequestLevelStart().Subscribe(
        [&](const EventPlayRequest& request) { started.push_back(request); });
    controller->Processor().GetEvent(9101)->Progress().LevelsStrategy()->RequestLevel(std::nullopt);
    ASSERT_EQ(started.size(), 1U);
    EXPECT_EQ(started[0].LevelNum, 1U);
    EXPECT_EQ(started[0].EventId, 9101U);

    controller.reset();
    EXPECT_EQ(EventsBookStoryController::Instance(), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
