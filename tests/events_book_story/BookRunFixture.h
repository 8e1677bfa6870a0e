/*
 * Wires a book event processor to fakes and holds all that they share in one test fixture. The
 * constructor sets the clock and connects the framework controllers, Install() fills the pretend
 * disk, and Make() then builds saved data, processor and level controller, in that order, over
 * storage that outlives them. A level request goes from an event through the level controller into
 * the requests list, from where Win() hands it back as started and completed. The fakes keep what
 * reaches them in public vectors, which the tests read afterwards.
 */
#pragma once

// A book story module run on a temporary data folder with a fixed clock:
// the processor over the real framework pieces (timers, start conditions,
// awards and rewards bridges), packages on a pretend disk, assets from a
// table. Make() is a start of the app; Restart() another one on the same files.
#include "BookTestSupport.h"
#include "awards/ClaimAwardModel.h"
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/Gamehost.h"
#include "events/book_story/event/IBookWindows.h"
#include "events/book_story/levels/SubControllerLevels.h"
#include "events/book_story/module/BookStorySavedData.h"
#include "events/book_story/module/SubControllerProcessor.h"
#include "events/framework/bridges/SubControllerAwards.h"
#include "events/framework/bridges/SubControllerRewards.h"
#include "events/framework/common/SubControllerStartConditions.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/records/DateTimeExt.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/events/FakePackagesDoor.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory::Testing {

using Events::Testing::FakePackagesDoor;
using Events::Testing::Key;
using Config = Core::Records::MasterConfigEvent;
using State = BookStoryEventState;

// In seconds, the unit of DurationSec: Entry()'s default of 7 * Day is 604800.
inline constexpr std::uint32_t Day = 86'400;
// Unix time at which the fixture's constructor puts the clock; Advance() counts on from it.
inline constexpr std::uint32_t StartSeconds = 1'800'000'000;

// Assets by name, for any package; every name asked about exists unless listed missing.
class TableAssets final : public IBookPackageAssets {
public:
    std::map<std::string, std::string> Files;
    std::vector<std::string> Missing;
    // Neither the package nor the number takes part in the lookup, so two packages cannot hold
    // different assets under one name. A name without an entry in Files gives nullopt, an empty
    // entry an empty vector.
    std::optional<std::vector<std::uint8_t>> GetAssetBytes(const Package&, std::uint32_t,
                                                           const std::string& name) override {
        const auto found = Files.find(name);
        if (found == Files.end()) {
            return std::nullopt;
        }
        return std::vector<std::uint8_t>(found->second.begin(), found->second.end());
    }
    // Answers from Missing alone and does not look into Files, so a name can be reported present
    // and still give no bytes. With Missing = {"a"}, asking for {"a", "b"} gives a = false and b =
    // true; a name asked twice has one entry in the result.
    std::optional<std::map<std::string, bool>>
    CheckResourcesExist(const Package&, std::uint32_t, const std::vector<std::string>& names) override {
        std::map<std::string, bool> present;
        for (const auto& name : names) {
            present[name] = std::ranges::find(Missing, name) == Missing.end();
        }
        return present;
    }
};

class FakeAwards final : public Core::IEventAwardsService {
public:
    // Award id and the sync flag of each claim, in the order of the calls.
    std::vector<std::pair<std::uint32_t, bool>> Claimed;
    void ClaimAward(const Awards::ClaimAwardModel& model) override {
        Claimed.emplace_back(model.AwardId(), model.IsSyncRequired());
    }
    void CacheSprite(std::uint32_t, Awards::AwardResourceType) override {}
    void ProvideSprite(std::uint32_t, Awards::AwardResourceType,
                       std::function<void(const std::shared_ptr<Engine::Sprite>&)>,
                       std::function<void()> onFailed) override {
        // The failure callback runs before ProvideSprite() returns and the success callback is
        // dropped, so callers take their path without a picture at once.
        onFailed();
    }
    void ReleaseSprite(const std::shared_ptr<Engine::Sprite>&) override {}
};

// The game's rewards: Hints and Coins can be shown, Custom not.
class FakeRewards final : public Core::IEventsAdapterRewards {
public:
    std::vector<Core::EventsReward> Claimed;
    bool CanShowReward(Core::EventsRewardType type) override {
        return type != Core::EventsRewardType::Custom;
    }
    // Appends to one flat list: two calls with two rewards each leave four entries, and the border
    // between the calls is not kept.
    void ClaimRewards(const std::vector<Core::EventsReward>& rewards) override {
        Claimed.insert(Claimed.end(), rewards.begin(), rewards.end());
    }
};

// Serves both interfaces from one object, which is why the fixture passes it twice to the start
// conditions. Its answers are constant: no level completed, segment 0, tutorial done. The events
// can be subscribed to, but nothing in this class raises them.
class StartAdapters final : public Core::IEventsAdapterLevels, public Core::IEventsAdapterTutorial {
public:
    std::uint32_t CompletedLevelsCount() const override { return 0; }
    Base::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return _levels; }
    Base::Event<>& ActiveVariantsChanged() override { return _variants; }
    std::int32_t GetSegment() override { return 0; }
    std::int32_t GetSegmentationParameter(std::uint32_t) override { return 0; }
    std::uint32_t GetActiveVariant(std::uint32_t) override { return 0; }
    void RequestLevelStart(const EventPlayRequest&) override {}
    bool IsTutorialCompleted() const override { return true; }
    Base::Event<>& TutorialCompleted() override { return _tutorial; }

private:
    Base::Event<std::uint32_t> _levels;
    Base::Event<> _variants;
    Base::Event<> _tutorial;
};

// Notes every screen request as "what id".
class RecordingWindows final : public IBookWindows {
public:
    // In call order, so a test can check the sequence as well as the presence of a request. The
    // OnShowBanner() and OnHideBanner() notices leave no entry.
    std::vector<std::string> Calls;
    void RequestShowBanner(BookStoryEvent& event) override { Note("show banner", event.EventId()); }
    void RequestHideBanner(std::uint32_t eventId) override { Note("hide banner", eventId); }
    void OnShowBanner(BookStoryEvent&) override {}
    void OnHideBanner(BookStoryEvent&) override {}
    void RequestShowPopup(BookStoryEvent& event) override { Note("popup", event.EventId()); }
    void ClosePopups() override { Calls.push_back("close popups"); }
    void OpenStartScreen() override { Calls.push_back("start screen"); }
    // Stays empty even after a popup was requested: this fake records requests and opens nothing.
    std::optional<std::uint32_t> OpenedEventId() const override { return std::nullopt; }
    // Compares the whole text, id included: "popup 9101" is found, "popup" alone is not.
    bool Has(const std::string& call) const { return std::ranges::find(Calls, call) != Calls.end(); }

private:
    void Note(const char* what, std::uint32_t id) {
        Calls.push_back(std::string(what) + " " + std::to_string(id));
    }
};

// Six levels l1..l6 in one chapter, pieces at l2 to l6, l6 closing it.
inline SegmentBalance OneChapter() {
    SegmentBalance segment;
    segment.Levels = Levels(".ppppc");
    // Ids count from one and indices from zero: Levels[0] becomes "l1" and Levels[5] "l6".
    for (std::size_t i = 0; i < segment.Levels.size(); ++i) {
        segment.Levels[i]->LevelId = "l" + std::to_string(i + 1);
    }
    segment.Rewards = {Reward(2, 100)};
    return segment;
}

// Event `id`: its three packages, award 601, no start conditions.
inline Config Entry(std::uint32_t id, std::uint32_t durationSec = 7 * Day) {
    Config config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventType = 103;
    config.Meta->EventId = id;
    config.Meta->AnalyticsId = "book_" + std::to_string(id);
    config.Meta->DurationSec = durationSec;
    // The last digit of a package id repeats the first argument: event 9101 gets 91011, 91012 and
    // 91014. The order matters too, as Install() takes the third package for the one with the
    // levels.
    config.Packages = {Package(1, id * 10 + 1), Package(2, id * 10 + 2), Package(4, id * 10 + 4)};
    config.Awards = {{601, 1}};
    return config;
}

class BookRunTest : public testing::Test {
protected:
    // Points the app's persistent directory into a temporary folder of this test. Folder is a
    // member, so it exists by the time the constructor's body uses it.
    struct OwnDataFolder {
        OwnDataFolder() {
            Corvane::Utils::ApplicationUtils::SetPersistentDirectory((Folder / "data").string());
        }
        Corvane::Tests::TempDirectory Folder;
    };

    BookRunTest() {
        // The clock is global to the process. Setting it here keeps an Advance() of one test from
        // reaching into the next.
        Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(StartSeconds));
        startConditions.Initialize(app, adapters, adapters, Core::EventsTimerBehaviour::Instance());
        awards.Initialize(awardsService);
        rewards.Initialize(rewardsAdapter);
        // The paths in this JSON are themselves names in the asset table: "texts" and "themes"
        // have entries below. "banner" has none, so it passes the existence check but gives no
        // bytes.
        assets.Files["EventsBookStoryBanner"] =
            R"({"BannerPhonePath": "banner", "LocalizationTextFilesPath": "texts", "ThemesProviderPath": "themes"})";
        assets.Files["texts"] = "{}";
        assets.Files["themes"] = "{}";
        nlohmann::json data;
        for (const char* key :
             {"UiSceneSettingsPath", "StoryPicturesPath", "TutorialsPath", "TutorialsAnyLevelsPath",
              "FinishContentLosePath", "RewardsPagesPath", "LocalizationTextFilesPath", "ThemesProviderPath",
              "WinScreenWidgetBasePath", "WinScreenWidgetContentPath", "WinScreenPromoWidgetScriptablePath",
              "PromoContentPath", "PromoWithGradientContentPath"}) {
            // Gives values such as "path_TutorialsPath". They have no entry in Files and count as
            // existing until a test lists them in Missing.
            data[key] = std::string("path_") + key;
        }
        assets.Files["EventsBookStoryData"] = data.dump();
    }

    // The event's packages on disk, its Levels package holding the balance.
    void Install(const Config& config, const SegmentBalance& segment = OneChapter(),
                 LevelsMode mode = LevelsMode::Default) {
        for (const auto& package : config.Packages) {
            door.Downloaded.insert(Key(package));
        }
        // Relies on the order Entry() builds, so a config passed here needs at least three
        // packages.
        const std::string levelsPackage = FakePackagesDoor::TypeId(config.Packages[2]);
        door.Resources[levelsPackage]["balance"] = Bytes(EventBalance{mode});
        // The one segment written, number 0, is the one StartAdapters::GetSegment() answers.
        door.Resources[levelsPackage]["segment0"] = Bytes(segment);
    }

    SubControllerProcessor& Make() {
        // Users go before what they use: the subscription to the level controller, then that
        // controller, whose callbacks reach into the processor, then the processor, which refers
        // to the saved data. On the first call all of them are empty and the resets do nothing.
        requested.Reset();
        levels.reset();
        processor.reset();
        saved.reset();
        saved = std::make_unique<BookStorySavedData>(storage, sessions);
        processor = std::make_unique<SubControllerProcessor>(SubControllerProcessor::Deps{
            *saved, door,
            [this](IBookEventTrackers& trackers) {
                // This factory is defined while levels is still null. Its callback looks the
                // pointer up when a level is requested, so it finds the controller made further
                // down.
                return BookStoryEvent::Deps{
                    *saved,
                    door,
                    assets,
                    windows,
                    trackers,
                    [this](const EventPlayRequest& request) { levels->RequestLevel(request); },
                    &startConditions,
                    &awards,
                    &rewards,
                    nullptr,
                    [] { return 0U; },
                    [] { return 0U; },
                    anyLevelAnalytics,
                    {},
                    {}};
            },
            [] { return &Core::EventsTimerBehaviour::Instance(); }, windows});
        levels = std::make_unique<SubControllerLevels>(
            [this](std::uint32_t id) { return processor->GetEvent(id); },
            [this] { return processor->EventList(); }, SubControllerLevels::ResourceBytes{});
        requested = levels->RequestLevelStart().Subscribe(
            [this](const EventPlayRequest& r) { requests.push_back(r); });
        // Comes last, when the level controller that events call back into exists and its requests
        // are already being collected.
        processor->Initialize();
        return *processor;
    }
    // The storage, packages, assets and clock are kept, while references to the former processor
    // and its events are no longer valid.
    SubControllerProcessor& Restart() { return Make(); }

    void Advance(std::int64_t seconds) {
        // The clock moves before the timers hear of a started session, so whatever they do in
        // response reads the new time.
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(static_cast<double>(seconds)));
        Core::EventsTimerBehaviour::Instance().OnSessionStateChanged(Platform::VaneSessionState::started);
    }
    // A won game of the event's next level, as the game reports it.
    void Win(std::uint32_t eventId) {
        // ASSERT_* leaves this helper but not the test that called it, so a failed Win() is
        // reported and the test's later lines still run.
        BookStoryEvent* event = processor->GetEvent(eventId);
        ASSERT_NE(event, nullptr);
        ASSERT_NE(event->Progress().LevelsStrategy(), nullptr);
        // Emptied first, so that requests[0] below is the request made by this win and the size
        // check counts no older ones.
        requests.clear();
        event->Progress().LevelsStrategy()->RequestLevel(std::nullopt);
        ASSERT_EQ(requests.size(), 1U);
        levels->EventLevelStarted(requests[0]);
        levels->EventLevelCompleted(requests[0], 30, {});
    }
    // Reads the saved data, not the live event. An event without a saved entry gives 255, a value
    // standing for "none" that a test can compare with.
    State Cached(std::uint32_t id) {
        const auto* entry = saved->Common().GetEvent(id);
        return entry ? static_cast<State>(entry->State) : static_cast<State>(255);
    }
    // One value per event of that name, in the order of sending. An event lacking the parameter
    // gives "-", which sets it apart from one sent with an empty value.
    std::vector<std::string> Sent(const std::string& name, const std::string& param) const {
        std::vector<std::string> values;
        for (const auto& sent : analytics->EventsNamed(name)) {
            values.push_back(sent.Param(param).value_or("-"));
        }
        return values;
    }
    // Puts each report into one line: source "a", reason "b", object "c" and message "d" give "a b
    // c: d". Missing parameters leave their separators in place.
    std::vector<std::string> ReportTexts() const {
        std::vector<std::string> texts;
        for (const auto& sent : analytics->EventsNamed("game_handled_exception")) {
            texts.push_back(sent.Param("source").value_or("") + " " + sent.Param("reason").value_or("") +
                            " " + sent.Param("object").value_or("") + ": " +
                            sent.Param("message").value_or(""));
        }
        return texts;
    }

    // The first member, hence destroyed after all the others that may hold engine objects.
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    // Stands before the storage because members are constructed in order of declaration, and the
    // data directory has to be set by then.
    OwnDataFolder _data;
    Fakes::ScopedRecordingAnalytics analytics;
    LocalDataStorage::LocalStorage storage{LocalDataStorage::LocalStorageConfig::Create(2)};
    Base::Event<Platform::VaneSessionState> sessions;
    Fakes::FakeVaneAppController app;
    StartAdapters adapters;
    Core::SubControllerStartConditions startConditions;
    std::shared_ptr<FakeAwards> awardsService = std::make_shared<FakeAwards>();
    Core::SubControllerAwards awards;
    FakeRewards rewardsAdapter;
    Core::SubControllerRewards rewards;
    FakePackagesDoor door;
    TableAssets assets;
    RecordingWindows windows;
    // Read when the factory in Make() builds an event's dependencies, so a test sets it before
    // Make().
    bool anyLevelAnalytics = false;
    std::vector<EventPlayRequest> requests;
    // The module's parts come after all they refer to. Destruction runs backwards, requested,
    // levels, processor, saved, the same order in which Make() takes them down.
    std::unique_ptr<BookStorySavedData> saved;
    std::unique_ptr<SubControllerProcessor> processor;
    std::unique_ptr<SubControllerLevels> levels;
    Base::Subscription requested;
};

} // namespace Corvane::Tallyrun::Events::BookStory::Testing
