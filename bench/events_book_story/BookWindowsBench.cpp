// The book's windows as the framework asks them: the reminders of N running
// books (each registers its texts and is placed against the others), and
// one start-screen pass over N completed books whose rewards popup cannot
// open (each book's objects are read and its sets added and removed).
#include "PersistentFolder.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Gamehost.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/module/SubControllerProcessor.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/framework/contract/EventInitializationData.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "fakes/FakeConfigController.h"
#include "fakes/events/FakePackagesDoor.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/store/LocalStorage.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

using namespace Corvane::Tallyrun::Events::BookStory;
using Corvane::Serialization::GeneratedContainer;
using Corvane::Tallyrun::Events::Testing::FakePackagesDoor;
using Config = Corvane::Tallyrun::Events::Core::Records::MasterConfigEvent;

// Every package object the book asks for, as the smallest valid JSON.
class WindowAssets final : public IBookPackageAssets {
public:
    // Each path field is given its own name as its value, so an asset asked for by the path read
    // here comes back under that same name. RewardsPagesPath, for example, leads to the `_files`
    // entry of that name set below.
    WindowAssets() {
        nlohmann::json data;
        for (const char* key :
             {"UiSceneSettingsPath", "StoryPicturesPath", "TutorialsPath", "TutorialsAnyLevelsPath",
              "FinishContentLosePath", "RewardsPagesPath", "LocalizationTextFilesPath", "ThemesProviderPath",
              "WinScreenWidgetBasePath", "WinScreenWidgetContentPath", "WinScreenPromoWidgetScriptablePath",
              "PromoContentPath", "PromoWithGradientContentPath"}) {
            data[key] = key;
        }
        _files["EventsBookStoryData"] = data.dump();
        _files["RewardsPagesPath"] = R"({"AwardPageSolo": "solo", "AwardPageAdditional": "additional"})";
        _files["EventsBookStoryThemesProvider"] = R"({"Themes": []})";
    }
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package&, std::uint32_t,
                                                           const std::string& name) override {
        // A name without an entry is answered with an empty JSON object, not with nullopt, so no
        // read from here reports a missing asset.
        const auto found = _files.find(name);
        const std::string& text = found == _files.end() ? _empty : found->second;
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package&, std::uint32_t, const std::vector<std::string>& names) override {
        std::map<std::string, bool> present;
        for (const auto& name : names) {
            // Reports every name as present, even one `_files` does not hold, in step with
            // GetAssetBytes, which has an answer for every name.
            present[name] = true;
        }
        return present;
    }

private:
    std::map<std::string, std::string> _files;
    std::string _empty = "{}";
};

// N one-chapter books with their packages on disk, run by the module
// controller with its screens and no windows.
struct Books {
    explicit Books(std::uint32_t count) {
        SegmentBalance segment;
        // Levels l0 to l5: the third field is false for l0 alone, and the last is true for l5
        // alone.
        for (int i = 0; i < 6; ++i) {
            segment.Levels.push_back(
                std::make_shared<LevelBalance>(LevelBalance{"l" + std::to_string(i), 1, i > 0, i == 5}));
        }
        segment.Rewards = {std::make_shared<EventBalanceReward>(EventBalanceReward{2, 100})};
        // Ids start at 1, and the package offsets stay below 10, so no two books share a package
        // id: book 3 has 31, 32 and 34, book 4 has 41, 42 and 44.
        for (std::uint32_t id = 1; id <= count; ++id) {
            Config config;
            config.Meta = std::make_shared<Corvane::Tallyrun::Events::Core::Records::MasterConfigEventMeta>();
            config.Meta->EventType = 103;
            config.Meta->EventId = id;
            config.Meta->DurationSec = 7 * 86'400;
            config.Packages = {{1, id * 10 + 1, 1, 1, "b", 0},
                               {2, id * 10 + 2, 1, 1, "r", 0},
                               {4, id * 10 + 4, 1, 1, "l", 0}};
            config.Awards = {{601, 1}};
            for (const auto& package : config.Packages) {
                door.Downloaded.insert(Corvane::Tallyrun::Events::Testing::Key(package));
            }
            // Index 2 is the package of type 4 in the list above. Reordering that list would file
            // the balance and the segment under another package.
            const std::string levels = FakePackagesDoor::TypeId(config.Packages[2]);
            door.Resources[levels]["balance"] = GeneratedContainer<EventBalance>::SerializeContainer({});
            door.Resources[levels]["segment0"] =
                GeneratedContainer<SegmentBalance>::SerializeContainer(segment);
            // The config is moved from here, so everything that reads its packages has to come
            // before this line.
            configured.push_back(std::make_shared<Config>(std::move(config)));
        }
        EventsBookStoryController::InitializationData data{remote, storage, {}, {}, true};
        data.Packages = &door;
        data.Assets = &assets;
        data.Screens = &screens;
        controller = std::make_unique<EventsBookStoryController>(std::move(data));
        // The screens and the controller need each other: the controller is built with the address
        // of the screens, and only then can the screens be bound to it.
        screens.Bind(*controller);
        controller->Initialize(Corvane::Tallyrun::Events::Core::EventInitializationData{});
        controller->SetEvents(configured);
    }

    // The module's timers and windows live on an engine host.
    Corvane::Engine::Gamehost engine{Corvane::Engine::DeviceProfile::ForWindow(100, 100, 160)};
    // Members are built in the order declared, so the persistent directory is already the
    // temporary one when the storage and the members below it are made. They are also destroyed
    // before the folder is removed.
    PersistentFolder folder{"tallyrun-book-windows"};
    Corvane::Fakes::FakeConfigController remote;
    Corvane::LocalDataStorage::LocalStorage storage{Corvane::LocalDataStorage::LocalStorageConfig::Create(2)};
    FakePackagesDoor door;
    WindowAssets assets;
    BookScreens screens{BookScreens::Options{[] { return nullptr; }, {}}};
    Corvane::Tallyrun::Events::Core::ConfiguredEvents configured;
    // Declared last so that it is destroyed first: it was given the addresses of the door, the
    // assets and the screens, which must outlive it.
    std::unique_ptr<EventsBookStoryController> controller;
};

void BM_GetNotifications(benchmark::State& state) {
    Books books(static_cast<std::uint32_t>(state.range(0)));
    const auto feature =
        books.controller->GetFeature<Corvane::Tallyrun::Events::Core::IEventTypeFeatureNotifications>();
    // An empty plan would still give a time, and a misleadingly short one, so the run is reported
    // as an error instead. The check also builds the plan before the timed loop starts.
    if (!feature || !feature->GetNotifications() || feature->GetNotifications()->empty()) {
        state.SkipWithError("the books plan no reminders");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(feature->GetNotifications());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GetNotifications)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_TryShowPopupPass(benchmark::State& state) {
    Books books(static_cast<std::uint32_t>(state.range(0)));
    // The state is set once, outside the timing. A pass that opens no popup leaves the next one
    // the same N completed books to go through.
    for (BookStoryEvent* event : books.controller->Processor().EventList()) {
        event->SetState(BookStoryEventState::Completed, false);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(books.controller->ProviderUi().TryShowPopup({}));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_TryShowPopupPass)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond)->Complexity();

} // namespace
