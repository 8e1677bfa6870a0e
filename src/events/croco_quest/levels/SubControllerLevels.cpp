/*
 * Serves level files, forwards the results of sequence levels and raises play requests. A result
 * finds its event through SequenceEvent, is reported to analytics and then changes the race
 * through Progress(). Play requests run the other way, from the event's progress to
 * _requestLevelStart. Level files depend on the reader set by Initialize; until then every request
 * for them yields nothing.
 */
#include "events/croco_quest/levels/SubControllerLevels.h"

#include "core/log/Logging.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/analytics/LevelPlayInfoOf.h"
#include "events/framework/records/MasterConfigRules.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

namespace EventsCoreAnalytics = Core::Analytics::EventsCoreAnalytics;

} // namespace

std::optional<Core::LevelPackBytes> SubControllerLevels::GetBytesFromLevelPack(std::uint32_t eventId,
                                                                               std::uint32_t fileHash) {
    const auto event = _find(eventId);
    if (!event || !event->MetaData().PackagesData || !_resourceBytes) {
        return std::nullopt;
    }
    // Only the Current packages are searched, so a downloaded update supplies no levels here.
    const auto* levels = Core::Records::MasterConfigEventPackageExt::GetPackage(
        std::span<const Core::Records::MasterConfigEventPackage>(event->MetaData().PackagesData->Current),
        Core::Records::EventPackageType::Levels);
    if (!levels) {
        return std::nullopt;
    }
    return _resourceBytes(static_cast<std::uint32_t>(Core::Records::EventPackageType::Levels),
                          levels->PackageId, fileHash);
}

// The local shared reference ends on return, so the pointer is good only while someone else owns
// the event: the processor, or, once the event is dropped, the main-thread queue that
// CrocoQuestController::DropEvent hands it to. Use it within the call and do not store it.
CrocoQuestEvent* SubControllerLevels::SequenceEvent(const EventPlayRequest& request) const {
    const auto event = _find(request.EventId);
    return event && event->UsesSequence() ? event.get() : nullptr;
}

void SubControllerLevels::EventLevelStarted(const EventPlayRequest& request) {
    if (CrocoQuestEvent* event = SequenceEvent(request)) {
        EventsCoreAnalytics::LevelStart(Core::Analytics::LevelPlayInfoOf(request), event->AnalyticsMeta(),
                                        event->MetaData().Segment, 0);
        event->Progress().StartLevel();
    }
}

void SubControllerLevels::EventLevelCompleted(const EventPlayRequest& request, std::uint32_t timeSec,
                                              const Core::BoostersUsed& boosters) {
    if (CrocoQuestEvent* event = SequenceEvent(request)) {
        // Reported before FinishLevel, so the analytics data and segment are read while the race
        // is still as the level left it.
        EventsCoreAnalytics::LevelFinish(Core::Analytics::LevelPlayInfoOf(request), event->AnalyticsMeta(),
                                         event->MetaData().Segment, 0, Core::EventKitLevelBoosters(boosters),
                                         timeSec);
        event->Progress().FinishLevel(true);
    }
}

void SubControllerLevels::Lose(const EventPlayRequest& request, std::uint32_t timeSec,
                               const Core::BoostersUsed& boosters) {
    if (CrocoQuestEvent* event = SequenceEvent(request)) {
        EventsCoreAnalytics::LevelLose(Core::Analytics::LevelPlayInfoOf(request), event->AnalyticsMeta(),
                                       event->MetaData().Segment, 0, Core::EventKitLevelBoosters(boosters),
                                       timeSec);
        event->Progress().LoseLevel();
    }
}

void SubControllerLevels::InvokeRequestLevelStart(CrocoQuestEvent& event,
                                                  std::optional<ScreenRect> playButton) {
    const CrocoQuestEventProgressController& progress = event.Progress();
    EventPlayRequest request;
    request.EventType = Constants::Module::EventTypeId;
    request.EventId = event.EventId();
    request.EventAnalyticsId = event.AnalyticsMeta().AnalyticsId;
    request.PlayButton = playButton;
    // Level numbers count from one while the sequence is indexed from zero: with 3 levels
    // finished, LevelNum is 4 and the level comes from sequence[3].
    request.LevelNum = progress.LevelsFinished() + 1;
    request.SetUseAnyLevel(!progress.UseSequence());
    if (progress.UseSequence()) {
        const auto& sequence = progress.Record().GameplayData->Sequence;
        const std::uint32_t next = progress.LevelsFinished();
        // A sequence of 3 levels with 3 finished gives next = 3, which is past the end; a null
        // entry is treated the same way. Both leave without raising a request.
        if (next >= sequence.size() || !sequence[next]) {
            Log::Write(Log::LogType::Warning, "croco quest: event " + std::to_string(event.EventId()) +
                                                  " has no sequence level left to play");
            return;
        }
        request.LevelId = sequence[next]->LevelId;
        request.Difficulty = sequence[next]->Difficulty;
    }
    // For an event without a sequence, LevelId and Difficulty still hold their defaults here, and
    // the any-level mark tells the receiver that no particular level is meant.
    _requestLevelStart.Invoke(request);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
