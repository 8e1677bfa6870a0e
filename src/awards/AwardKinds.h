#pragma once

#include "base/EnumNames.h"

#include <array>
#include <cstdint>

// The module's smaller enumerations; member names are the texts the catalog
// and the reports use.
namespace Corvane::Awards {

// One tab of the awards screen.
enum class AwardsTabType : std::int32_t { None = 0, Challenges = 1, Events = 2 };

// Which image of an award; also the index into a catalog entry's crc.
enum class AwardResourceType : std::int32_t { Thumbnail = 0, Fullscreen = 1 };

// An award's origin as the catalog's type text names it.
enum class AwardBackendType : std::int32_t { liveops = 0, tournaments = 1, dc = 2 };

constexpr auto EnumNames(AwardBackendType) {
    using enum AwardBackendType;
    return std::to_array<Base::EnumName<AwardBackendType>>(
        {{liveops, "liveops"}, {tournaments, "tournaments"}, {dc, "dc"}});
}

// Crown of a trophy: the value of additional parameter 1.
enum class MedalSubType : std::uint16_t { None = 0, Gold = 100, Silver = 200, Bronze = 300, White = 400 };

// Of the legacy trophy record only.
enum class AwardEventState : std::int32_t { None = 0, ComingSoon = 1, Now = 2, Collected = 3 };
enum class AwardEventType : std::int32_t { None = 0, LiveOps = 1, Tournaments = 2, Stickerbooks = 3 };
enum class AwardFrameType : std::int32_t { None = 0, Bronze = 1, Silver = 2, Gold = 3, Wooden = 4 };

} // namespace Corvane::Awards
