#pragma once

#include <cstdint>

// The legacy live-ops module's enumerations, stored in its JSON values as
// their integer values.
namespace Corvane::LiveOps {

enum class LiveOpsEventState : std::int32_t { Idle = 0, Started = 20, Lost = 30, Won = 40, Missed = 50 };

// The member names are lower case as the legacy module declared them.
enum class LiveOpsEventType : std::int32_t { map = 0, postcard = 1 };

enum class LiveOpsLevelState : std::int32_t { Locked = 0, Unlocked = 1, Played = 2, Complete = 3 };

enum class LiveOpsRewardType : std::int32_t {
    Hint = 0,
    Postcard = 100,
    Medal = 101,
    Custom = 200,
    Custom1 = 201,
    Custom2 = 202,
    Custom3 = 203,
    Custom4 = 204,
};

} // namespace Corvane::LiveOps
