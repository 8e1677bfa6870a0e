#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Economy {

// The interstitial switches and delays of the slow-player segment, in the
// order of the remote record's members.
struct InteractionParams {
    std::int32_t is_clear_on = 0;
    std::int32_t delay_clear = 0;
    std::int32_t is_add_on = 0;
    std::int32_t delay_add = 0;
    std::int32_t is_row_on = 0;
    std::int32_t delay_row = 0;
    std::int32_t is_match_on = 0;
    std::int32_t delay_match = 0;

    // Every switch 0 or 1 and every delay 0 or more.
    bool IsValid() const;
    // All eight fields 0.
    bool IsClear() const;

    friend bool operator==(const InteractionParams&, const InteractionParams&) = default;
};

} // namespace Corvane::Tallyrun::Economy
