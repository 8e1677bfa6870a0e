#pragma once

#include "events/book_story/records/SegmentBalance.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What the book's progress card on the win screen shows and how it moves,
// apart from any view: the current chapter as a bar of one segment per
// picture piece with a gift at every segment's end, the state it shows
// first, and the steps of its animation after a won level. The card's view
// plays these steps. Chapter and level positions count from 0.
namespace Corvane::Tallyrun::Events::BookStory::BookProgressCard {

// One chapter's bar.
struct ChapterBar {
    std::uint32_t MaxValue = 0;            // levels in the chapter
    std::vector<std::uint32_t> Segments;   // levels of each piece, in order
    std::vector<std::uint32_t> Separators; // the level count at each segment's end (its gift)
    std::vector<float> Shares;             // each segment's part of the whole bar

    // A single segment is drawn with the one-bar template.
    bool OneBar() const { return Segments.size() == 1; }
};

// Walking the levels in order, every piece-opening level closes a segment
// with the count so far; levels after the last such level belong to none.
std::vector<std::uint32_t> GetStagesLevelsCount(const std::vector<std::shared_ptr<LevelBalance>>& levels);

// The bar of the chapter at `chapterIndex`; none when the prepared segment
// has no such chapter.
std::optional<ChapterBar> Chapter(const SegmentBalance& segment, std::int32_t chapterIndex);

// Which resting gifts show with `current` levels won in the chapter: those
// not reached yet.
std::vector<bool> RestingGifts(const ChapterBar& bar, std::uint32_t current);

// Each bar's fill (0..1) for `progress`, the chapter's part won (0..1).
std::vector<float> BarFills(const std::vector<float>& shares, float progress);

// The progress line: `mask` ("{0}/{1}") with the levels won and the
// chapter's levels; a mask that does not format gives "current/max".
std::string ProgressText(std::string_view mask, std::uint32_t current, std::uint32_t max);

// One step of the bar's animation.
struct Step {
    enum class Kind { Fill, Pause, Gift };
    Kind What = Kind::Fill;
    float Seconds = 0;
    float From = 0; // Fill: levels won, fractional while it runs
    float To = 0;
    std::size_t Separator = 0; // Gift: the separator whose gift flies (and then pulses the button)
    bool operator==(const Step&) const = default;
};

// The bar's steps from `previous` to `current` levels won (both clamped to
// the chapter): up to every separator passed a fill, a pause and its gift,
// then a fill to `current`. None when they are equal.
std::vector<Step> GetAnimation(const ChapterBar& bar, std::int32_t previous, std::int32_t current);

// The card's record flags as the card reads them.
struct ProgressFlags {
    std::int32_t CurrentLevelIndex = 0;
    bool IsCompleted = false;
    bool NeedWidgetAnimation = false;
    bool NeedWidgetBadge = false;
    bool NeedWidgetBadgeAnimation = false;
};

// What the card shows first.
struct ShowState {
    bool HasAnimation = false;  // the won level is still to be animated
    bool BadgeVisible = false;  // at once; otherwise the animation fades it in
    bool CompletedView = false; // the book's end, nothing left to animate
    // The in-progress view's chapter and level; none for a level index
    // without a chapter position, whose content is hidden.
    std::optional<std::pair<std::int32_t, std::int32_t>> Position;
};
// While an animation is pending the card first shows the state before the
// last win.
ShowState Show(const SegmentBalance& segment, const ProgressFlags& flags);

// How the content changes at the end of the animation.
enum class CrossFade { None, NextChapter, Completed };

struct Launch {
    std::pair<std::int32_t, std::int32_t> Previous; // chapter and level before the win
    std::pair<std::int32_t, std::int32_t> Current;  // after it
    std::vector<Step> Steps;                        // on the previous chapter's bar
    CrossFade Fade = CrossFade::None;
};
// The animation of the last won level; none when the level before it has
// no chapter position.
std::optional<Launch> LaunchAnimation(const SegmentBalance& segment, const ProgressFlags& flags);

} // namespace Corvane::Tallyrun::Events::BookStory::BookProgressCard
