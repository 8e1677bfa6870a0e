/*
 * Checks which finished stages of a score-points event the game screen still has to show, and what
 * is stored when one is handed out for playing. The fixture gives two fake events the same
 * two-step balance, and Set puts an event into a chosen state that the stage functions then read.
 * Two values decide the outcome: the event's progress, and a cursor holding the progress up to
 * which stages were already shown. GetNewStages lists what lies between them, while
 * GetDataForAnimation moves the cursor forward, so the order of calls matters.
 */
#include "HolidayEventFake.h"
#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/HolidayBalance.h"
#include "events/holiday/screen/EventPreparationGameScreenWidgetStages.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
namespace Stages = EventPreparationGameScreenWidgetStages;

// Steps of 3 and 4 points: stages 0..2 and 3..6.
SegmentBalance TwoSteps() {
    SegmentBalance segment;
    segment.steps = {Step(3, {}, {1}), Step(4, {}, {2})};
    HolidayBalance::Prepare(segment, LevelsMode::ScorePoints);
    return segment;
}

class HolidayGameScreenWidgetStages : public HolidayEventTest {
protected:
    HolidayGameScreenWidgetStages() {
        // Both events point at the fixture's single segment and differ in id and saved data. A
        // cursor of -1 lies before the first point, 0, so no stage counts as shown yet.
        for (FakeHolidayEvent* e : {&event, &other}) {
            e->Balance = &segment;
            e->Data().SetLevelsMode(LevelsMode::ScorePoints);
            e->Data().SetLastAwardedOnWidgetEventProgress(-1);
        }
    }
    void Set(FakeHolidayEvent& e, LevelsMode mode, std::int32_t progress, std::int32_t cursor, bool won) {
        e.Data().SetLevelsMode(mode);
        e.Data().SetEventProgress(progress, "", 0);
        e.Data().SetLastAwardedOnWidgetEventProgress(cursor);
        e.Data().SetIsWin(won);
    }
    std::vector<std::int32_t> NewStageEnds(FakeHolidayEvent& e) {
        std::vector<std::int32_t> ends;
        for (const auto& stage : Stages::GetNewStages(e)) {
            ends.push_back(stage.EventProgressTo);
        }
        return ends;
    }

    SegmentBalance segment = TwoSteps();
    FakeHolidayEvent other{saved, 18};
};

TEST_F(HolidayGameScreenWidgetStages, OnlyScorePointsStagesPastTheCursorAreShown) {
    struct Case {
        const char* Name;
        LevelsMode Mode;
        std::int32_t Progress;
        std::int32_t Cursor;
        bool Won;
        std::vector<std::int32_t> Ends;
    };
    // A stage is new when its end lies above the cursor and below the progress: at progress 7 and
    // cursor 2 the end 2 is dropped and 6 remains. At progress 6 the stage 3..6 is held back, as 6
    // is not below 6, unless the event is won.
    const Case cases[] = {
        {"two stages of seven unshown points", LevelsMode::ScorePoints, 7, -1, false, {2, 6}},
        {"a stage ending at the progress waits", LevelsMode::ScorePoints, 6, -1, false, {2}},
        {"a won event shows its last stage at its progress", LevelsMode::ScorePoints, 6, -1, true, {2, 6}},
        {"the first stage already shown", LevelsMode::ScorePoints, 7, 2, false, {6}},
        {"the cursor at the progress", LevelsMode::ScorePoints, 7, 7, false, {}},
        {"no stage finished", LevelsMode::ScorePoints, 2, -1, false, {}},
        {"event levels", LevelsMode::Default, 7, -1, false, {}},
        {"any level", LevelsMode::AnyLevel, 7, -1, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Set(event, c.Mode, c.Progress, c.Cursor, c.Won);
        EXPECT_EQ(NewStageEnds(event), c.Ends);
    }
}

TEST_F(HolidayGameScreenWidgetStages, TheFirstEventWithAStageToShowIsChosen) {
    Set(event, LevelsMode::AnyLevel, 7, -1, false);
    Set(other, LevelsMode::ScorePoints, 3, -1, false);
    // The list may hold null entries, and the any-level event is passed over although it comes
    // before the other one.
    std::vector<IHolidayEventParts*> events{nullptr, &event, &other};
    EXPECT_EQ(Stages::GetEventForAnimation(events), &other);
    Set(event, LevelsMode::ScorePoints, 7, -1, false);
    EXPECT_EQ(Stages::GetEventForAnimation(events), &event);
    Set(event, LevelsMode::ScorePoints, 7, 7, false);
    // Progress 3 with the cursor at 2 leaves nothing to show: stage 0..2 was shown and stage 3..6
    // is not finished.
    Set(other, LevelsMode::ScorePoints, 3, 2, false);
    EXPECT_EQ(Stages::GetEventForAnimation(events), nullptr);
}

// Both stages are written as shown before they play, the last one marks the
// widget completed with no next target, and the flags reach the saved file.
TEST_F(HolidayGameScreenWidgetStages, EachShownStageIsRecordedAndSavedBeforeItPlays) {
    Set(event, LevelsMode::ScorePoints, 7, -1, false);
    event.Data().SetNeedWidgetAnimation(true);
    event.Data().Save();
    // Both stages are fetched up front, because recording the first moves the cursor and shortens
    // later lists.
    const auto stages = Stages::GetNewStages(event);
    ASSERT_EQ(stages.size(), 2u);

    // The values are the event id, the points of this stage, those of the next, the stage's index
    // and the number of stages.
    EXPECT_EQ(Stages::GetDataForAnimation(event, stages[0]), (Stages::StageData{17, 3, 4, 0, 2}));
    EXPECT_EQ(event.Data().LastAwardedOnWidgetEventProgress(), 2);
    EXPECT_TRUE(event.Data().IsWidgetShown());
    EXPECT_TRUE(event.Data().NeedWidgetAnimation());
    EXPECT_FALSE(event.Data().IsWidgetCompleted());
    EXPECT_EQ(NewStageEnds(event), std::vector<std::int32_t>{6});

    EXPECT_EQ(Stages::GetDataForAnimation(event, stages[1]), (Stages::StageData{17, 4, 0, 1, 2}));
    EXPECT_EQ(event.Data().LastAwardedOnWidgetEventProgress(), 6);
    EXPECT_FALSE(event.Data().NeedWidgetAnimation());
    EXPECT_TRUE(event.Data().IsWidgetCompleted());
    EXPECT_TRUE(NewStageEnds(event).empty());

    // A second reader over the same storage must see the animation flag off, although the Save
    // above stored it on, so GetDataForAnimation has to save by itself.
    HolidaySavedData reread{storage, sessions};
    EXPECT_EQ(reread.Event(17).LastAwardedOnWidgetEventProgress(), 6);
    EXPECT_TRUE(reread.Event(17).IsWidgetShown());
    EXPECT_TRUE(reread.Event(17).IsWidgetCompleted());
    EXPECT_FALSE(reread.Event(17).NeedWidgetAnimation());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
