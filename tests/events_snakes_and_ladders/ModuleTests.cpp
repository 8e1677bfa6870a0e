/*
 * Drives the module's controller through an event's life: configurations become instances,
 * instances become playable and show banners, and ended ones restart or are filed. The fixture
 * supplies the controller and collects what it causes, with created instances in _made, package
 * removals in _packages.Log and analytics in _recorder. Tests move an event along by writing its
 * metadata directly and then ask the controller what follows. Calling Started again stands for a
 * new process that finds the files left by the previous one, so what must survive a restart is
 * checked that way.
 */
#include "events/framework/common/SubControllerClient.h"
#include "events/framework/contract/EventsAdapters.h"
#include "events/framework/ui/banners/BannerRequestMeta.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventDataProvider.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersFactory.h"
#include "events/snakes_and_ladders/ui/SubControllerBanner.h"
#include "events_snakes_and_ladders/SnlModuleFixture.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

namespace MetaExt = SnakesAndLaddersEventMetaDataExt;
using Ids = std::vector<std::uint32_t>;

// The game's levels adapter, answering one segmentation parameter.
class SegmentAdapter final : public Core::IEventsAdapterLevels {
public:
    std::uint32_t CompletedLevelsCount() const override { return 0; }
    Base::Event<std::uint32_t>& CompletedLevelsCountChanged() override { return _completed; }
    Base::Event<>& ActiveVariantsChanged() override { return _variants; }
    // Answers differently from GetSegmentationParameter, so a result of 4 proves which of the two
    // the module asked.
    std::int32_t GetSegment() override { return 0; }
    std::int32_t GetSegmentationParameter(std::uint32_t eventTypeId) override {
        Asked.push_back(eventTypeId);
        return 4;
    }
    std::uint32_t GetActiveVariant(std::uint32_t) override { return 0; }
    void RequestLevelStart(const EventPlayRequest&) override {}
    // Records the type id of each segmentation query, so a test can check both how often the game
    // was asked and for which type.
    Ids Asked;

private:
    Base::Event<std::uint32_t> _completed;
    Base::Event<> _variants;
};

using SnlModule = SnlModuleFixture;

TEST_F(SnlModule, TheTypeIsNamedAsTheFrameworkExpects) {
    const auto controller = Controller();
    EXPECT_EQ(controller->EventTypeName(), "snakes-and-ladders");
    EXPECT_EQ(controller->EventTypeId(), 104u);
    EXPECT_EQ(controller->Version(), "1.6.2");
    EXPECT_EQ(controller->ModuleDirectory(), "com.corvane.events.snakes-and-ladders");
}

// A missing key leaves the module on, and of the values tried only 1 does so: 2 disables it just
// like 0. A disabled module writes no common_data and makes no instance from the configuration it
// is given.
TEST_F(SnlModule, TheRemoteSwitchEnablesTheModuleOnlyAtOne) {
    struct Case {
        const char* Name;
        std::optional<int> Value;
        bool Enabled;
    };
    for (const Case& c : {Case{"missing", std::nullopt, true}, Case{"1", 1, true}, Case{"0", 0, false},
                          Case{"2", 2, false}}) {
        SCOPED_TRACE(c.Name);
        // Starts from an empty object so that the missing case really has no key and no value
        // carries over from the case before.
        _config.Values = nlohmann::json::object();
        if (c.Value) {
            _config.Values["events_snakes_and_ladders_enabled"] = *c.Value;
        }
        // Removes the module's directory so each case is a first start. Otherwise common_data
        // written by an enabled case would still exist when a disabled one checks for it.
        fs::remove_all(ModuleFile(""));
        auto& controller = Started();
        EXPECT_EQ(controller.IsEnabled(), c.Enabled);
        EXPECT_FALSE(controller.Initialize({})) << "a first start never asks to clear the configuration";
        EXPECT_EQ(fs::exists(ModuleFile("common_data")), c.Enabled);
        controller.SetEvents(Core::ConfiguredEvents{Config(1)});
        EXPECT_EQ(controller.GetCachedEvents().size(), c.Enabled ? 1u : 0u);
    }
}

// Three configurations give two instances, 1 and 3. Repeating them updates the same instances
// instead of making new ones, and the new state is sent once per event, so the count stays at 2
// throughout.
TEST_F(SnlModule, ConfigurationsBecomeInstancesOnceAndVanishedOnesArePreRemoved) {
    auto& controller = Started();
    controller.SetEvents(Core::ConfiguredEvents{Config(1), Config(2, false), Config(3)});
    EXPECT_EQ(controller.GetCachedEvents(), (Ids{1, 3}))
        << "a configuration without awards makes no instance";
    EXPECT_EQ(States("new"), 2u);
    EXPECT_FALSE(_recorder->EventsNamed("game_handled_exception").empty()) << "the skipped one is reported";
    ASSERT_EQ(_made.size(), 2u);
    EXPECT_EQ(_made[0]->Initialized, 1);

    controller.SetEvents(Core::ConfiguredEvents{Config(1), Config(3)});
    EXPECT_EQ(_made.size(), 2u) << "an unchanged configuration keeps the instance";
    EXPECT_EQ(_made[0]->Updates, 1);
    EXPECT_EQ(States("new"), 2u);

    // No configuration at all makes both events vanish. Their records move from CachedEvents to
    // PreRemovedEvents in the stored data, while GetCachedEvents on the controller still lists the
    // live instances.
    controller.SetEvents(std::nullopt);
    EXPECT_EQ(controller.CommonData().Common().PreRemovedEvents.size(), 2u);
    EXPECT_TRUE(controller.CommonData().Common().CachedEvents.empty());
    EXPECT_EQ(controller.GetCachedEvents(), (Ids{1, 3})) << "instances leave only when filed";

    // The next process knows event 1 from its record: no new state again.
    _made.clear();
    auto& again = Started();
    again.SetEvents(Core::ConfiguredEvents{Config(1)});
    EXPECT_EQ(again.GetCachedEvents(), Ids{1});
    EXPECT_EQ(States("new"), 2u);
}

// An event is offered for play only when its state is Active and it can show its full screen. The
// test adds one condition at a time, and the list stays empty until both hold.
TEST_F(SnlModule, OnlyActiveEventsThatShowTheirScreenArePlayableAndTheEndSaturates) {
    auto& controller = Started();
    controller.SetEvents(Core::ConfiguredEvents{Config(1)});
    auto& meta = _made[0]->MetaData();
    meta.StartDate = Start;
    meta.Duration = 7 * 86400;
    EXPECT_TRUE(controller.Processor().GetEventsInfos().empty()) << "Idle";
    meta.GeneralState = SnakesAndLaddersGeneralState::Active;
    EXPECT_TRUE(controller.Processor().GetEventsInfos().empty()) << "packages not all registered";
    _made[0]->CanShowFullUi_ = true;
    EXPECT_EQ(controller.Processor().GetEventsInfos(),
              (std::vector<Core::EventPlayInfo>{{104, 1, Start + 7 * 86400, 0, EventLevelMode::Self}}));
    // Start plus this duration no longer fits 32 bits. A wrapping sum would give Start - 6, an end
    // before the beginning, so the finish date is held at the largest value instead.
    meta.Duration = std::numeric_limits<std::uint32_t>::max() - 5;
    EXPECT_EQ(controller.Processor().GetEventsInfos()[0].FinishDateUnixSec,
              std::numeric_limits<std::uint32_t>::max());
}

TEST_F(SnlModule, TheBannersListedAreTheLaunchedOnesWhoseBannerHasNotDisappeared) {
    // Takes the controller from Controller() and initializes it by hand, because the banners have
    // to be attached before Initialize.
    _controller = Controller();
    auto& controller = *_controller;
    auto banners = std::make_shared<SubControllerBanner>(controller.Processor());
    controller.UseBanners(banners);
    controller.Initialize({});
    controller.SetEvents(Core::ConfiguredEvents{Config(1), Config(3)});
    ASSERT_EQ(_made.size(), 2u);
    // Writes each banner as "type:id view @start", which makes order and content comparable in one
    // step. An event without a view leaves two spaces in a row, as in the expected text for event
    // 1.
    const auto listed = [&controller] {
        Strings visible;
        for (const auto& meta : controller.ProviderBanner().GetVisibleBanners()) {
            visible.push_back(std::to_string(meta->EventType) + ":" + std::to_string(meta->EventId) + " " +
                              meta->View + " @" + std::to_string(meta->StartDate));
        }
        return visible;
    };
    EXPECT_EQ(listed(), Strings{}) << "before launch";
    _made[0]->MetaData().StartDate = Start;
    _made[1]->MetaData().StartDate = Start + 60;
    _made[0]->CanShowFullUi_ = true;
    _made[1]->CanShowFullUi_ = true;
    _made[1]->BannerView_ = "events_snl.banner";
    EXPECT_EQ(listed(), (Strings{"104:1  @" + std::to_string(Start),
                                 "104:3 events_snl.banner @" + std::to_string(Start + 60)}));
    // Sets the bit with an or, so other flags already stored in the record stay as they are. Event
    // 1 then leaves the list although it is still launched and can show its screen.
    _made[0]->MetaData().Flags |=
        static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::BannerDisappearShown);
    EXPECT_EQ(listed(), (Strings{"104:3 events_snl.banner @" + std::to_string(Start + 60)}))
        << "after its disappearing";

    // Requests reach the area, the prototype asked for by the template's name.
    Strings requests;
    // The tokens are kept in locals so the subscriptions last until the requests below have been
    // made. The handlers and the prototype lookup append to one list, which therefore also proves
    // the order of the calls.
    auto shows = controller.ProviderBanner().BannerRequestShow().Subscribe(
        [&requests](std::uint32_t type, std::uint32_t id, std::uint32_t startDate, Core::EventBannerBase*) {
            requests.push_back("show " + std::to_string(type) + ":" + std::to_string(id) + " @" +
                               std::to_string(startDate));
        });
    auto hides = controller.ProviderBanner().BannerRequestHide().Subscribe(
        [&requests](std::uint32_t type, std::uint32_t id) {
            requests.push_back("hide " + std::to_string(type) + ":" + std::to_string(id));
        });
    // Returning null shows that a missing prototype does not hold the request back: the show still
    // follows it.
    banners->UsePrototypes([&requests](const std::string& view) -> Core::EventBannerBase* {
        requests.push_back("prototype of " + view);
        return nullptr;
    });
    // The caller gives only the event id 3 and the start 9, and the module's type 104 is added on
    // the way. With a view, the prototype is looked up before the show goes out; with none, the
    // lookup is skipped and the show is sent all the same.
    controller.Banners().RequestShowBanner(3, 9, std::string("events_snl.banner"));
    controller.Banners().RequestShowBanner(3, 9, std::nullopt);
    controller.Banners().RequestHideBanner(3);
    EXPECT_EQ(requests,
              (Strings{"prototype of events_snl.banner", "show 104:3 @9", "show 104:3 @9", "hide 104:3"}));
}

// All conditions must hold together: the run was completed, the restart number is below the
// allowed count, and the time left is more than the minimum. The comparison is strict, so exactly
// 12 hours left of a minimum of 12 is refused.
TEST_F(SnlModule, ARestartNeedsACompletedRunRestartsLeftAndEnoughTime) {
    struct Case {
        const char* Name;
        SnakesAndLaddersFinishReason Reason;
        std::uint32_t HoursLeft;
        std::uint32_t RestartNumber;
        bool Restarts;
    };
    for (const Case& c : {Case{"13 h left of 12", SnakesAndLaddersFinishReason::Complete, 13, 0, true},
                          Case{"10 h left", SnakesAndLaddersFinishReason::Complete, 10, 0, false},
                          Case{"exactly 12 h", SnakesAndLaddersFinishReason::Complete, 12, 0, false},
                          Case{"timed out", SnakesAndLaddersFinishReason::Timeout, 13, 0, false},
                          Case{"no restarts left", SnakesAndLaddersFinishReason::Complete, 13, 1, false}}) {
        SCOPED_TRACE(c.Name);
        SnakesAndLaddersEventMetaData meta;
        meta.GeneralState = SnakesAndLaddersGeneralState::Finished;
        meta.FinishReason = c.Reason;
        meta.StartDate = Start - 86400;
        // The event began a day before Start, so it ends at Start - 86400 + 86400 + HoursLeft *
        // 3600, which leaves exactly HoursLeft hours at the moment asked about.
        meta.Duration = 86400 + c.HoursLeft * 3600;
        // A minimum of 12 hours and one restart allowed, followed by the number of the current
        // one. Number 0 leaves a restart, number 1 does not.
        meta.RestartsData = std::make_shared<SnakesAndLaddersEventRestartsData>(
            SnakesAndLaddersEventRestartsData{12, 1, c.RestartNumber});
        EXPECT_EQ(MetaExt::NeedRestart(meta, Start), c.Restarts);
    }
}

// Both events end completed, with a minimum of 12 hours: event 1 has 13 hours left and restarts,
// event 2 has 10 and is filed.
TEST_F(SnlModule, AnEndedEventRestartsOverTheSameRecordOrIsFiledWithItsPackagesAndUpdates) {
    auto& controller = Started();
    controller.SetEvents(Core::ConfiguredEvents{Config(1), Config(2)});
    for (const auto& event : _made) {
        auto& meta = event->MetaData();
        meta.GeneralState = SnakesAndLaddersGeneralState::Finished;
        meta.FinishReason = SnakesAndLaddersFinishReason::Complete;
        meta.StartDate = Start - 86400;
        meta.Duration = 86400 + (event->EventId() == 1 ? 13 : 10) * 3600;
        meta.RestartsData->MinDuration = 12;
        meta.RestartsData->RestartsCount = 1;
        Core::Records::MasterConfigEventPackage update;
        // Gives the update the id 19 or 29, apart from the event's regular packages such as 21 to
        // 24, so the log shows which kind of removal each id went through.
        update.PackageId = event->EventId() * 10 + 9;
        meta.PackagesData->Update = {update};
    }
    // Gives event 1 a progress file, so that its removal by the restart can be seen.
    SnakesAndLaddersEventDataProvider(controller.FilesProvider(), 1).Save();
    ASSERT_TRUE(fs::exists(ModuleFile("progresses/1")));
    // Copies of the pointers, not references into _made: the restart appends a third instance, and
    // growing the vector may move its elements. They also keep the old instances alive for the
    // comparison below.
    const auto first = _made[0];
    const auto second = _made[1];

    controller.TerminateOrRestartEvent(first);
    ASSERT_EQ(_made.size(), 3u);
    // A restart replaces the instance but not the record. The new instance works on the very
    // metadata object held in the common data, now in state IdleRestarted, while the old progress
    // is deleted and no package is removed.
    EXPECT_NE(controller.Processor().GetEvent(1), first);
    EXPECT_EQ(controller.Processor().GetEvent(1), _made[2]);
    EXPECT_EQ(&_made[2]->MetaData(), controller.CommonData().TryGetMetaData(*Config(1)));
    EXPECT_EQ(_made[2]->MetaData().GeneralState, SnakesAndLaddersGeneralState::IdleRestarted);
    EXPECT_FALSE(fs::exists(ModuleFile("progresses/1")));
    EXPECT_TRUE(_packages.Log.empty());

    // Filing drops the instance, removes the four regular packages and then the update through its
    // own call, and marks the event as fully finished in the common data.
    controller.TerminateOrRestartEvent(second);
    EXPECT_EQ(controller.GetCachedEvents(), Ids{1});
    EXPECT_EQ(_packages.Log,
              (Strings{"remove 21", "remove 22", "remove 23", "remove 24", "remove update 29"}));
    EXPECT_TRUE(controller.CommonData().IsFinished(*Config(2)).Fully);
}

// The same decision as for a running event, but taken during start-up from the stored records. The
// first block leaves both events pre-removed with their end data, and the second start handles
// them before any configuration arrives.
TEST_F(SnlModule, AtStartUpPreRemovedEventsRestartOrAreFiledAndTheirUpdatesRemovedAsUpdates) {
    {
        auto& controller = Started();
        controller.SetEvents(Core::ConfiguredEvents{Config(1), Config(2)});
        for (const auto& event : _made) {
            auto& meta = event->MetaData();
            meta.GeneralState = SnakesAndLaddersGeneralState::Finished;
            meta.FinishReason = SnakesAndLaddersFinishReason::Complete;
            meta.StartDate = Start - 86400;
            meta.Duration = 86400 + (event->EventId() == 1 ? 13 : 10) * 3600;
            meta.RestartsData->MinDuration = 12;
            meta.RestartsData->RestartsCount = 1;
            Core::Records::MasterConfigEventPackage update;
            update.PackageId = event->EventId() * 10 + 9;
            meta.PackagesData->Update = {update};
        }
        // Withdrawing the configurations marks both events as pre-removed, which is what the next
        // start looks for.
        controller.SetEvents(std::nullopt);
        SnakesAndLaddersEventDataProvider(controller.FilesProvider(), 1).Save();
    }
    _made.clear();
    auto& controller = Started();
    // Only ids of event 2 appear: event 1 restarted, so its packages stay.
    EXPECT_EQ(_packages.Log,
              (Strings{"remove 21", "remove 22", "remove 23", "remove 24", "remove update 29"}));
    EXPECT_FALSE(fs::exists(ModuleFile("progresses/1")));
    const auto* restarted = controller.CommonData().TryGetMetaData(*Config(1));
    ASSERT_NE(restarted, nullptr);
    EXPECT_EQ(restarted->GeneralState, SnakesAndLaddersGeneralState::IdleRestarted);
    EXPECT_TRUE(controller.CommonData().IsFinished(*Config(2)).Fully);
}

// The question travels from the controller through the framework's client to the game's adapter.
// Until Initialize hands over the client, the segment is 0 and the adapter is not asked, which is
// why exactly one query, for type 104, is recorded at the end.
TEST_F(SnlModule, TheSegmentIsTheOneTheGameAnswersForTheType) {
    SegmentAdapter adapter;
    Core::SubControllerClient client;
    client.Initialize(adapter);
    Core::EventInitializationData framework;
    framework.Client = &client;
    _controller = Controller();
    EXPECT_EQ(_controller->GetSegment(), 0) << "no answer before the framework hands its client";
    _controller->Initialize(framework);
    EXPECT_EQ(_controller->GetSegment(), 4);
    EXPECT_EQ(adapter.Asked, Ids{104});
}

// The request names the type and the event but leaves the choice of level open, with segment 0.
// Matching that, asking the module for bytes from a level pack yields nothing.
TEST_F(SnlModule, APlayRequestIsAnOrdinaryGameForTheEvent) {
    auto& controller = Started();
    controller.SetEvents(Core::ConfiguredEvents{Config(1)});
    std::vector<EventPlayRequest> requests;
    const auto token = controller.Levels().RequestLevelStart().Subscribe(
        [&](const EventPlayRequest& r) { requests.push_back(r); });
    controller.Levels().InvokeRequestLevelStart(*_made[0]);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].EventType, 104u);
    EXPECT_EQ(requests[0].EventId, 1u);
    EXPECT_TRUE(requests[0].UseAnyLevel());
    EXPECT_EQ(requests[0].Segment, 0u);
    EXPECT_FALSE(controller.Levels().GetBytesFromLevelPack(1, 77));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
