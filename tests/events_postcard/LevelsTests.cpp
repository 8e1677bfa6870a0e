/*
 * Drives the levels sub-controller over a fake event joined to a working progress controller and
 * onboarding object. The sub-controller finds its target through two lookups, one by event id and
 * one listing the held events, and both obey the same switch, so a test can take the event away in
 * the middle. Outcomes are read back from the recorded analytics, from the stored progress and
 * from a note of which package was asked for which hash.
 */
#include "PostcardPartsFixtures.h"
#include "PostcardTestSupport.h"
#include "events/postcard/levels/SubControllerLevels.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

// Two postcards of 4 cells, "lvl_0" … "lvl_7"; the event is held while `live`.
class PostcardLevelsTest : public PostcardStoreTest {
protected:
    PostcardLevelsTest() {
        grants.Log = &paid;
        progress.ApplyBalance(BalanceOf({4, 4}), false);
    }

    EventPlayRequest Request(const std::string& levelId) const {
        EventPlayRequest request;
        request.EventType = 107;
        request.EventId = 8001;
        request.EventAnalyticsId = "pc_8001";
        request.LevelId = levelId;
        // Stays 6 whatever level id is given, so the level's place in a report has to be checked
        // through the id.
        request.LevelNum = 6;
        return request;
    }
    // Looks only at the last event of that name. "(none)" means no such event was sent, "(absent)"
    // that it was sent without the key.
    std::string Sent(std::string_view name, std::string_view key) const {
        const auto events = analytics->EventsNamed(name);
        return events.empty() ? "(none)" : events.back().Param(key).value_or("(absent)");
    }

    // The order of these members matters: progress is built from ev and grants, and onboarding
    // from ev, so both sources must be declared first.
    FakePostcardEvent ev;
    Lines paid;
    RecordingGrants grants;
    PostcardEventProgressController progress{ev, saved.EventProvider(8001), grants};
    PostcardEventOnboarding onboarding{ev.analyticsMeta, 0, {}};
    bool live = true;
    std::map<std::uint32_t, std::uint32_t> asked; // package id → name hash
    SubControllerLevels levels{
        [this](std::uint32_t id) -> std::optional<PostcardLevelsTarget> {
            if (!live || id != 8001) {
                return std::nullopt;
            }
            return PostcardLevelsTarget{ev, progress, onboarding};
        },
        [this] {
            return live ? std::vector<PostcardLevelsTarget>{{ev, progress, onboarding}}
                        : std::vector<PostcardLevelsTarget>{};
        },
        [this](std::uint32_t, std::uint32_t id, std::uint32_t hash) -> std::optional<Core::LevelPackBytes> {
            // Notes the request and returns fixed bytes, so a test can tell which package was
            // chosen.
            asked[id] = hash;
            return Core::LevelPackBytes{1, 2, 3};
        }};
};

TEST_F(PostcardLevelsTest, ReportsNameThePostcardAndTheCellsPlace) {
    for (int i = 0; i < 4; ++i) {
        levels.EventLevelCompleted(Request("lvl_" + std::to_string(i)), 20, {});
    }
    EXPECT_EQ(Sent("lo_level_finish", "stage"), "1") << "the finishing level reports its own postcard";
    progress.GetStageLevelProgressDatas(1);
    levels.EventLevelStarted(Request("lvl_5"));
    // With 4 cells on the first postcard, global index 5 is cell 5 - 4 = 1 of the second one, and
    // the report counts postcards from 1.
    EXPECT_EQ(Sent("lo_level_start", "stage"), "2");
    EXPECT_EQ(Sent("lo_level_start", "loc"), "2, 1");
    EXPECT_EQ(onboarding.GeneralStep(), 5) << "a win before counts the finish step";
}

TEST_F(PostcardLevelsTest, TheThreeArgumentLoseReachesTheLosePath) {
    // Progress is raised first, so the 0 at the end proves that the loss cleared it.
    progress.LevelProgressChanged(Request("lvl_1"), 0.5F);
    Core::IEventTypeProviderLevels& provider = levels;
    provider.EventLevelLose(Request("lvl_1"), 15, std::any{});
    EXPECT_EQ(Sent("lo_level_lose", "time_1s"), "15");
    EXPECT_FLOAT_EQ(progress.GetProgress(0, "lvl_1"), 0.0F);
}

TEST_F(PostcardLevelsTest, AReportForAnEventNoLongerHeldChangesNothing) {
    live = false;
    levels.EventLevelCompleted(Request("lvl_0"), 20, {});
    levels.EventLevelStarted(Request("lvl_0"));
    levels.EventLevelProgressChanged(Request("lvl_0"), 0.4F);
    EXPECT_EQ(progress.CurrentLevelIndexGlobal(), 0U);
    EXPECT_TRUE(progress.Data().LevelsProgress.empty());
    EXPECT_TRUE(analytics->EventsNamed("lo_level_finish").empty());
    EXPECT_EQ(levels.GetBytesFromLevelPack(8001, 77), std::nullopt);
}

TEST_F(PostcardLevelsTest, LevelBytesComeFromTheCurrentLevelsPackage) {
    EXPECT_EQ(levels.GetBytesFromLevelPack(8001, 77), std::nullopt) << "no levels package in use";
    // The resources package stands first on purpose: taking the first entry would ask for 40
    // instead of 41.
    ev.meta.PackagesData->Current = {PackageOf(2, 40), PackageOf(4, 41)};
    EXPECT_EQ(levels.GetBytesFromLevelPack(8001, 77), (Core::LevelPackBytes{1, 2, 3}));
    EXPECT_EQ(asked, (std::map<std::uint32_t, std::uint32_t>{{41, 77}}));
}

TEST_F(PostcardLevelsTest, ARequestCarriesTheEventsIdentity) {
    std::vector<EventPlayRequest> requests;
    const auto subscription =
        levels.RequestLevelStart().Subscribe([&](const EventPlayRequest& r) { requests.push_back(r); });
    // Set on the event's meta and not on the play request, which shows where the sent segment
    // comes from.
    ev.meta.Segment = 3;
    levels.InvokeRequestLevelStart(ev, *progress.GetPlayRequest(4, 1, 0));
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].EventType, 107U);
    EXPECT_EQ(requests[0].EventId, 8001U);
    EXPECT_EQ(requests[0].EventAnalyticsId, "pc_8001");
    EXPECT_EQ(requests[0].Segment, 3U);
    EXPECT_EQ(requests[0].LevelId, "lvl_4");
    EXPECT_EQ(requests[0].LevelNum, 5U);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
