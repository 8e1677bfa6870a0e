// The module controller and its event instances over the framework's own
// timers and rewards and awards doors, with the packages already on disk:
// the event "two_cards" launches, is played cell by cell and completes, and
// shows its postcards' pictures.
#include "PostcardModuleFixture.h"
#include "PostcardRecordFixtures.h"
#include "core/runtime/CTime.h"
#include "engine/Sprite.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/module/PostcardSavedData.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

// The steps build on each other: a launch, two won postcards with the watched step between them,
// then the finish. Claims keeps growing across both wins, so the second comparison repeats the
// first pair and also shows that nothing was claimed twice.
TEST_F(PostcardModule, AnInstalledEventLaunchesIsPlayedAndCompletes) {
    PostcardController& module = Start();
    ASSERT_TRUE(Event());
    EXPECT_EQ(Sent("lo_state", "state").front(), "new");
    EXPECT_EQ(analytics->EventsNamed("lo_start").size(), 1u);
    EXPECT_EQ(Event()->GeneralState(), PostcardGeneralState::Active);
    EXPECT_TRUE(Event()->IsCanShowFullUi());
    Event()->OnBannerShown();

    WinPostcard(0);
    EXPECT_EQ(game->Claims, (Lines{"Coins 50", "award 901"}));
    // Winning postcard 0 already moves the stage index to 1, with no cells done there, while the
    // award step stays unwatched. That pending step, not the index, is what holds back the next
    // levels.
    auto& progress = Event()->ProgressRules();
    EXPECT_EQ(progress.CurrentStageIndex(), 1u);
    EXPECT_EQ(progress.CurrentStageCompletedCounter(), 0u);
    EXPECT_TRUE(progress.ProgressHasUnwatchedStep());
    EXPECT_EQ(module.GetNextLevels(8001, 3).first, NextLevelRequestStatus::StageComplete)
        << "the award is unwatched";

    progress.ApplyWatchedStep();
    (void)progress.GetStageLevelProgressDatas(1); // the screen shows the second postcard
    EXPECT_EQ(module.GetNextLevels(8001, 3).second.size(), 3u);
    WinPostcard(1);
    EXPECT_EQ(game->Claims, (Lines{"Coins 50", "award 901", "Hints 2", "award 902"}));
    // Finishing keeps the instance, unlike termination, which removes it. The lines below need it,
    // and progress is a reference obtained from it before the second win.
    ASSERT_TRUE(Event());
    EXPECT_EQ(Event()->GeneralState(), PostcardGeneralState::Finished);
    EXPECT_EQ(Event()->SyncMeta().FinishReasonEnum(), PostcardFinishReason::Complete);
    EXPECT_EQ(Sent("lo_finish", "reason"), Lines{"win"});
    EXPECT_TRUE(progress.IsComplete());
    EXPECT_EQ(progress.CurrentLevelIndexGlobal(), 18u);
    EXPECT_EQ(module.GetNextLevels(8001, 3).first, NextLevelRequestStatus::EventFinished);
}

// Each postcard's picture is the resources package's sprite its postcards
// asset names for that stage; one it cannot read or names nothing has none.
TEST_F(PostcardModule, EachPostcardsPictureComesFromThePostcardsAsset) {
    const auto sample = [](const char* name) {
        std::ifstream file(std::string(TALLYRUN_TEST_DATA "/events/postcard/two_cards/resources/") + name,
                           std::ios::binary);
        return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), {});
    };
    const MasterConfigEventPackage resources = PackageOf(2, 12, 1);
    struct Case {
        const char* Name;
        std::string Asset;
        bool Pictures;
    };
    for (const Case& c :
         {Case{"the sample's", "", true}, Case{"no list", R"({"AwardsSprites": null})", false},
          Case{"not JSON", "{", false},
          Case{"a list of the wrong kind", R"({"AwardsSprites": [{"Quality": "0"}]})", false}}) {
        SCOPED_TRACE(c.Name);
        assets.Put(resources, "PostcardsPath", c.Asset.empty() ? sample("postcards.json") : Text(c.Asset));
        assets.Put(resources, "postcard_0", sample("postcard_0.png"));
        assets.Put(resources, "postcard_1", Text("not a picture"));
        Start();
        ASSERT_TRUE(Event());
        const auto first = Event()->GetCustomAward(0);
        EXPECT_EQ(first != nullptr, c.Pictures);
        if (first) {
            EXPECT_EQ(first->rect().width, 128);
            // Comparing the pointers, not the contents, shows that the second call returns the
            // same sprite instead of decoding the picture again.
            EXPECT_EQ(Event()->GetCustomAward(0), first) << "read once";
        }
        // In the sample's row the list is good, so stage 1 fails on the bytes stored as postcard_1
        // and stage 2 on having no entry. In the other rows both are null because the list itself
        // gave nothing.
        EXPECT_EQ(Event()->GetCustomAward(1), nullptr) << "an unreadable PNG";
        EXPECT_EQ(Event()->GetCustomAward(2), nullptr) << "no entry for the stage";
    }
}

// Two degrees of refusal: a missing package leaves no instance at all, while a balance that fails
// its check leaves an instance that is not Active and has sent no lo_start.
TEST_F(PostcardModule, BadInputLaunchesNothing) {
    {
        SCOPED_TRACE("a config without its Localization package");
        auto noTexts = std::make_shared<Core::Records::MasterConfigEvent>(*TwoCardsConfig());
        std::erase_if(noTexts->Packages,
                      [](const MasterConfigEventPackage& p) { return p.PackageType == 3; });
        Start({noTexts});
        EXPECT_FALSE(Event()) << "no instance";
        const Lines thrown = PostcardExceptions(*analytics);
        EXPECT_TRUE(std::ranges::any_of(thrown, [](const std::string& line) {
            return line.ends_with("|Localization package null. ev id: 8001");
        })) << testing::PrintToString(thrown);
    }
    {
        SCOPED_TRACE("a postcard of 8 cells");
        PostcardEventBalanceData balance = TwoCards();
        balance.Stages[0].Levels.pop_back();
        // The door must hold the cut balance before Start, so that the launch meets it. The key is
        // the package's type and id, the same 4:14 that appears in the calls below.
        door.Resources["4:14"]["postcard_balance"] = BytesOf(balance);
        Start();
        ASSERT_TRUE(Event());
        EXPECT_TRUE(analytics->EventsNamed("lo_start").empty()) << "no launch";
        EXPECT_EQ(door.Calls, (Lines{"remove 4:14", "next session 4:14"}))
            << "the broken package is fetched again next session";
        EXPECT_NE(Event()->GeneralState(), PostcardGeneralState::Active);
        const Lines errors = ValidationErrors(*analytics);
        EXPECT_TRUE(std::ranges::any_of(errors, [](const std::string& line) {
            return line.ends_with("path: postcard_balance. error: stage[0]-wrong-levels-count");
        })) << testing::PrintToString(errors);
    }
}

// The second block relies on the first. Had the 9 days been accepted, the finish plus 48 hours
// would fall on day 11 and the event would survive the jump of 10 days; with 7 days kept, they end
// on day 9 and it is terminated.
TEST_F(PostcardModule, OnTheClock) {
    Start();
    Event()->OnBannerShown();
    {
        SCOPED_TRACE("a duration change while Active is ignored");
        auto longer = std::make_shared<Core::Records::MasterConfigEvent>(*TwoCardsConfig());
        longer->Meta->DurationSec = 9 * 86'400;
        longer->Meta->UpdatedAtUnix = 2;
        controller->SetEvents(Core::ConfiguredEvents{longer});
        EXPECT_EQ(Event()->SyncMeta().Duration, 7u * 86'400);
    }
    {
        SCOPED_TRACE("a later start past the finish and its 48 hours terminates the event");
        // The controller goes before the clock moves, so no running timer can finish the event;
        // the expiry has to be found by the next Start from the saved records.
        controller.reset();
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromDays(10));
        Start();
        EXPECT_FALSE(Event());
        const Lines states = Sent("lo_state", "state");
        EXPECT_EQ(std::ranges::count(states, "terminated"), 1) << testing::PrintToString(states);
        EXPECT_EQ(Sent("lo_finish", "reason"), Lines{"time"});
    }
}

TEST_F(PostcardModule, AnotherDevicesProgress) {
    PostcardController& module = Start();
    Event()->OnBannerShown();
    (void)Event()->Segment();
    // A reference to the live record, read after Segment() was called. The copied flags must
    // include SegmentSelected, the one bit the first block clears to get its entry refused.
    const PostcardEventMetaData& meta = Event()->SyncMeta();
    SyncData::PostcardCurrentEventSyncData entry;
    entry.EventId = 8001;
    entry.Segment = meta.Segment;
    entry.StartDate = meta.StartDate;
    entry.Duration = meta.Duration;
    entry.GeneralState = meta.GeneralState;
    entry.Flags = meta.Flags;
    for (std::uint32_t cell = 0; cell < 3; ++cell) {
        PostcardLevelProgressData level;
        level.LevelId = "p0_" + std::to_string(cell);
        level.LocalLevelIndex = cell;
        level.GlobalLevelIndex = cell;
        level.LevelProgress = 1.0F;
        // All three cells carry a full LevelProgress, so only the state tells them apart: cells 0
        // and 1 are Complete and cell 2 is Played, which gives a counter of 2, not 3.
        level.StateValue =
            static_cast<std::uint8_t>(cell == 2 ? PostcardLevelState::Played : PostcardLevelState::Complete);
        entry.LevelsProgress.push_back(level);
    }
    {
        SCOPED_TRACE("an entry without a chosen segment changes nothing");
        SyncData::PostcardCurrentEventSyncData unchosen = entry;
        unchosen.Flags &= ~static_cast<std::uint64_t>(PostcardEventFlags::SegmentSelected);
        const List<SyncData::PostcardCurrentEventSyncData> list{unchosen};
        std::string error;
        module.Sync().ApplyCurrentEventsData(&list, error);
        EXPECT_EQ(Event()->ProgressRules().CurrentStageCompletedCounter(), 0u);
    }
    {
        SCOPED_TRACE("equal segments take the complete entries");
        const List<SyncData::PostcardCurrentEventSyncData> list{entry};
        std::string error;
        module.Sync().ApplyCurrentEventsData(&list, error);
        EXPECT_EQ(error, "");
        EXPECT_EQ(Event()->ProgressRules().CurrentStageCompletedCounter(), 2u)
            << "the played entry does not count";
        EXPECT_EQ(Sent("lo_synced", "uid"), Lines{"8001"});
    }
    {
        SCOPED_TRACE("a finished list terminates the live event without popups");
        List<PostcardEventMetaBase> finished;
        // Copies the PostcardEventMetaBase part while the record is still there. Applying the list
        // ends the event, so meta is not to be read afterwards.
        finished.push_back(meta);
        module.Sync().ApplyFinishedEventsData(&finished);
        EXPECT_FALSE(Event());
        EXPECT_EQ(module.CommonData().Finish().FinishedEvents.size(), 1u);
    }
}

// Only an absent value or exactly 1 enables the module; 2 is tried to show that the switch is no
// test for non-zero.
TEST_F(PostcardModule, TheRemoteSwitch) {
    const struct {
        const char* Value; // none: absent
        bool Enabled;
    } cases[] = {{nullptr, true}, {"0", false}, {"2", false}, {"1", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Value ? c.Value : "absent");
        // Starts from an empty object each time, so the absent case holds no key and a value from
        // the previous row cannot linger.
        config.Values = nlohmann::json::object();
        if (c.Value) {
            config.Values["events_postcard_enabled"] = std::stoi(c.Value);
        }
        config.Load();
        const PostcardController& module = Start();
        EXPECT_EQ(module.IsEnabled(), c.Enabled);
        EXPECT_EQ(Event() != nullptr, c.Enabled);
    }
}

TEST_F(PostcardModule, UnknownAndSyncedEvents) {
    PostcardController& module = Start();
    // An unknown id gets the same answer as a finished event, with no levels, so a caller needs no
    // separate case for it.
    EXPECT_EQ(module.GetNextLevels(4242, 3).first, NextLevelRequestStatus::EventFinished);
    EXPECT_TRUE(module.GetNextLevels(4242, 3).second.empty());
    // A live event whose cached meta came from sync is listed once.
    module.CommonData().Common().CachedEvents.front()->SetFlag(PostcardEventFlags::AppearedFromSync);
    EXPECT_EQ(module.GetCachedEvents(), std::vector<std::uint32_t>{8001});
}

// An event taken out of play last session is filed at this start, and its
// packages go: the one in use as a package, its downloaded update as an
// update (removing it as a package would leave the update on disk).
TEST_F(PostcardModule, AnEventTakenOutLastSessionLosesItsPackageAndItsUpdateAtStart) {
    {
        Base::Event<Platform::VaneSessionState> sessions;
        PostcardSavedData last{storage, sessions};
        auto meta = SharedMeta(9);
        meta->PackagesData->Update = {PackageOf(4, 41, 2)};
        last.CommonProvider().Record().PreRemovedEvents = {meta};
        last.CommonProvider().Save();
        // Save leaves the write to a background queue; without this wait the new controller could
        // start before the record is on disk.
        storage.IO()->WaitQueueSync(last.CommonProvider().Path());
    }
    // With no configured events, the door's calls can only come from the filed event: 1:40 is the
    // package SharedMeta already holds as current, 4:41 the update added above.
    PostcardController& module = Start({});
    EXPECT_EQ(door.Calls, (Lines{"remove 1:40", "remove update 4:41"}));
    EXPECT_TRUE(module.CommonData().Common().PreRemovedEvents.empty());
    ASSERT_EQ(module.CommonData().Finish().FinishedEvents.size(), 1u);
    EXPECT_EQ(module.CommonData().Finish().FinishedEvents[0].EventId, 9u);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
