#pragma once

#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "session/api/events/EventCoreLevelsData.h"
#include "session/api/events/EventPlayRequest.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Corvane::Tallyrun::Events::Binding::EventLevelRecords {

using Level = ModulesImplementation::Events::Core::Data::EventCoreLevelData;

// The entry of an event's level pack that holds its levels.
inline constexpr const char* LevelsFile = "levels";

// The level of `request` in the bytes of its pack's "levels" entry (a record
// container of payload 25). None for no bytes; bytes that do not read, a
// container without levels, or a level id it lacks are reported as a
// "content_file" game data error (mode the event type id, object the event
// id) and give none: the game then plays without the level's seeds.
std::shared_ptr<Level> Read(const EventPlayRequest& request,
                            const std::optional<std::span<const std::uint8_t>>& bytes,
                            Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);

} // namespace Corvane::Tallyrun::Events::Binding::EventLevelRecords
