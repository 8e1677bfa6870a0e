/*
 * Checks what the preparation screen shows for a given progress, last awarded level and win: the
 * items standing, the stages still to be played, the sprites to load and the steps of the levels
 * panel. All tests share one prepared segment of three stages, which the fixture places in a fake
 * event. The tables set the event's data, call the helper and compare plain values.
 */
#include "HolidayEventFake.h"
#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/HolidayBalance.h"
#include "events/holiday/screen/EventPreparationScreenHelper.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
namespace Screen = EventPreparationScreenHelper;
using enum EventPreparationStepState;
using Ids = std::vector<std::uint32_t>;

// Stages 0..3, 4..5 and 6..9 over start items {1, 2}: the first hides 1
// and shows 10, the second hides 99 (not standing) and shows 20 and the
// lighting 50, the last finally hides 2 and shows 30.
SegmentBalance ThreeStages() {
    SegmentBalance segment;
    segment.startItemIds = {1, 2};
    for (int i = 0; i < 10; ++i) {
        segment.levels.push_back(Level("l" + std::to_string(i)));
    }
    // Level takes the hidden, the shown and the finally hidden items in that order. Levels 3, 5
    // and 9 carry them and thereby end the stages.
    segment.levels[3] = Level("l3", {1}, {10});
    segment.levels[5] = Level("l5", {99}, {20, 50});
    segment.levels[9] = Level("l9", {}, {30}, {2});
    // Has to follow the changes to the levels, as it works out the stages from them.
    HolidayBalance::Prepare(segment, LevelsMode::Default);
    segment.StartItemIds = {1, 2}; // preparation would count 99 as standing; here it must not be
    return segment;
}

// A plain copy of a panel step, so whole lists can be compared. The exact float comparison holds
// because 0, 0.25 and 1 have exact binary forms.
struct Step {
    EventPreparationStepState State;
    std::string Text;
    float Progress;
    bool operator==(const Step&) const = default;
};

class HolidayScreenHelperTest : public HolidayEventTest {
protected:
    // Segment is a member and already built when this body runs. The event keeps a bare pointer to
    // it, so it has to live as long as the event uses it.
    HolidayScreenHelperTest() { event.Balance = &segment; }
    // The cursor is the index of the last level whose award has been shown; -1 means none yet.
    void Set(std::int32_t progress, std::int32_t cursor, bool won) {
        event.Data().SetEventProgress(progress, "", 0);
        event.Data().SetLastAwardedEventProgress(cursor);
        event.Data().SetIsWin(won);
    }
    std::vector<Step> Panel(std::int32_t p, bool won, bool full, std::int32_t* index = nullptr) {
        auto [steps, current] = Screen::GetDataForLevelsPanel(event, p, won, full);
        if (index) {
            *index = current;
        }
        std::vector<Step> out;
        for (const auto& s : steps) {
            out.push_back({s->State, s->Text, s->Progress});
        }
        return out;
    }
    std::vector<std::int32_t> NewStages() {
        std::vector<std::int32_t> ends;
        const auto infos = Screen::GetNewAwardedLevelsInfo(event);
        for (std::size_t i = 0; i < infos.size(); ++i) {
            // Only the final stage may be marked last, whatever the number of stages.
            EXPECT_EQ(infos[i].IsLast, i + 1 == infos.size());
            ends.push_back(infos[i].LevelIndex);
        }
        return ends;
    }

    SegmentBalance segment = ThreeStages();
};

TEST_F(HolidayScreenHelperTest, ItemsAndNewStagesOfEachSituation) {
    struct Case {
        const char* Name;
        std::int32_t Progress;
        std::int32_t Cursor;
        bool Won;
        Ids Opened;
        std::vector<std::int32_t> NewStageEnds;
        Ids WithSprites; // lighting 50 left out
    };
    // Opened items follow the cursor, not the progress: at progress 6 and cursor -1 they are still
    // {1, 2}, while the stages ending at 3 and 5 wait to be played. Sprites cover both the
    // standing items and those about to appear, hence 10 and 20. At progress 9 the last stage
    // counts because the event is won.
    const std::vector<Case> cases = {
        {"fresh event", 0, -1, false, {1, 2}, {}, {1, 2}},
        {"two stages to play", 6, -1, false, {1, 2}, {3, 5}, {1, 2, 10, 20}},
        {"those two played", 6, 5, false, {2, 10, 20, 50}, {}, {2, 10, 20}},
        {"won, last stage to play", 9, 5, true, {2, 10, 20, 50}, {9}, {2, 10, 20, 30}},
        {"won and played", 9, 9, true, {10, 20, 50, 30}, {}, {10, 20, 30}},
    };
    EventPreparationItemsSettings settings;
    settings.lighting = LightingList{EventPreparationLightingSettings{50}};
    for (const Case& c : cases) {
        Set(c.Progress, c.Cursor, c.Won);
        EXPECT_EQ(Screen::GetOpenedItemsIds(event), c.Opened) << c.Name;
        EXPECT_EQ(NewStages(), c.NewStageEnds) << c.Name;
        EXPECT_EQ(Screen::GetCurrentItemsWithSpritesIds(event, settings), c.WithSprites) << c.Name;
    }
    // Uses the state left by the last case. Without the list nothing marks 50 as lighting, so it
    // is returned like any other item.
    settings.lighting.reset();
    EXPECT_EQ(Screen::GetCurrentItemsWithSpritesIds(event, settings), (Ids{10, 20, 50, 30}))
        << "no lighting array";
}

TEST_F(HolidayScreenHelperTest, PanelStepsOfEachSituation) {
    struct Case {
        const char* Name;
        std::int32_t P;
        bool Won;
        bool Full;
        std::vector<Step> Steps;
        std::int32_t Index;
    };
    // The label counts within the stage: progress 7 in stage 6..9 is one level of four, so "1/4"
    // and 0.25. The full flag fills the current ring, giving "2/2" at progress 4. Beyond the last
    // level no step is current and the index falls back to 0.
    const std::vector<Case> cases = {
        {"fresh", 0, false, false, {{Current, "0/4", 0}, {Locked, "", 0}, {Locked, "", 0}}, 0},
        {"inside the third",
         7,
         false,
         false,
         {{Completed, "", 1}, {Completed, "", 1}, {Current, "1/4", 0.25F}},
         2},
        {"full ring while playing",
         4,
         false,
         true,
         {{Completed, "", 1}, {Current, "2/2", 1}, {Locked, "", 0}},
         1},
        {"won", 9, true, false, {{Completed, "", 1}, {Completed, "", 1}, {CompletedLast, "", 1}}, 2},
        {"beyond the last",
         10,
         false,
         false,
         {{Completed, "", 1}, {Completed, "", 1}, {Completed, "", 1}},
         0},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so an index that was never filled in can't pass.
        std::int32_t index = -1;
        EXPECT_EQ(Panel(c.P, c.Won, c.Full, &index), c.Steps) << c.Name;
        EXPECT_EQ(index, c.Index) << c.Name;
    }
}

// A missing balance throws instead of giving an empty list, so callers have to attach one before
// asking for items.
TEST_F(HolidayScreenHelperTest, AnUnpreparedBalanceIsAProgrammerError) {
    event.Balance = nullptr;
    EXPECT_THROW(Screen::GetOpenedItemsIds(event), Base::InvalidOperationException);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
