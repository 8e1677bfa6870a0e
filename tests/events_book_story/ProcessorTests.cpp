// The book story processor and event instance: states by time and config,
// the cache of states, cleanup of earlier runs and the finish reports.
#include "BookRunFixture.h"

#include <gmock/gmock.h>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t StartDateUtc = 2;
constexpr std::uint32_t ImpossibleToLaunch = 100;

TEST_F(BookRunTest, EventsMoveThroughTheirStatesByTimeAndByConfig) {
    Config noConditions = Entry(1);
    Config skipped = Entry(2, Day);
    // Event 2 lasts one Day from a start two Days ago, so its finish, StartSeconds - Day, has
    // already passed at the first SetEvents. It goes straight to Disappeared without an lo_start.
    skipped.Meta->StartConditions.Add(StartDateUtc, StartSeconds - 2 * Day);
    Config noResources = Entry(3, Day);
    Config seen = Entry(4, Day);
    Config unseen = Entry(5, Day);
    Config waiting = Entry(6, Day);
    waiting.Meta->StartConditions.Add(ImpossibleToLaunch, 1);
    Config dropped = Entry(7);
    for (const Config* config : {&noConditions, &skipped, &noResources, &seen, &unseen, &waiting, &dropped}) {
        Install(*config);
    }
    // One missing package of the three is enough: when its time is up, event 3 ends as
    // Disappeared, while 4 and 5 with the same duration end as Finished.
    door.Downloaded.erase(Key(noResources.Packages[1]));
    auto& run = Make();
    run.SetEvents({noConditions, skipped, noResources, seen, unseen, waiting, dropped});

    EXPECT_EQ(Cached(1), State::Active) << "no start conditions start at once";
    EXPECT_EQ(Cached(2), State::Disappeared) << "started after its own finish";
    EXPECT_EQ(Cached(6), State::Wait);
    EXPECT_THAT(Sent("lo_finish", "uid"), ElementsAre("2"));
    EXPECT_THAT(Sent("lo_finish", "reason"), ElementsAre("skipped"));
    EXPECT_THAT(Sent("lo_start", "uid"), IsEmpty());
    // Becoming active sends no lo_start; showing the banner does. The call also marks event 4 as
    // seen, which later sets it apart from event 5 for the time-out popup and for outliving its
    // config entry.
    run.GetEvent(4)->OnShowBanner();
    EXPECT_THAT(Sent("lo_start", "uid"), ElementsAre("4"));

    // This list leaves out 2, 6 and 7. Waiting 6 ends in the cache, while active 7 keeps its state
    // and only gets a flag in its saved progress.
    run.SetEvents({noConditions, noResources, seen, unseen});
    EXPECT_EQ(Cached(6), State::DisappearedFromConfig) << "a waiting event the config drops is over";
    EXPECT_EQ(Cached(7), State::Active) << "an active one keeps running";
    EXPECT_TRUE(saved->Progress(7).IsDisappearedFromConfig());
    run.SetEvents({noConditions, noResources, seen, unseen, dropped});
    EXPECT_FALSE(saved->Progress(7).IsDisappearedFromConfig()) << "listed again, it goes on";

    windows.Calls.clear();
    analytics->Clear();
    // One minute past the Day that events 3, 4 and 5 last. Events 1 and 7, made without that
    // argument, are still listed at the end.
    Advance(Day + 60);
    EXPECT_EQ(Cached(3), State::Disappeared) << "resources never downloaded";
    EXPECT_EQ(Cached(4), State::Finished);
    EXPECT_TRUE(windows.Has("popup 4")) << "the time-out popup is asked for";
    EXPECT_TRUE(run.GetEvent(4)->CanShowFinishPopUpByTime());
    EXPECT_EQ(Cached(5), State::Finished);
    EXPECT_FALSE(run.GetEvent(5)->CanShowFinishPopUpByTime()) << "never seen";
    EXPECT_THAT(Sent("lo_finish", "uid"), ElementsAre("3"));
    EXPECT_THAT(Sent("lo_finish", "reason"), ElementsAre("time"));

    run.SetEvents({noConditions, seen, dropped});
    EXPECT_EQ(Cached(5), State::Disappeared) << "a finished event nobody saw goes with its config";
    EXPECT_EQ(Cached(4), State::Finished) << "a seen one stays for its popup";
    // Event 4 is left out although the cache still holds it as Finished, so this list is narrower
    // than the cache.
    EXPECT_THAT(run.GetCachedEvents(), ElementsAre(1, 7));
}

TEST_F(BookRunTest, EventsOfAnEarlierRunAreClosedAtTheFirstListOfTheNext) {
    const Config kept = Entry(1);
    const Config gone = Entry(2);
    const Config finished = Entry(3, Day);
    const Config flagged = Entry(4);
    for (const Config* config : {&kept, &gone, &finished, &flagged}) {
        Install(*config);
    }
    Make().SetEvents({kept, gone, finished, flagged});
    Advance(Day + 60);
    ASSERT_EQ(Cached(3), State::Finished);
    // Event 4 is active when dropped, so only the flag in its saved progress records the drop. The
    // flag survives the restart and ends the event there, whereas listing it again within the same
    // run would clear it.
    processor->SetEvents({kept, gone, finished});
    ASSERT_EQ(Cached(4), State::Active) << "dropped while active, it runs on";

    analytics->Clear();
    door.Calls.clear();
    Restart().SetEvents({kept, flagged});
    EXPECT_EQ(Cached(1), State::Active);
    EXPECT_EQ(Cached(2), State::DisappearedFromConfig);
    EXPECT_EQ(Cached(3), State::Disappeared) << "a finished one is closed for good";
    EXPECT_EQ(Cached(4), State::DisappearedFromConfig) << "listed again only after a restart, it ends";
    EXPECT_EQ(processor->GetEvent(4), nullptr);
    std::vector<std::string> closed; // "uid id" of the closings without an instance
    for (const auto& sent : analytics->EventsNamed("lo_state")) {
        if (sent.Param("state") == "disappeared" && sent.Param("uid") != "4") {
            // A missing id would print as '-', so the expected text proves that the id was sent
            // and was empty.
            closed.push_back(sent.Param("uid").value_or("") + " '" + sent.Param("id").value_or("-") + "'");
        }
    }
    EXPECT_THAT(closed, ElementsAre("2 ''")) << "the finished one reports nothing";
    EXPECT_NE(std::ranges::find(door.Calls, "remove " + Key(gone.Packages[0])), door.Calls.end());
    EXPECT_FALSE(std::filesystem::exists(saved->ModuleDirectory() / "events" / "2"));

    Restart().SetEvents({kept, finished});
    EXPECT_EQ(processor->GetEvent(3), nullptr) << "an event cached as Disappeared never comes back";
}

TEST_F(BookRunTest, AnOldOrMissingSavedVersionDropsTheRememberedPackagesOnce) {
    for (const char* version : {"1.3.0", ""}) {
        SCOPED_TRACE(version);
        const Config config = Entry(1);
        Install(config);
        Make().SetEvents({config});
        saved->Common().SetVersion(version);
        auto& run = Restart();
        EXPECT_TRUE(run.NeedClearResources());
        // The current version is written as soon as the processor is made, before a list arrives.
        // The need to clear then lives in this instance alone, so the restart at the end of the
        // pass finds nothing to do.
        EXPECT_EQ(saved->Common().Version(), "1.7.4");
        door.Calls.clear();
        run.SetEvents({config});
        EXPECT_NE(std::ranges::find(door.Calls, "remove " + Key(config.Packages[2])), door.Calls.end());
        door.Calls.clear();
        run.SetEvents({config});
        EXPECT_EQ(std::ranges::find(door.Calls, "remove " + Key(config.Packages[2])), door.Calls.end())
            << "once";
        EXPECT_FALSE(Restart().NeedClearResources());
    }
}

TEST_F(BookRunTest, EntriesWithoutTheirThreePackagesAreReportedAndLeftOut) {
    Config config = Entry(9101);
    // One empty package list gives three reports, one for each package an event needs. ElementsAre
    // checks their order as well: banner, resources, levels.
    config.Packages.clear();
    Make().SetEvents({config});
    EXPECT_THAT(
        ReportTexts(),
        ElementsAre("package_Banner no_data EventsBookStoryBannerData: event_id:9101: package is null",
                    "package_Resources no_data EventsBookStoryData: event_id:9101 - package is null",
                    "package_Levels no_data balance: event_id:9101 - package is null"));
    EXPECT_EQ(processor->GetEvent(9101), nullptr);
    EXPECT_EQ(Cached(9101), static_cast<State>(255));
}

TEST_F(BookRunTest, BadInputNeitherCrashesNorPaysWhatItShouldNot) {
    Config noAwards = Entry(1);
    noAwards.Awards.clear();
    Install(noAwards);
    Config garbage = Entry(2);
    Install(garbage);
    // Packages[2] carries the levels balance. These bytes cannot be read as one, which shows only
    // when event 2 is first listed, further down.
    door.Resources[FakePackagesDoor::TypeId(garbage.Packages[2])]["segment0"] = {1, 2, 3, 4};
    Config custom = Entry(3);
    SegmentBalance customBook = OneChapter();
    // The Custom reward stands first to show that leaving it out does not stop the claim of the
    // reward behind it.
    customBook.Rewards = {Reward(3, 7), Reward(1, 2)};
    Install(custom, customBook);
    auto& run = Make();
    std::vector<Core::PackageCallbackReason> chainEnds;
    run.SetEvents({noAwards, custom});

    // The clock set back before the start.
    Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(StartSeconds - 3600));
    // Wins alternate between the two events, so event 1 claims its Coins before event 3 claims its
    // Hints. The check of Claimed[1] below rests on that order.
    for (int i = 0; i < 6; ++i) {
        Win(1);
        Win(3);
    }
    EXPECT_TRUE(run.GetEvent(1)->IsCompletedState());
    EXPECT_TRUE(awardsService->Claimed.size() == 1U) << "only event 3 has an award";
    // With the clock 3600 seconds before the start, the plain difference would be -3600. Both
    // events send one lo_progress, with the time held at 0.
    EXPECT_THAT(Sent("lo_progress", "time_1s"), ElementsAre("0", "0")) << "no wrap past zero (mended)";
    ASSERT_EQ(rewardsAdapter.Claimed.size(), 2U) << "Coins of event 1, Hints of event 3; Custom left out";
    EXPECT_EQ(rewardsAdapter.Claimed[1].RewardType, Core::EventsRewardType::Hints);

    analytics->Clear();
    run.SetEvents({noAwards, garbage, custom});
    EXPECT_FALSE(run.GetEvent(2)->Balance().IsValid());
    EXPECT_THAT(ReportTexts(), testing::Contains(testing::StartsWith("package_4_24 parse_error")));
    EXPECT_FALSE(door.Downloaded.contains(Key(garbage.Packages[2]))) << "the package is removed";
    const auto ended = run.GetEvent(2)->Packages().ResourcesLoaded().Subscribe(
        [&](Core::PackageCallbackReason reason) { chainEnds.push_back(reason); });
    // Puts the package back as if downloaded again, with the same unreadable bytes behind it. The
    // chain that DownloadBanner starts must then end in exactly one Error.
    door.Downloaded.insert(Key(garbage.Packages[2]));
    run.GetEvent(2)->Packages().DownloadBanner();
    EXPECT_THAT(chainEnds, ElementsAre(Core::PackageCallbackReason::Error));

    const auto before = analytics->Events().size();
    levels->EventLevelCompleted(EventPlayRequest{103, 999}, 10, {});
    levels->EventLevelStarted(EventPlayRequest{103, 999});
    EXPECT_EQ(analytics->Events().size(), before) << "an unknown event id does nothing";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
