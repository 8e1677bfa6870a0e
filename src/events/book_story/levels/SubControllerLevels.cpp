/*
 * Routes a book's level plays to two receivers, the core analytics and the event's levels
 * strategy, after finding the book by event id through _find. A start or a completion goes to
 * analytics first, so the report carries the stage and chapter as they stood before the strategy
 * reacts. A loss goes to analytics alone, a progress change to the strategy alone. Level pack
 * bytes are looked up separately, through the book's current packages.
 */
#include "events/book_story/levels/SubControllerLevels.h"

#include "events/book_story/event/BookStoryEvent.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/analytics/LevelPlayInfoOf.h"

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

namespace CoreAnalytics = Core::Analytics::EventsCoreAnalytics;

// Extra parameters shared by the start, finish and loss reports. The cast fixes the value as an
// unsigned 32-bit number, so the chapter has the same type in each of them.
Core::Analytics::AnalyticsParameters Chapter(ProgressController& progress) {
    Core::Analytics::AnalyticsParameters additions;
    additions.Add("chapter", static_cast<std::uint32_t>(progress.CurrentChapter()));
    return additions;
}

} // namespace

std::optional<Core::LevelPackBytes> SubControllerLevels::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                               std::uint32_t fileHash) {
    BookStoryEvent* event = _find(eventId);
    if (!event) {
        return std::nullopt;
    }
    // The first package of the Levels type decides, because both branches below return. With a
    // Levels package of id 0 followed by one of id 7, the answer is empty and 7 is not tried.
    for (const auto& package : event->PackagesData().PackagesCurrent()) {
        if (package.PackageType == static_cast<std::uint32_t>(Core::Records::EventPackageType::Levels)) {
            // Id 0 counts as having no package, and the reader callback may be unset, so both are
            // tested before the call.
            if (package.PackageId == 0 || !_resourceBytes) {
                return std::nullopt;
            }
            return _resourceBytes(package.PackageType, package.PackageId, fileHash);
        }
    }
    return std::nullopt;
}

void SubControllerLevels::EventLevelStarted(const EventPlayRequest& request) {
    BookStoryEvent* event = _find(request.EventId);
    if (!event) {
        return;
    }
    ProgressController& progress = event->Progress();
    // Must stay ahead of the strategy call: the stage and chapter are read from the progress here,
    // and the strategy may act on it. A book without a strategy is still reported.
    CoreAnalytics::LevelStart(Core::Analytics::LevelPlayInfoOf(request), event->AnalyticsMeta(),
                              event->ContentSegment(), progress.CurrentStage(), Chapter(progress));
    if (auto* strategy = progress.LevelsStrategy()) {
        strategy->EventLevelStarted(request);
    }
}

void SubControllerLevels::EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                              const Core::BoostersUsed& boosters) {
    BookStoryEvent* event = _find(request.EventId);
    if (!event) {
        return;
    }
    ProgressController& progress = event->Progress();
    CoreAnalytics::LevelFinish(Core::Analytics::LevelPlayInfoOf(request), event->AnalyticsMeta(),
                               event->ContentSegment(), progress.CurrentStage(),
                               Core::EventKitLevelBoosters(boosters), timeSec, Chapter(progress));
    if (auto* strategy = progress.LevelsStrategy()) {
        // The strategy learns only that the game was completed; request, time and boosters stop at
        // the report above. What it needs to know about the level must come from the earlier
        // start.
        strategy->EventLevelCompleted();
    }
}

void SubControllerLevels::Lose(const EventPlayRequest& request, std::uint32_t timeSec,
                               const Core::BoostersUsed& boosters) {
    // The strategy is not told of the loss, so whatever it noted at the start of this level stays
    // as it was.
    if (BookStoryEvent* event = _find(request.EventId)) {
        ProgressController& progress = event->Progress();
        CoreAnalytics::LevelLose(Core::Analytics::LevelPlayInfoOf(request), event->AnalyticsMeta(),
                                 event->ContentSegment(), progress.CurrentStage(),
                                 Core::EventKitLevelBoosters(boosters), timeSec, Chapter(progress));
    }
}

void SubControllerLevels::EventLevelProgressChanged(const EventPlayRequest& request, float progress) {
    BookStoryEvent* event = _find(request.EventId);
    if (!event) {
        return;
    }
    if (auto* strategy = event->Progress().LevelsStrategy()) {
        strategy->EventLevelProgressChanged(progress);
    }
}

void SubControllerLevels::ClearEventsLevelsProgress(bool onlyLevelsInProgress) {
    // Not tied to one request: each book that has a strategy gets the same flag, and the strategy
    // decides what it clears.
    for (BookStoryEvent* event : _all()) {
        if (auto* strategy = event->Progress().LevelsStrategy()) {
            strategy->ClearEventsLevelsProgress(onlyLevelsInProgress);
        }
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
