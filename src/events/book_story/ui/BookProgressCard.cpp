/*
 * Turns the prepared balance and the card's flags into plain values a view can draw, keeping no
 * state between calls. Chapter builds the bar that the gift, fill and step functions rely on, with
 * its separators in rising order. Show gives the first state, LaunchAnimation the move that
 * follows; both go through PositionOf, and their handling of CurrentLevelIndex has to agree, or
 * the animation would start from a level other than the one shown.
 */
#include "events/book_story/ui/BookProgressCard.h"

#include "base/Format.h"
#include "events/book_story/balance/BookStoryBalance.h"

#include <algorithm>
#include <exception>

namespace Corvane::Tallyrun::Events::BookStory::BookProgressCard {

namespace {

// Every fill takes this long whatever its distance, so a fill over one level and one over three
// last the same.
constexpr float FillSeconds = 0.3f;
constexpr float PauseSeconds = 0.1f;

std::optional<std::pair<std::int32_t, std::int32_t>> PositionOf(const SegmentBalance& segment,
                                                                std::int32_t index) {
    // Callers pass CurrentLevelIndex - 1, which is -1 at the first level; the cast below would
    // turn that into 4294967295.
    if (index < 0) {
        return std::nullopt;
    }
    const auto position = BookStoryBalance::GetLevelInChapterInfo(segment, static_cast<std::uint32_t>(index));
    if (position.first < 0 || position.second < 0) {
        return std::nullopt;
    }
    return position;
}

} // namespace

std::vector<std::uint32_t> GetStagesLevelsCount(const std::vector<std::shared_ptr<LevelBalance>>& levels) {
    std::vector<std::uint32_t> segments;
    std::uint32_t count = 0;
    for (const auto& level : levels) {
        // A null level still counts towards its segment but cannot close one. With six levels of
        // which the second and fifth open a piece, the result is {2, 3} and the sixth level is
        // dropped.
        ++count;
        if (level && level->OpenPiece) {
            segments.push_back(count);
            count = 0;
        }
    }
    return segments;
}

std::optional<ChapterBar> Chapter(const SegmentBalance& segment, std::int32_t chapterIndex) {
    // Chapter keys are bytes counted from 1, so index 254 is the last that fits; 255 + 1 would
    // wrap to key 0.
    if (chapterIndex < 0 || chapterIndex >= 255) {
        return std::nullopt;
    }
    const auto found = segment.LevelsByChapter.find(static_cast<std::uint8_t>(chapterIndex + 1));
    // Refusing an empty chapter also keeps MaxValue above zero for the division below.
    if (found == segment.LevelsByChapter.end() || found->second.empty()) {
        return std::nullopt;
    }
    ChapterBar bar;
    bar.MaxValue = static_cast<std::uint32_t>(found->second.size());
    bar.Segments = GetStagesLevelsCount(found->second);
    std::uint32_t sum = 0;
    for (const std::uint32_t size : bar.Segments) {
        // Six levels in segments {2, 3} give separators {2, 5} and shares 1/3 and 1/2. Levels
        // after the last piece leave the shares' sum below 1.
        sum += size;
        bar.Separators.push_back(sum);
        bar.Shares.push_back(static_cast<float>(size) / static_cast<float>(bar.MaxValue));
    }
    return bar;
}

std::vector<bool> RestingGifts(const ChapterBar& bar, std::uint32_t current) {
    std::vector<bool> shown;
    shown.reserve(bar.Separators.size());
    for (const std::uint32_t value : bar.Separators) {
        // Strictly less, so a gift is gone once its separator is reached: with separators {2, 5}
        // and two levels won, the result is {false, true}.
        shown.push_back(current < value);
    }
    return shown;
}

std::vector<float> BarFills(const std::vector<float>& shares, float progress) {
    std::vector<float> fills;
    fills.reserve(shares.size());
    for (const float share : shares) {
        float fill = 0;
        // Each bar uses up its share and passes on the rest: shares {0.4, 0.6} at progress 0.7
        // give 1 and 0.5. Once nothing is left the remaining bars get 0, and a zero share is never
        // divided by.
        if (progress > 0 && share > 0) {
            fill = std::clamp(progress / share, 0.0f, 1.0f);
            progress -= share;
        }
        fills.push_back(fill);
    }
    return fills;
}

std::string ProgressText(std::string_view mask, std::uint32_t current, std::uint32_t max) {
    try {
        return Base::Format(mask, current, max);
    } catch (const std::exception&) {
        // A mask from the event's texts that does not format still shows the numbers.
        return std::to_string(current) + "/" + std::to_string(max);
    }
}

std::vector<Step> GetAnimation(const ChapterBar& bar, std::int32_t previous, std::int32_t current) {
    const auto max = static_cast<std::int32_t>(bar.MaxValue);
    float from = static_cast<float>(std::clamp(previous, 0, max));
    const float to = static_cast<float>(std::clamp(current, 0, max));
    std::vector<Step> steps;
    // Exact comparison is fine here, as both values come from whole numbers.
    if (from == to) {
        return steps;
    }
    for (std::size_t i = 0; i < bar.Separators.size(); ++i) {
        const auto value = static_cast<float>(bar.Separators[i]);
        if (value > to) {
            break;
        }
        // Separators at or below the start are skipped, so their gifts do not fly again. From 1 to
        // 6 with separators {2, 5}: fill 1 to 2, pause, gift 0, fill 2 to 5, pause, gift 1, then
        // the closing fill 5 to 6. A `current` below `previous` gives no steps.
        if (from < value) {
            steps.push_back({Step::Kind::Fill, FillSeconds, from, value, 0});
            steps.push_back({Step::Kind::Pause, PauseSeconds, 0, 0, 0});
            steps.push_back({Step::Kind::Gift, 0, 0, 0, i});
            from = value;
        }
    }
    if (from < to) {
        steps.push_back({Step::Kind::Fill, FillSeconds, from, to, 0});
    }
    return steps;
}

ShowState Show(const SegmentBalance& segment, const ProgressFlags& flags) {
    ShowState state;
    state.HasAnimation = flags.NeedWidgetAnimation;
    state.BadgeVisible = flags.NeedWidgetBadge && !flags.NeedWidgetBadgeAnimation;
    state.CompletedView = flags.IsCompleted && !flags.NeedWidgetAnimation;
    // With a win pending at index 5 the card starts from level 4. A completed book's index was not
    // moved on, so it is not stepped back.
    const bool before = flags.NeedWidgetAnimation && !flags.IsCompleted;
    state.Position = PositionOf(segment, before ? flags.CurrentLevelIndex - 1 : flags.CurrentLevelIndex);
    return state;
}

std::optional<Launch> LaunchAnimation(const SegmentBalance& segment, const ProgressFlags& flags) {
    // A completed book keeps its last level current.
    const auto previous =
        PositionOf(segment, flags.IsCompleted ? flags.CurrentLevelIndex : flags.CurrentLevelIndex - 1);
    if (!previous) {
        return std::nullopt;
    }
    Launch launch;
    launch.Previous = *previous;
    // The level after the win may have no position; {-1, -1} then differs from any real chapter,
    // so an unfinished book fades as for a next chapter.
    launch.Current = PositionOf(segment, flags.CurrentLevelIndex).value_or(std::pair{-1, -1});
    if (const auto bar = Chapter(segment, previous->first)) {
        // One win is one level on the old chapter's bar, even when the new level lies in the next
        // chapter: position 5 of a six-level chapter fills from 5 to 6.
        launch.Steps = GetAnimation(*bar, previous->second, previous->second + 1);
    }
    if (flags.IsCompleted) {
        // Completion is tested first, because Previous and Current are then the same level and the
        // chapter comparison would find no change.
        launch.Fade = CrossFade::Completed;
    } else if (launch.Current.first != previous->first) {
        launch.Fade = CrossFade::NextChapter;
    }
    return launch;
}

} // namespace Corvane::Tallyrun::Events::BookStory::BookProgressCard
