/*
 * Carries play results from the game to the progress strategies of the holiday events. Results of
 * an event's own levels name one event by id, so they are looked up and reach that event alone.
 * Results of ordinary games name no event: they are first filtered by game mode and then handed to
 * every event the processor holds. Apart from the lists of game modes, no state is kept here;
 * events are fetched from the processor on each call, and counting is left to each event's
 * strategy.
 */
#include "events/holiday/levels/SubControllerLevels.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/analytics/LevelPlayInfoOf.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/holiday/module/SubControllerProcessor.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Preparation {

// Both callbacks ask the processor anew each time they run, so no event pointer is stored between
// calls. The second builds a fresh list of plain pointers; ownership stays with the processor, so
// the list should not be kept after use.
SubControllerLevels::SubControllerLevels(SubControllerProcessor& processor, ResourceBytes resourceBytes)
    : EventKitLevels([&processor](std::uint32_t eventId) { return processor.GetEvent(eventId); },
                     [&processor] {
                         std::vector<PreparationEvent*> events;
                         for (const auto& event : processor.Events()) {
                             events.push_back(event.get());
                         }
                         return events;
                     },
                     std::move(resourceBytes)) {}

std::optional<Core::LevelPackBytes> SubControllerLevels::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                               std::uint32_t fileHash) {
    auto* event = _find(eventId);
    if (!event) {
        return std::nullopt;
    }
    // The pack is taken from the event's current packages, so the same file hash can be looked up
    // in another package once that record changes.
    const auto* levels = Core::Records::MasterConfigEventPackageExt::GetPackage(
        event->PackagesData().PackagesCurrent(), Core::Records::EventPackageType::Levels);
    // A package id of 0 counts as no package. The null test must come first, since the id is read
    // through that pointer.
    if (!levels || levels->PackageId == 0 || !_resourceBytes) {
        return std::nullopt;
    }
    return _resourceBytes(static_cast<std::uint32_t>(Core::Records::EventPackageType::Levels),
                          levels->PackageId, fileHash);
}

void SubControllerLevels::EventLevelStarted(const EventPlayRequest& request) {
    if (auto* event = _find(request.EventId)) {
        event->Progression().EventLevelStarted(request);
    }
}

void SubControllerLevels::EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                              const Core::BoostersUsed& boosters) {
    if (auto* event = _find(request.EventId)) {
        event->Progression().EventLevelCompleted(request, timeSec, boosters);
    }
}

void SubControllerLevels::EventLevelProgressChanged(const EventPlayRequest& request, float progress) {
    if (auto* event = _find(request.EventId)) {
        // The request only serves to find the event; the strategy gets the bare progress value.
        event->Progression().EventLevelProgressChanged(progress);
    }
}

void SubControllerLevels::Lose(const EventPlayRequest& request, std::uint32_t timeSec,
                               const Core::BoostersUsed& boosters) {
    auto* event = _find(request.EventId);
    if (!event) {
        return;
    }
    // Segment and stage are read from the event at the moment of the loss, not from the request.
    Core::Analytics::EventsCoreAnalytics::LevelLose(
        Core::Analytics::LevelPlayInfoOf(request), event->AnalyticsMeta(), event->ContentSegment(),
        event->Stage(), Core::EventKitLevelBoosters(boosters), timeSec);
}

void SubControllerLevels::ClearEventsLevelsProgress(bool) {
    for (PreparationEvent* event : _all()) {
        event->Progression().ClearEventsLevelsProgress();
    }
}

bool PreparationEventFeatureAnyLevels::IsSuitableGameMode(std::int32_t mode) const {
    // An empty list matches no mode, so nothing is forwarded. With modes 2 and 5 listed, 5 passes
    // and 3 is dropped.
    return std::ranges::find(_gameModes, mode) != _gameModes.end();
}

namespace {

// The game sends no negative difficulty; one would name none.
std::uint32_t DifficultyOf(std::int32_t difficulty) {
    // 3 stays 3, while 0 and -1 both give 0. Without the test, -1 would turn into 4294967295 in
    // the cast.
    return difficulty > 0 ? static_cast<std::uint32_t>(difficulty) : 0;
}

} // namespace

void PreparationEventFeatureAnyLevels::AnyLevelStarted(const std::string& id, std::int32_t mode,
                                                       std::int32_t difficulty) {
    if (!IsSuitableGameMode(mode)) {
        return;
    }
    // Neither the event's state nor its levels mode is tested here; what the call does is up to
    // each strategy.
    for (const auto& event : _processor.Events()) {
        event->Progression().AnyLevelStarted(id, DifficultyOf(difficulty));
    }
}

void PreparationEventFeatureAnyLevels::AnyLevelCompleted(const std::string& id, std::int32_t mode,
                                                         std::int32_t difficulty,
                                                         const std::any& additionalData) {
    if (!IsSuitableGameMode(mode)) {
        return;
    }
    for (const auto& event : _processor.Events()) {
        event->Progression().AnyLevelCompleted(id, DifficultyOf(difficulty), additionalData);
    }
}

void PreparationEventFeatureAnyLevels::AnyLevelLose(const std::string& id, std::int32_t mode,
                                                    std::int32_t difficulty, const std::any& additionalData) {
    if (!IsSuitableGameMode(mode)) {
        return;
    }
    for (const auto& event : _processor.Events()) {
        event->Progression().AnyLevelLose(id, DifficultyOf(difficulty), additionalData);
    }
}

bool PreparationEventFeatureScorePoints::IsSuitableGameMode(std::int32_t mode) const {
    return std::ranges::find(_gameModes, mode) != _gameModes.end();
}

void PreparationEventFeatureScorePoints::LevelScorePointsAchieved(const std::string&, std::int32_t mode,
                                                                  std::int32_t, std::uint32_t points,
                                                                  const std::any&) {
    if (!IsSuitableGameMode(mode)) {
        return;
    }
    for (const auto& event : _processor.Events()) {
        // Each event gets the full amount, not a share: 50 points with three events means 50 for
        // each.
        event->Progression().LevelScorePointsAchieved(static_cast<std::int32_t>(points));
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
