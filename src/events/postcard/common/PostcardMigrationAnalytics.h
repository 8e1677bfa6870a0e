#pragma once

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/postcard/records/PostcardCommonData.h"

#include <cstdint>
#include <string_view>

// What the legacy migration reports: a migrated current event ("lo_migrated"
// with its progress), a migrated finished one (the first four keys only),
// and an error that ended the migration (a handled exception from
// "migration").
namespace Corvane::Tallyrun::Events::Postcard::PostcardAnalytics {

void OnEventMigration(std::uint32_t eventId, PostcardGeneralState state, std::uint32_t levelNum,
                      std::uint32_t stage, std::int32_t segment);
void OnFinishedEventMigration(std::uint32_t eventId);
void MigrationException(std::string_view subject, std::string_view message,
                        Core::Analytics::ExceptionReason reason);

} // namespace Corvane::Tallyrun::Events::Postcard::PostcardAnalytics
