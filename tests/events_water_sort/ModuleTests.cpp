/*
 * Drives the type controller through start, session changes and event removal, then reads back the
 * module's files, the logged package removals and the questions put to the game's adapter. The
 * Module fixture hands the same config and package double to each controller it makes, and all of
 * them use the one data folder of the test. A restart is therefore played by building another
 * controller, which finds what the earlier one stored. The last two tests need no controller and
 * check the readers of two JSON files directly.
 */
#include "ModuleFixtures.h"
#include "events/framework/common/SubControllerClient.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/water_sort/assets/WaterSortEventAssets.h"
#include "events/water_sort/module/WaterSortController.h"
#include "fakes/FakeConfigController.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;

// A running event reduced to what the type controller reads of it.
class FakeEvent final : public IWaterSortEvent {
public:
    // Id and state are fixed here, so a test that needs another state adds another event.
    FakeEvent(std::uint32_t id, WaterSortGeneralState state)
        : _id(id), _state(state),
          _banner(Core::Analytics::AnalyticsEventMeta("ws", id, "watersort", "1.5.0"), [] { return 1u; }) {}
    std::uint32_t EventId() const override { return _id; }
    WaterSortGeneralState GeneralState() const override { return _state; }
    Core::Analytics::CommonEventBannerAnalytics& BannerAnalytics() override { return _banner; }

private:
    std::uint32_t _id;
    WaterSortGeneralState _state;
    Core::Analytics::CommonEventBannerAnalytics _banner;
};

// The game's levels adapter, answering one segmentation parameter per type.
class SegmentAdapter final : public Core::IEventsAdapterLevels {
public:
    std::int32_t Answer = 0;
    // Holds the type id of each question in order, so a test can check both what was asked and how
    // often.
    std::vector<std::uint32_t> Asked;

    std::uint32_t CompletedLevelsCount() const override { return 0; }
    Base::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return _completed; }
    Base::Event<>& ActiveVariantsChanged() override { return _variants; }
    // Stays at 0 whatever Answer is, so a controller that took its segment from here would not
    // report the expected 4.
    std::int32_t GetSegment() override { return 0; }
    std::int32_t GetSegmentationParameter(std::uint32_t eventTypeId) override {
        Asked.push_back(eventTypeId);
        return Answer;
    }
    std::uint32_t GetActiveVariant(std::uint32_t) override { return 0; }
    void RequestLevelStart(const EventPlayRequest&) override {}

private:
    Base::Event<std::uint32_t> _completed;
    Base::Event<> _variants;
};

class Module : public ModuleFiles {
protected:
    // The default counts only when the config holds no switch value. The controller gets the
    // address of the fixture's packages; controllers are locals of a test body, so they are gone
    // before the fixture's members are.
    std::unique_ptr<WaterSortController> Controller(bool isEnabledByDefault = true) {
        return std::make_unique<WaterSortController>(
            WaterSortControllerInitializationData{config, std::nullopt, isEnabledByDefault, &packages});
    }
    Fakes::FakeConfigController config;
    RecordingPackages packages;
};

TEST_F(Module, TheRemoteSwitchEnablesTheModuleOnlyAtOne) {
    struct Case {
        const char* name;
        std::optional<int> value;
        bool byDefault;
        bool enabled;
    };
    // A value that is present wins over the default: 2 and 0 switch the module off although the
    // default is on. Only the two "missing" cases follow the default.
    for (const Case& c :
         {Case{"missing", std::nullopt, true, true}, Case{"1", 1, true, true}, Case{"2", 2, true, false},
          Case{"0", 0, true, false}, Case{"missing, off by default", std::nullopt, false, false}}) {
        SCOPED_TRACE(c.name);
        // Drops the value of the previous round, otherwise a "missing" case would still see it.
        config.Values = nlohmann::json::object();
        if (c.value) {
            config.Values["events_watersort_enabled"] = *c.value;
        }
        // Each round has to be a first start. Without this, the common_data written in case "1"
        // would still exist in case "2", which expects none.
        fs::remove_all(ModuleFile(""));
        auto controller = Controller(c.byDefault);
        const bool needClearConfig = controller->Initialize({});
        EXPECT_EQ(controller->IsEnabled(), c.enabled);
        EXPECT_FALSE(needClearConfig) << "a first start keeps the cached config";
        // A disabled module must leave no file behind, so the file's presence follows the switch.
        EXPECT_EQ(fs::exists(ModuleFile("common_data")), c.enabled);
        EXPECT_EQ(controller->FilesProvider().ModuleDirectory().empty(), !c.enabled);
    }
}

TEST_F(Module, TheTypeIsNamedAsTheFrameworkExpects) {
    const auto controller = Controller();
    EXPECT_EQ(controller->EventTypeName(), "watersort");
    EXPECT_EQ(controller->EventTypeId(), 111u);
    EXPECT_EQ(controller->Version(), "1.5.0");
    // ModuleFile in the fixtures spells out the same folder name. The two have to change together,
    // or the file checks look in the wrong place.
    EXPECT_EQ(controller->ModuleDirectory(), "com.corvane.events.watersort");
}

// An older stored version asking once is the common data's own test.
TEST_F(Module, NeitherTheFirstStartNorTheNextAsksToClearTheCachedConfig) {
    // This controller is a temporary and is gone at the end of the statement; the next check
    // relies on the common_data it leaves on disk.
    EXPECT_FALSE(Controller()->Initialize({}));
    EXPECT_TRUE(fs::exists(ModuleFile("common_data")));
    EXPECT_FALSE(Controller()->Initialize({}));
}

TEST_F(Module, CachedEventsLeaveOutEventsStillIdle) {
    auto controller = Controller();
    controller->Initialize({});
    controller->Processor().AddEvent(std::make_shared<FakeEvent>(5, WaterSortGeneralState::Idle));
    controller->Processor().AddEvent(std::make_shared<FakeEvent>(6, WaterSortGeneralState::Finished));
    controller->Processor().AddEvent(std::make_shared<FakeEvent>(7, WaterSortGeneralState::Active));
    // The comparison is order-sensitive: 6 and 7 come in the order they were added, and the idle 5
    // is skipped.
    EXPECT_EQ(controller->GetCachedEvents(), (std::vector<std::uint32_t>{6, 7}));
}

TEST_F(Module, ANewSessionLetsEveryBannerReportAgain) {
    auto controller = Controller();
    controller->Initialize({});
    // One idle and one active event, to show that the reset does not depend on the event's state.
    std::vector<std::shared_ptr<FakeEvent>> events = {
        std::make_shared<FakeEvent>(5, WaterSortGeneralState::Idle),
        std::make_shared<FakeEvent>(6, WaterSortGeneralState::Active)};
    for (const auto& event : events) {
        // Set by hand as if the banner had already reported, so that a later false can only come
        // from the reset.
        event->BannerAnalytics().IsSendBannerFocusOnCurrentSession = true;
        controller->Processor().AddEvent(event);
    }
    // None of these three states may clear the flag; only started, sent below, does.
    for (const auto state : {Platform::VaneSessionState::merged, Platform::VaneSessionState::may_stop,
                             Platform::VaneSessionState::stopped}) {
        controller->OnSessionStateChanged(state);
    }
    EXPECT_TRUE(events[0]->BannerAnalytics().IsSendBannerFocusOnCurrentSession);
    controller->OnSessionStateChanged(Platform::VaneSessionState::started);
    for (const auto& event : events) {
        EXPECT_FALSE(event->BannerAnalytics().IsSendBannerFocusOnCurrentSession);
    }
}

TEST_F(Module, TheSegmentIsTheOneTheGameAnswersForTheType) {
    SegmentAdapter adapter;
    adapter.Answer = 4;
    Core::SubControllerClient client;
    // The client has to know the adapter before the controller asks through it. Both are declared
    // ahead of the controller, so the pointer in framework stays valid for the controller's whole
    // life.
    client.Initialize(adapter);
    Core::EventInitializationData framework;
    framework.Client = &client;
    auto controller = Controller();
    EXPECT_EQ(controller->GetSegment(), 0) << "no answer before the framework hands its client";
    controller->Initialize(framework);
    EXPECT_EQ(controller->GetSegment(), 4);
    // One entry means that the early GetSegment and Initialize asked nothing, and that the one
    // question was for type 111.
    EXPECT_EQ(adapter.Asked, std::vector<std::uint32_t>{111});
}

// The inner block plays the earlier run: its controller is destroyed before the next one starts,
// so only what reached the files carries over.
TEST_F(Module, StartUpFinishesPreRemovedEventsAndRemovesTheirPackagesAndUpdates) {
    {
        auto past = Controller();
        past->Initialize({});
        const auto meta =
            past->CommonData().GetMetaData(*ConfigOf(7, {PackageOf(1, 70), PackageOf(2, 71)})).Meta;
        // Added through the shared meta before SetRemoved, so that 2/72 is part of what the next
        // start finds. The config itself carries only ordinary packages.
        meta->PackagesData->Update.push_back(PackageOf(2, 72));
        past->CommonData().GetMetaData(*ConfigOf(8, {PackageOf(1, 80)}));
        // With nullopt, both 7 and 8 end up marked for removal, as the next start shows.
        past->CommonData().SetRemoved(std::nullopt);
    }
    // Marking alone removes no package and writes no finish file; that work waits for the next
    // start.
    ASSERT_TRUE(packages.Log.empty());
    ASSERT_FALSE(fs::exists(ModuleFile("finish_data")));

    auto controller = Controller();
    controller->Initialize({});
    // The packages of all events go first, 7 before 8, and the updates follow, so 2/72 comes after
    // 1/80 although it belongs to event 7.
    EXPECT_EQ(packages.Log,
              (std::vector<std::string>{"remove 1/70", "remove 2/71", "remove 1/80", "remove update 2/72"}));
    EXPECT_TRUE(controller->CommonData().CommonData().Data.PreRemovedEvents.empty());
    EXPECT_EQ(controller->CommonData().FinishData().Data.FinishedEvents.size(), 2u);
    EXPECT_TRUE(fs::exists(ModuleFile("finish_data")));

    // Empties the shared log, so that anything in it afterwards comes from the third start.
    packages.Log.clear();
    Controller()->Initialize({});
    EXPECT_TRUE(packages.Log.empty()) << "nothing left to remove at the next start";
}

TEST_F(Module, ATerminatedEventLeavesWithItsPackagesAndUpdates) {
    auto controller = Controller();
    controller->Initialize({});
    const auto meta = controller->CommonData().GetMetaData(*ConfigOf(7, {PackageOf(1, 70)})).Meta;
    meta->PackagesData->Update.push_back(PackageOf(1, 71));
    // Unlike the marked events above, this one is removed at once, with no restart in between.
    controller->TerminateEvent(meta);
    EXPECT_EQ(packages.Log, (std::vector<std::string>{"remove 1/70", "remove update 1/71"}));
    EXPECT_TRUE(controller->CommonData().CommonData().Data.CachedEvents.empty());
    EXPECT_EQ(controller->CommonData().FinishData().Data.FinishedEvents.size(), 1u);
}

// The module's settings file: the screen's opening fade, each member read
// on its own, what does not read keeping its default.
TEST(ModuleSettingsFile, TheOpeningFadeReadsMemberByMember) {
    struct Case {
        const char* file;
        bool use;
        const char* ease;
        float duration;
    };
    // A duration of 0 is valid and kept, while -1 falls back to 0.3, and so does 1e39, which is
    // past the largest float of about 3.4e38. In the third file every member is unusable for its
    // own reason, so all three take defaults. A file that is an array, or empty, gives the
    // defaults as well.
    const Case cases[] = {
        {R"({"UseOpenFade": false, "OpenFadeEase": "OutSine", "OpenFadeDuration": 0.5})", false, "OutSine",
         0.5f},
        {R"({"OpenFadeDuration": 0})", true, "InOutQuad", 0},
        {R"({"UseOpenFade": "no", "OpenFadeEase": 3, "OpenFadeDuration": -1})", true, "InOutQuad", 0.3f},
        {R"({"OpenFadeDuration": 1e39})", true, "InOutQuad", 0.3f},
        {"[1, 2]", true, "InOutQuad", 0.3f},
        {"", true, "InOutQuad", 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Passed on as pointer and length, so the terminating zero is not part of the input and
        // the empty case has length 0.
        const std::string file = c.file;
        const WaterSortModuleSettings settings = WaterSortEventAssets::ReadModuleSettings(
            {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
        EXPECT_EQ(settings.UseOpenFade, c.use);
        EXPECT_EQ(settings.OpenFadeEase, c.ease);
        EXPECT_FLOAT_EQ(settings.OpenFadeDuration, c.duration);
    }
}

// The time-over popup's picture height: a size of zero or more that a float
// holds, else the asset is refused.
TEST(FinishContentAsset, TheHeightIsASizeOfZeroOrMore) {
    struct Case {
        const char* file;
        std::optional<float> height;
    };
    // Only a missing height takes the default of 156. A height that is present but unusable
    // refuses the whole asset, where the settings file above would fall back to a default.
    const Case cases[] = {
        {R"({"Picture": "lose", "Height": 200})", 200.0f},
        {R"({"Picture": "lose"})", 156.0f},
        {R"({"Height": -1})", std::nullopt},
        {R"({"Height": "tall"})", std::nullopt},
        {R"({"Height": 1e39})", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string file = c.file;
        const auto read = WaterSortEventAssets::ReadFinishContent(
            {reinterpret_cast<const std::uint8_t*>(file.data()), file.size()});
        // Stops the test on a mismatch, so below a value that was read also has an expected height
        // to compare with.
        ASSERT_EQ(read.HasValue(), c.height.has_value());
        if (read) {
            EXPECT_FLOAT_EQ(read->Height, *c.height);
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
