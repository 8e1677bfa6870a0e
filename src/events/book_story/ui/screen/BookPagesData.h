#pragma once

#include "events/book_story/records/SegmentBalance.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The book screen's model, without the engine: which page shows what, what
// a return to the screen replays, the main and page buttons' states, the
// level chain's window, the progress bar's stops, the swipe decision and
// the page corner's arc. The screen's view only draws what these answer.
namespace Corvane::Tallyrun::Events::BookStory {

enum class EventsBookStoryPageState : std::int32_t { Locked = 0, InProgress = 1, Finished = 2 };

// One page: chapter Index + 1 of the balance.
struct EventsBookStoryPageData {
    std::int32_t Index = 0;
    EventsBookStoryPageState State = EventsBookStoryPageState::Locked;
    std::string PictureSprite;
    std::vector<std::shared_ptr<LevelBalance>> Levels;
};

struct EventsBookStoryPagesData {
    std::vector<EventsBookStoryPageData> Pages;
    // The page on screen; page turns move it.
    std::int32_t OpenPageIndex = 0;
    std::int32_t CurrentLevelIndexOnPage = 0;
    float CurrentLevelProgress = 0;

    const EventsBookStoryPageData& OpenPage() const {
        return Pages.at(static_cast<std::size_t>(OpenPageIndex));
    }
    std::int32_t PagesCount() const { return static_cast<std::int32_t>(Pages.size()); }
    bool HasReachedUpBorder(std::int32_t pageIndex) const { return pageIndex >= PagesCount() - 1; }
    bool HasReachedLowBorder(std::int32_t pageIndex) const { return pageIndex == 0; }
    bool HasFinishedAllPages() const {
        return !Pages.empty() && Pages.back().State == EventsBookStoryPageState::Finished;
    }
    bool IsCurrentPageFinishedOrLocked() const {
        return OpenPage().State != EventsBookStoryPageState::InProgress;
    }
    // -1 when no page is in progress.
    std::int32_t GetPageInProgressIndex() const;
};

namespace BookScreenModel {

// The pages for the event's current level: Finished before its chapter
// (all of them once the book is completed), InProgress at it, Locked after.
// `pictures` names one picture per chapter; a missing one stays empty.
EventsBookStoryPagesData GetPagesData(const SegmentBalance& segment, const std::vector<std::string>& pictures,
                                      std::int32_t currentLevelIndex, float currentLevelProgress,
                                      bool completed);

// Whether levels were won since the last replay.
bool HasProgressToShow(std::int32_t currentLevelIndex, std::int32_t levelsCount, bool completed,
                       std::int32_t lastAwardedLevelIndex);

// True when the replay from (prevPage, prevLevel) opens more than one piece.
bool NeedFastAnimation(const EventsBookStoryPagesData& pages, std::int32_t prevPage, std::int32_t prevLevel,
                       bool completed);

// One page of a replay: the chain moves from Prev to Current; TurnBefore
// turns the page before it away first.
struct ReplayPage {
    std::int32_t PageIndex = 0;
    std::int32_t Prev = 0;
    std::int32_t Current = 0;
    float Progress = 1;
    bool TurnBefore = false;
    // The page ends finished: its chain hides and its story shows.
    bool Finishes = false;
    // Positions, in the chapter, of the levels whose pieces open.
    std::vector<std::int32_t> Pieces;
};
struct ReplayPlan {
    std::vector<ReplayPage> Pages;
    // The replay stops on a chapter just finished with nothing won after it.
    bool PageJustFinished = false;
};
ReplayPlan PlanReplay(const EventsBookStoryPagesData& pages, std::int32_t prevPage, std::int32_t prevLevel,
                      bool completed);

enum class MainButtonState : std::int32_t { Play = 0, ToTheCurrentPage = 1, NextPage = 2, Finished = 3 };
MainButtonState MainButtonStateFor(const EventsBookStoryPagesData& pages, bool pageJustFinished);
// The caption's text key; empty for Finished (the button is hidden).
const char* MainButtonCaption(MainButtonState state);

struct PageButtons {
    bool Previous = false;
    bool Next = false;
    bool operator==(const PageButtons&) const = default;
};
PageButtons PageButtonsFor(const EventsBookStoryPagesData& pages, std::int32_t pageIndex);

// The chain of level markers under a page: a window of `markers` levels.
enum class MarkerLook : std::int32_t { Locked, InProgress, Finished };
struct ChainMarker {
    std::int32_t Level = 0; // position in the chapter, from 0
    MarkerLook Look = MarkerLook::Locked;
    bool operator==(const ChainMarker&) const = default;
};
struct ChainView {
    bool FirstSegment = false;
    bool LastSegment = false;
    std::vector<ChainMarker> Markers;
};
ChainView ChainFor(std::int32_t currentLevel, std::int32_t levelsCount, std::int32_t markers);

// The in-progress marker's ring: none (hidden) under 0.1, else its shown value.
std::optional<float> RingValue(float levelProgress);
// A nearly full arc keeps a gap: above 0.975 and not 1 shows 0.975.
float RadialShown(float value);

// A stop of the progress bar under the picture: at each piece-opening level.
struct BarStop {
    float Percent = 0; // of the chapter, since the stop before
    std::int32_t Levels = 0;
    bool operator==(const BarStop&) const = default;
};
std::vector<BarStop> BarStops(const std::vector<std::shared_ptr<LevelBalance>>& levels);
// The line's fill so that a line narrower than its root still ends full at 1.
float CorrectedProgress(float progress, float lineWidth, float rootWidth);

// What a finished drag asks for; the movement is in screen pixels.
enum class Swipe : std::int32_t { None, Previous, Next };
Swipe SwipeFor(float dx, float dy, bool rightToLeft, float xMin = 0.5f, float yMax = 0.4f);
// Whether a drag's first movement over the story text scrolls it.
bool IsScrollGesture(float dx, float dy, float yMin = 0.7f, float xMax = 0.7f);

// The turning corner's path over a book of width W and height H, in the
// panel's space (origin in the gutter's middle).
struct Point {
    float X = 0;
    float Y = 0;
};
struct FlipArc {
    float Xl = 0;
    float H = 0;
    float C = 0;
    // None for a panel of no width: it turns nothing.
    static std::optional<FlipArc> ForPanel(float width, float height);
    float Y(float x) const { return C - (H / (Xl * Xl)) * x * x; }
};
// The corner for a follow point: never farther than W/2 from the gutter's
// bottom, nor than the page's diagonal from its top.
Point CornerPosition(Point follow, float width, float height);

} // namespace BookScreenModel
} // namespace Corvane::Tallyrun::Events::BookStory
