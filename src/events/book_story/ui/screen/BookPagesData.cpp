/*
 * Builds the book's page data from a segment's balance and the player's level, then derives what
 * the screen shows from it. GetPagesData produces the pages; the replay, button and caption
 * functions answer from those pages or from plain numbers, and none keeps state between calls.
 * PlanReplay and NeedFastAnimation walk the same levels through ReplayEnd, so a change to that
 * range reaches both. The rest handles gestures and the geometry of a page turn. Page and level
 * indices count from 0, chapter numbers in the balance from 1.
 */
#include "events/book_story/ui/screen/BookPagesData.h"

#include "events/book_story/balance/BookStoryBalance.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Events::BookStory {

std::int32_t EventsBookStoryPagesData::GetPageInProgressIndex() const {
    // With every page finished nothing is in progress and the answer is -1, so check before
    // indexing with it.
    const auto found =
        std::ranges::find(Pages, EventsBookStoryPageState::InProgress, &EventsBookStoryPageData::State);
    return found == Pages.end() ? -1 : static_cast<std::int32_t>(found - Pages.begin());
}

namespace BookScreenModel {
namespace {

using State = EventsBookStoryPageState;

std::int32_t LevelCount(const EventsBookStoryPageData& page) {
    return static_cast<std::int32_t>(page.Levels.size());
}

// The level must lie on the page, as there is no range check; a null balance entry counts as
// opening no piece.
bool OpensPiece(const EventsBookStoryPageData& page, std::int32_t level) {
    const auto& balance = page.Levels[static_cast<std::size_t>(level)];
    return balance && balance->OpenPiece;
}

// The levels [first, end) of a page the replay passes, by page.
std::int32_t ReplayEnd(const EventsBookStoryPagesData& pages, std::int32_t page, bool completed) {
    const auto& data = pages.Pages[static_cast<std::size_t>(page)];
    // Pages before the open one are passed whole. The open page ends before the current level,
    // which is still being played, unless the book is completed.
    return page != pages.OpenPageIndex || completed
               ? LevelCount(data)
               : std::min(pages.CurrentLevelIndexOnPage, LevelCount(data));
}

// Normalised, with a vector too short to have a direction counted as zero.
std::pair<float, float> Direction(float dx, float dy) {
    // Thresholds compared with the result therefore judge a gesture's slant, not its length.
    const float length = std::hypot(dx, dy);
    return length < 0.00001f ? std::pair{0.f, 0.f} : std::pair{dx / length, dy / length};
}

Point Towards(Point from, Point to, float distance) {
    const float dx = to.X - from.X;
    const float dy = to.Y - from.Y;
    const float length = std::hypot(dx, dy);
    return length <= 0 ? from : Point{from.X + dx / length * distance, from.Y + dy / length * distance};
}

float Distance(Point a, Point b) {
    return std::hypot(a.X - b.X, a.Y - b.Y);
}

} // namespace

EventsBookStoryPagesData GetPagesData(const SegmentBalance& segment, const std::vector<std::string>& pictures,
                                      std::int32_t currentLevelIndex, float currentLevelProgress,
                                      bool completed) {
    // Clamped before the cast: -1 would otherwise become a huge unsigned index.
    auto [chapter, onPage] = BookStoryBalance::GetLevelInChapterInfo(
        segment, static_cast<std::uint32_t>(std::max(currentLevelIndex, 0)));
    // An index past the balance keeps the book on its first page.
    chapter = std::max(chapter, 0);
    onPage = std::max(onPage, 0);
    EventsBookStoryPagesData data;
    for (const auto& [number, levels] : segment.LevelsByChapter) {
        EventsBookStoryPageData page;
        // Other functions use a page's index as its position in Pages, so chapters have to arrive
        // in order from 1 without gaps.
        page.Index = number - 1;
        if (static_cast<std::size_t>(page.Index) < pictures.size()) {
            page.PictureSprite = pictures[static_cast<std::size_t>(page.Index)];
        }
        page.Levels = levels;
        // The chapter found is 0-based, the number 1-based: with chapter 1, number 1 is finished,
        // 2 in progress and 3 locked. Completion finishes them all.
        page.State = number < chapter + 1 || completed ? State::Finished
                     : number == chapter + 1           ? State::InProgress
                                                       : State::Locked;
        data.Pages.push_back(std::move(page));
    }
    // Kept within the pages there are; a book without pages gets 0, so loops must still check
    // PagesCount.
    data.OpenPageIndex = std::min(chapter, std::max(data.PagesCount() - 1, 0));
    data.CurrentLevelIndexOnPage = onPage;
    data.CurrentLevelProgress = currentLevelProgress;
    return data;
}

bool HasProgressToShow(std::int32_t currentLevelIndex, std::int32_t levelsCount, bool completed,
                       std::int32_t lastAwardedLevelIndex) {
    if (currentLevelIndex == 0) {
        return false;
    }
    // After the last level the index has nowhere to advance, so it is compared with the awarded
    // level itself. Of 7 levels, index 6 completed with 5 awarded has progress to show; with 6
    // awarded it has none.
    if (levelsCount == currentLevelIndex + 1 && completed) {
        return currentLevelIndex != lastAwardedLevelIndex;
    }
    // Normally the current level is one past the last awarded: index 3 with 2 awarded shows
    // nothing new, with 1 awarded it does.
    return currentLevelIndex != lastAwardedLevelIndex + 1;
}

// True from the second piece on. With pieces at level indices 0, 1, 3, 4 and 6, going from 0 to 2
// passes two and is fast; going from 2 to 4 passes one and is not.
bool NeedFastAnimation(const EventsBookStoryPagesData& pages, std::int32_t prevPage, std::int32_t prevLevel,
                       bool completed) {
    int pieces = 0;
    for (std::int32_t page = std::max(prevPage, 0); page <= pages.OpenPageIndex && page < pages.PagesCount();
         ++page) {
        const auto& data = pages.Pages[static_cast<std::size_t>(page)];
        for (std::int32_t level = page == prevPage ? prevLevel : 0; level < ReplayEnd(pages, page, completed);
             ++level) {
            if (OpensPiece(data, level) && ++pieces > 1) {
                return true;
            }
        }
    }
    return false;
}

ReplayPlan PlanReplay(const EventsBookStoryPagesData& pages, std::int32_t prevPage, std::int32_t prevLevel,
                      bool completed) {
    ReplayPlan plan;
    const std::int32_t open = pages.OpenPageIndex;
    for (std::int32_t i = std::max(prevPage, 0); i <= open && i < pages.PagesCount(); ++i) {
        const auto& data = pages.Pages[static_cast<std::size_t>(i)];
        ReplayPage step;
        step.PageIndex = i;
        step.Prev = i == prevPage ? prevLevel : 0;
        step.Current = ReplayEnd(pages, i, completed);
        step.Progress = i == open ? pages.CurrentLevelProgress : 1;
        // The replay starts with its first page already showing, so a turn comes only before later
        // ones.
        step.TurnBefore = i != prevPage && i >= 1;
        step.Finishes = data.State == State::Finished;
        for (std::int32_t level = step.Prev; level < step.Current; ++level) {
            if (OpensPiece(data, level)) {
                step.Pieces.push_back(level);
            }
        }
        plan.Pages.push_back(std::move(step));
        // No level of the open page is passed yet, so the replay rests on the page just finished
        // instead of turning. From level 6 of a seven-level page 0 to level 0 of page 1, the plan
        // holds page 0 alone, levels 6 to 7.
        if (i == open - 1 && pages.CurrentLevelIndexOnPage == 0) {
            plan.PageJustFinished = true;
            break;
        }
    }
    return plan;
}

MainButtonState MainButtonStateFor(const EventsBookStoryPagesData& pages, bool pageJustFinished) {
    if (pages.HasFinishedAllPages()) {
        return MainButtonState::Finished;
    }
    // Asked before the page's own state, so a page just finished offers the next page rather than
    // a return.
    if (pageJustFinished) {
        return MainButtonState::NextPage;
    }
    return pages.IsCurrentPageFinishedOrLocked() ? MainButtonState::ToTheCurrentPage : MainButtonState::Play;
}

const char* MainButtonCaption(MainButtonState state) {
    switch (state) {
    case MainButtonState::Play:
        return "um_book_play";
    case MainButtonState::ToTheCurrentPage:
        return "um_book_story_return";
    case MainButtonState::NextPage:
        return "um_book_story_next";
    case MainButtonState::Finished:
        break;
    }
    // Finished has no caption. Without a default case, compilers can warn when a new state is left
    // out.
    return "";
}

PageButtons PageButtonsFor(const EventsBookStoryPagesData& pages, std::int32_t pageIndex) {
    return {.Previous = pageIndex != 0, .Next = !pages.HasReachedUpBorder(pageIndex)};
}

ChainView ChainFor(std::int32_t currentLevel, std::int32_t levelsCount, std::int32_t markers) {
    ChainView view;
    if (markers <= 0) {
        return view;
    }
    const bool pageFinished = currentLevel == levelsCount;
    const std::int32_t rest = levelsCount % markers;
    const std::int32_t lastWindow = rest != 0 ? levelsCount - rest : levelsCount - markers;
    // On a finished page the current level is one past the end, hence the strict comparison: 3
    // levels on 3 markers leave nothing before the window.
    view.FirstSegment = pageFinished ? currentLevel > markers : currentLevel >= markers;
    view.LastSegment = currentLevel < lastWindow;
    const auto look = [&](bool finished, bool locked) {
        return pageFinished || finished ? MarkerLook::Finished
               : locked                 ? MarkerLook::Locked
                                        : MarkerLook::InProgress;
    };
    // A short last window is filled up with earlier levels. For 7 levels on 3 markers, level 6
    // shows 4, 5 and 6, the first two finished; level 4 is in the ordinary window 3 to 5.
    if (rest != 0 && currentLevel >= levelsCount - rest) {
        for (std::int32_t i = 0; i < markers; ++i) {
            const std::int32_t level = levelsCount - markers + i;
            view.Markers.push_back({level, look(level<currentLevel, level> currentLevel)});
        }
        return view;
    }
    const std::int32_t k = currentLevel % markers;
    for (std::int32_t i = 0; i < markers; ++i) {
        view.Markers.push_back({currentLevel - k + i, look(i<k, i> k)});
    }
    return view;
}

std::optional<float> RingValue(float levelProgress) {
    if (levelProgress < 0.1f) {
        return std::nullopt;
    }
    return RadialShown(levelProgress);
}

// Holds a nearly full ring visibly short of full: 0.99 shows as 0.975, while 1 stays 1.
float RadialShown(float value) {
    constexpr float Limit = 0.975f;
    return value > Limit && std::abs(value - 1) > 0.0001f ? Limit : value;
}

std::vector<BarStop> BarStops(const std::vector<std::shared_ptr<LevelBalance>>& levels) {
    std::vector<BarStop> stops;
    if (levels.empty()) {
        return stops;
    }
    std::int32_t counted = 0;
    std::int32_t total = 0;
    for (const auto& level : levels) {
        ++counted;
        ++total;
        if (level && level->OpenPiece) {
            // The percentage is the share since the previous stop, the total runs from the start.
            // Seven levels with pieces at 1, 2 and 4 give about 14.3, 14.3 and 28.6 with totals 1,
            // 2 and 4; levels after the last piece add no stop.
            stops.push_back({static_cast<float>(counted) / static_cast<float>(levels.size()) * 100.f, total});
            counted = 0;
        }
    }
    return stops;
}

float CorrectedProgress(float progress, float lineWidth, float rootWidth) {
    if (std::abs(rootWidth) < 0.0001f) {
        return progress;
    }
    // Progress 0.5 on a line of 80 in a root of 100 becomes 0.4; 1 stays 1, and low values stop at
    // 0.
    return std::clamp(progress - (1 - progress) * (1 - lineWidth / rootWidth), 0.f, 1.f);
}

Swipe SwipeFor(float dx, float dy, bool rightToLeft, float xMin, float yMax) {
    const auto [x, y] = Direction(dx, dy);
    if (std::abs(y) > yMax) {
        return Swipe::None;
    }
    // A finger moving left shows what lies to the right: the next page, or
    // the previous one in a book read from right to left.
    if (x < -xMin) {
        return rightToLeft ? Swipe::Previous : Swipe::Next;
    }
    if (x > xMin) {
        return rightToLeft ? Swipe::Next : Swipe::Previous;
    }
    return Swipe::None;
}

bool IsScrollGesture(float dx, float dy, float yMin, float xMax) {
    const auto [x, y] = Direction(dx, dy);
    return std::abs(y) > yMin && std::abs(x) < xMax;
}

std::optional<FlipArc> FlipArc::ForPanel(float width, float height) {
    // Written as a negation so that a NaN width is refused too.
    if (!(width > 0)) {
        return std::nullopt;
    }
    const float bottom = std::abs(-height / 2);
    // A panel 400 by 200 gives Xl 200, H 50 and C -50.
    return FlipArc{.Xl = width / 2, .H = bottom / 2, .C = bottom / 2 - bottom};
}

// Keeps the corner where an unstretched page could reach: within a page's width of the gutter's
// bottom and a page's diagonal of its top. For 400 by 200, a follow point at (300, -100) is drawn
// in to (200, -100).
Point CornerPosition(Point follow, float width, float height) {
    const Point gutterBottom{0, -height / 2};
    const Point gutterTop{0, height / 2};
    const float radius1 = width / 2;
    const float radius2 = std::hypot(width / 2, height);
    const Point candidate =
        Distance(follow, gutterBottom) < radius1 ? follow : Towards(gutterBottom, follow, radius1);
    // Applied to the already limited point. The gutter's bottom lies inside this larger circle, so
    // pulling the point in cannot break the first limit.
    return Distance(candidate, gutterTop) > radius2 ? Towards(gutterTop, candidate, radius2) : candidate;
}

} // namespace BookScreenModel
} // namespace Corvane::Tallyrun::Events::BookStory
