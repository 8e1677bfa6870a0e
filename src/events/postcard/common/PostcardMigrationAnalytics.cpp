/*
 * Reports the outcome of the legacy migration from plain values, so it can run before any event
 * object exists. Current and finished events share one function, which leaves out progress for the
 * finished ones, and errors go out as handled exceptions.
 */
#include "events/postcard/common/PostcardMigrationAnalytics.h"

#include "events/postcard/PostcardConstants.h"
#include "platform/api/CorvaneAnalytics.h"

#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::PostcardAnalytics {

namespace {

std::string_view StateName(PostcardGeneralState state) {
    switch (state) {
    case PostcardGeneralState::Idle: return "Idle";
    case PostcardGeneralState::Active: return "Active";
    case PostcardGeneralState::Finished: return "Finished";
    }
    // A number outside the enum is reported as "Idle" rather than as an empty state.
    return "Idle";
}

} // namespace

void OnEventMigration(std::uint32_t eventId, PostcardGeneralState state, std::uint32_t levelNum,
                      std::uint32_t stage, std::int32_t segment) {
    std::vector<std::pair<std::string_view, Platform::AnalyticsValue>> parameters = {
        {"uid", std::uint64_t{eventId}},
        {"lo_type", Constants::ModuleName},
        {"state", StateName(state)},
        {"module_ver", Constants::Version},
    };
    // Level, stage and segment describe an event still under way, so a finished one is sent
    // without them.
    if (state != PostcardGeneralState::Finished) {
        parameters.emplace_back("level_num", std::uint64_t{levelNum});
        parameters.emplace_back("stage", std::uint64_t{stage});
        parameters.emplace_back("segment_id", std::int64_t{segment});
    }
    Platform::CorvaneAnalytics::SendEvent("lo_migrated", parameters, "OnEventMigration");
}

void OnFinishedEventMigration(std::uint32_t eventId) {
    // The zeros only fill the signature; the Finished state keeps them out of the report.
    OnEventMigration(eventId, PostcardGeneralState::Finished, 0, 0, 0);
}

void MigrationException(std::string_view subject, std::string_view message,
                        Core::Analytics::ExceptionReason reason) {
    // Name and version identify the module; `subject` and `message` are passed on unchanged.
    Core::Analytics::EventsCoreAnalytics::GameHandledException(Constants::ModuleName, Constants::Version,
                                                               "migration", reason, subject, message);
}

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardAnalytics
