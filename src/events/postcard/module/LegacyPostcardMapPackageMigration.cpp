/*
 * Converts the older live-ops records into this module's saved data, in the order DoMigration
 * sets: progress file, then common and finished records, then the completed mark. The helpers
 * decode ids and packed dates, and MigrateLevels turns the old level list into new records plus
 * the two counters saved with them. The phases share no state except the saved data and the common
 * data they write to. Bad input is signalled by exceptions, which DoMigration catches and reports.
 */
#include "events/postcard/module/LegacyPostcardMapPackageMigration.h"

#include "base/Result.h"
#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "storage/legacy/LiveOpsTimeManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

namespace Corvane::Tallyrun::Events::Postcard::LegacyPostcardMapPackageMigration {

namespace {

// A single error kind is enough for Capture, because the phase text in DoMigration already tells
// where a run stopped.
enum class MigrationStop { Threw };

using LiveOps::LiveOpsEventProgress;
using LiveOps::LiveOpsEventState;

// Accepts a text only if it is a decimal number from end to end: "107" gives 107, while "107a",
// "-1", " 107" and a number too large for 32 bits give nothing, as do null and empty texts. The
// end check is what rejects "107a", where from_chars by itself succeeds on the leading digits.
std::optional<std::uint32_t> ParseId(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (error != std::errc() || end != text->data() + text->size()) {
        return std::nullopt;
    }
    return value;
}

Corvane::Core::DateTime DecodeOr(std::int64_t packed, Corvane::Core::DateTime fallback) {
    return LiveOps::LiveOpsTimeManager::TryFromLiveopsLong(packed).value_or(fallback);
}

std::uint32_t Unix(const Corvane::Core::DateTime& date) {
    return Core::Records::DateTimeExt::ToUnixTimestamp(date);
}

// Gives the meta an empty packages record instead of a null one;
// PostcardController::TerminateEvent skips package removal for a meta whose PackagesData is null.
PostcardEventMetaData EmptyMeta() {
    PostcardEventMetaData meta;
    meta.PackagesData = std::make_shared<PostcardEventPackagesData>();
    return meta;
}

// The legacy current event's level map as its progress file.
void DoEventMigration(const LiveOps::PostcardMigrationData& data, PostcardSavedData& saved) {
    if (!data.EventProgress) {
        return;
    }
    const auto eventId = ParseId(data.EventProgress->EventId);
    // No usable id ends this phase quietly, yet MigrateCurrent throws on the same id if the legacy
    // event had its segment chosen.
    if (!eventId) {
        return;
    }
    if (!data.PostcardProgress || !data.PostcardProgress->Levels) {
        throw std::invalid_argument("legacy event " + std::to_string(*eventId) + " has no level progress");
    }
    const LiveOpsEventProgress& progress = *data.EventProgress;
    const auto stage = static_cast<std::uint32_t>(progress.EventStage);
    // Runs before the file check for two reasons: an invalid level state throws before a progress
    // file is created, and the report below needs the counts even when a file is already there.
    MigratedLevels levels = MigrateLevels(*data.PostcardProgress->Levels, stage);
    // A file there is this module's own: a migration that stopped after
    // this step must not replace what was played since.
    if (!saved.HasEventFile(*eventId)) {
        PostcardEventDataProvider& provider = saved.EventProvider(*eventId);
        PostcardEventProgressData& record = *provider.Record().ProgressData;
        record.IsCompleted = progress.State == LiveOpsEventState::Won;
        record.CurrentStageIndex = stage;
        record.CompletedLevelGlobalCounter = levels.Completed;
        record.CurrentStageCompletedCounter = levels.CompletedInCurrentStage;
        record.LevelsProgress = std::move(levels.Levels);
        record.HasUnwatchedStep = false;
        provider.Save();
    }
    PostcardAnalytics::OnEventMigration(*eventId, PostcardGeneralState::Active,
                                        levels.CompletedInCurrentStage, stage, progress.Segment);
}

PostcardFinishReason ReasonOf(LiveOpsEventState state) {
    switch (state) {
    case LiveOpsEventState::Lost:
    case LiveOpsEventState::Missed:
        return PostcardFinishReason::Timeout;
    case LiveOpsEventState::Won:
        return PostcardFinishReason::Complete;
    default:
        return PostcardFinishReason::None;
    }
}

void MigrateCurrent(const LiveOpsEventProgress& progress, SubControllerCommonData& common) {
    // Read once so that both fallbacks share one instant. With neither date decodable the event
    // starts now and lasts 7 days, a Duration of 604800 seconds.
    const Corvane::Core::DateTime now = Corvane::Core::CTime::Now();
    const Corvane::Core::DateTime start = DecodeOr(progress.StartTimeLong, now);
    const Corvane::Core::DateTime finish =
        DecodeOr(progress.FinishTimeLong, now + Corvane::Core::TimeSpan::FromDays(7));
    const auto eventId = ParseId(progress.EventId);
    if (!eventId) {
        throw std::invalid_argument("legacy event id '" + progress.EventId.value_or("") +
                                    "' is not a number");
    }
    PostcardEventMetaData meta = EmptyMeta();
    meta.EventId = *eventId;
    meta.Segment = static_cast<std::uint8_t>(progress.Segment);
    meta.SetGeneralState(progress.State == LiveOpsEventState::Won ? PostcardGeneralState::Finished
                                                                  : PostcardGeneralState::Active);
    meta.StartDate = Unix(start);
    meta.Duration = static_cast<std::uint32_t>((finish - start).TotalSeconds());
    meta.SetFlag(PostcardEventFlags::ConditionsPassed);
    meta.SetFlag(PostcardEventFlags::SegmentSelected);
    common.AddEventToCached(meta);
    common.SaveCommon();
}

void MigrateFinished(const LiveOps::PostcardMigrationData& data, SubControllerCommonData& common) {
    if (data.TutorialComplete && !common.HasFlag(PostcardCommonFlags::TutorialShown)) {
        common.SetFlag(PostcardCommonFlags::TutorialShown, false);
    }
    // Only an event whose segment was already chosen gets a cached meta. DoEventMigration does not
    // look at this value, so a progress file can be written without one.
    if (data.EventProgress && data.EventProgress->IsCustomValue(LiveOpsEventProgress::SegmentChosen)) {
        MigrateCurrent(*data.EventProgress, common);
    }
    if (!data.FinishedEvents || data.FinishedEvents->empty()) {
        return;
    }
    auto& finished = common.Finish().FinishedEvents;
    for (const LiveOps::LiveOpsFinishedEvent& legacy : *data.FinishedEvents) {
        const auto id = static_cast<std::uint32_t>(legacy.Id);
        // The list searched is the one being appended to, so an id repeated in the legacy data is
        // taken once, with its first entry winning, and an id filed by an earlier run is neither
        // added nor reported again.
        if (std::ranges::any_of(finished,
                                [&](const PostcardEventMetaData& meta) { return meta.EventId == id; })) {
            continue;
        }
        PostcardEventMetaData meta = EmptyMeta();
        meta.EventId = id;
        meta.MarkedFinishedDate = Unix(DecodeOr(legacy.FinishedTimeLong, Corvane::Core::CTime::Now()));
        meta.SetFinishReason(ReasonOf(legacy.State));
        meta.SetGeneralState(PostcardGeneralState::Finished);
        finished.push_back(std::move(meta));
        PostcardAnalytics::OnFinishedEventMigration(id);
    }
    common.SaveFinished();
}

} // namespace

// Completion is judged by Progress alone, not by State. For currentStage 1 and levels (stage 0,
// 1.0), (stage 1, 1.0) and (stage 1, 0.4), Completed is 2, CompletedInCurrentStage is 1 and Levels
// holds three records in their old order.
MigratedLevels MigrateLevels(const std::vector<LiveOps::LiveOpsLevel>& levels, std::uint32_t currentStage) {
    MigratedLevels migrated;
    for (const LiveOps::LiveOpsLevel& legacy : levels) {
        if (legacy.Progress >= 1.0F) {
            ++migrated.Completed;
            if (legacy.Stage == static_cast<std::int32_t>(currentStage)) {
                ++migrated.CompletedInCurrentStage;
            }
        }
        const auto state = static_cast<std::int32_t>(legacy.State);
        // Must come before the narrowing to eight bits below, which would turn 256 into 0 and let
        // it pass for a valid state.
        if (state < 0 || state > 3) {
            throw std::invalid_argument("legacy level state " + std::to_string(state) +
                                        " is not a level state");
        }
        PostcardLevelProgressData level;
        level.StageIndex = static_cast<std::uint32_t>(legacy.Stage);
        level.LevelId = legacy.LevelId;
        level.Difficulty = static_cast<std::uint32_t>(legacy.Difficulty);
        level.LevelProgress = legacy.Progress;
        level.StateValue = static_cast<std::uint8_t>(state);
        migrated.Levels.push_back(std::move(level));
    }
    return migrated;
}

void DoMigration(const LiveOps::PostcardMigrationData& data, PostcardSavedData& saved,
                 SubControllerCommonData& common, const std::function<void()>& onApplied) {
    // The lambda captures this by reference and moves it on before each phase, so after a throw it
    // still names the phase that was running.
    const char* phase = "event progress";
    // A step that throws stops the migration where it is; what ran stays.
    const auto ran = Base::Capture(MigrationStop::Threw, [&] {
        DoEventMigration(data, saved);
        phase = "finished events";
        MigrateFinished(data, common);
        phase = "apply";
        // Reached only when both phases above returned; PostcardController::OnInitialize reads
        // this mark to decide whether to migrate.
        common.SetMigratedState(true);
        if (onApplied) {
            onApplied();
        }
    });
    if (!ran) {
        PostcardAnalytics::MigrationException(phase, ran.Error().message,
                                              Core::Analytics::ExceptionReason::invalid_value);
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard::LegacyPostcardMapPackageMigration
