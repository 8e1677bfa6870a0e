/*
 * Checks the slow-player record as a whole.
 */
#include "economy/params/InteractionParams.h"

namespace Corvane::Tallyrun::Economy {

namespace {
bool IsSwitch(std::int32_t value) {
    return value == 0 || value == 1;
}
} // namespace

bool InteractionParams::IsValid() const {
    // The all-zero record passes as well, so IsValid alone does not tell a configured record from
    // an absent one.
    return IsSwitch(is_clear_on) && IsSwitch(is_add_on) && IsSwitch(is_row_on) && IsSwitch(is_match_on) &&
           delay_clear >= 0 && delay_add >= 0 && delay_row >= 0 && delay_match >= 0;
}

bool InteractionParams::IsClear() const {
    return *this == InteractionParams{};
}

} // namespace Corvane::Tallyrun::Economy
