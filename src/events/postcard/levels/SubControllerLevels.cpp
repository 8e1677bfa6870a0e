/*
 * Links the level game with the postcard events: it sends out requests to start a level, reads
 * level files from an event's packages and takes in what happened in play. Each result is matched
 * to its event by id through _find, and one for an unknown event is ignored. Starts, finishes and
 * losses go to analytics first and only then to onboarding or progress.
 */
#include "events/postcard/levels/SubControllerLevels.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/analytics/LevelPlayInfoOf.h"
#include "events/postcard/module/PostcardConstants.h"

namespace Corvane::Tallyrun::Events::Postcard {
namespace {

namespace CoreAnalytics = Core::Analytics::EventsCoreAnalytics;

Core::Analytics::AnalyticsParameters Loc(const PostcardLevelsTarget& target,
                                         const EventPlayRequest& request) {
    Core::Analytics::AnalyticsParameters additions;
    additions.Add("loc", target.Progress.GetLevelAnalyticsLoc(request.LevelId));
    return additions;
}

// Analytics counts postcards from 1, so index 0 is sent as stage 1.
std::uint32_t Stage(const PostcardLevelsTarget& target) {
    return target.Progress.CurrentStageIndex() + 1;
}

} // namespace

// The request is taken by value, so the event's fields are filled in on a copy and the caller's
// own request stays as it was.
void SubControllerLevels::InvokeRequestLevelStart(const IPostcardEventParts& ev, EventPlayRequest request) {
    request.EventType = Constants::EventTypeId;
    request.EventId = ev.EventId();
    request.EventAnalyticsId = ev.AnalyticsMeta().AnalyticsId;
    request.Segment = ev.Segment();
    _requestLevelStart.Invoke(request);
}

std::optional<Core::LevelPackBytes> SubControllerLevels::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                               std::uint32_t fileHash) {
    const auto target = _find(eventId);
    // An unknown event, an event without package data and a missing reader all give nullopt, as
    // does a package list without levels.
    if (!target || !target->Event.Meta().PackagesData || !_resourceBytes) {
        return std::nullopt;
    }
    for (const auto& package : target->Event.Meta().PackagesData->Current) {
        if (package.PackageType == static_cast<std::uint32_t>(Core::Records::EventPackageType::Levels)) {
            // The first levels package decides: its answer is returned even when it is empty, and
            // later packages are not tried.
            return _resourceBytes(package.PackageType, package.PackageId, fileHash);
        }
    }
    return std::nullopt;
}

void SubControllerLevels::EventLevelStarted(const EventPlayRequest& request) {
    const auto target = _find(request.EventId);
    if (!target) {
        return;
    }
    CoreAnalytics::LevelStart(Core::Analytics::LevelPlayInfoOf(request), target->Event.AnalyticsMeta(),
                              target->Event.Segment(), Stage(*target), Loc(*target, request));
    target->Onboarding.LevelStarted();
}

void SubControllerLevels::EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                              const Core::BoostersUsed& boosters) {
    const auto target = _find(request.EventId);
    if (!target) {
        return;
    }
    // Must come before LevelCompleted: the stage and location are read from the progress, which
    // completing a level may move on. The level that fills the first postcard is thus still
    // reported as stage 1.
    CoreAnalytics::LevelFinish(Core::Analytics::LevelPlayInfoOf(request), target->Event.AnalyticsMeta(),
                               target->Event.Segment(), Stage(*target), Core::EventKitLevelBoosters(boosters),
                               timeSec, Loc(*target, request));
    target->Onboarding.LevelFinished();
    // LevelCompleted gets a copy, so the caller's const request cannot be changed by it.
    EventPlayRequest completed = request;
    target->Progress.LevelCompleted(completed, timeSec);
}

void SubControllerLevels::Lose(const EventPlayRequest& request, std::uint32_t timeSec,
                               const Core::BoostersUsed& boosters) {
    const auto target = _find(request.EventId);
    if (!target) {
        return;
    }
    // Unlike a start or a finish, a loss is sent without "loc" and leaves the onboarding where it
    // was.
    CoreAnalytics::LevelLose(Core::Analytics::LevelPlayInfoOf(request), target->Event.AnalyticsMeta(),
                             target->Event.Segment(), Stage(*target), Core::EventKitLevelBoosters(boosters),
                             timeSec);
    target->Progress.LevelFailed(request);
}

void SubControllerLevels::EventLevelProgressChanged(const EventPlayRequest& request, float progress) {
    if (const auto target = _find(request.EventId)) {
        target->Progress.LevelProgressChanged(request, progress);
    }
}

void SubControllerLevels::ClearEventsLevelsProgress(bool onlyLevelsInProgress) {
    // Covers all the events _all gives, and the flag is passed on unchanged to each one's
    // progress.
    for (const PostcardLevelsTarget& target : _all()) {
        target.Progress.ClearLevelsProgress(onlyLevelsInProgress);
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
