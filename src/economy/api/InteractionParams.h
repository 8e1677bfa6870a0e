#pragma once

#include <concepts>
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <utility>

namespace Corvane::Tallyrun::Economy {

// The interstitial switches and delays of the slow-player segment, in the
// order of the remote record's ("interaction_slow") members.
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
    bool IsValid() const {
        const auto isSwitch = [](std::int32_t value) { return value == 0 || value == 1; };
        return isSwitch(is_clear_on) && isSwitch(is_add_on) && isSwitch(is_row_on) && isSwitch(is_match_on) &&
               delay_clear >= 0 && delay_add >= 0 && delay_row >= 0 && delay_match >= 0;
    }
    // All eight fields 0.
    bool IsClear() const { return *this == InteractionParams{}; }

    // The record as configured: an absent member reads 0; none when `record`
    // is not an object or a member is not a 32-bit integer. Not checked
    // with IsValid. A template only so that this header needs no more than
    // json_fwd: the callers include <nlohmann/json.hpp>.
    template <std::same_as<nlohmann::json> Json>
    static std::optional<InteractionParams> FromRecord(const Json& record) {
        if (!record.is_object()) {
            return std::nullopt;
        }
        InteractionParams params;
        const std::pair<const char*, std::int32_t InteractionParams::*> members[] = {
            {"is_clear_on", &InteractionParams::is_clear_on},
            {"delay_clear", &InteractionParams::delay_clear},
            {"is_add_on", &InteractionParams::is_add_on},
            {"delay_add", &InteractionParams::delay_add},
            {"is_row_on", &InteractionParams::is_row_on},
            {"delay_row", &InteractionParams::delay_row},
            {"is_match_on", &InteractionParams::is_match_on},
            {"delay_match", &InteractionParams::delay_match},
        };
        for (const auto& [name, field] : members) {
            const auto it = record.find(name);
            if (it == record.end()) {
                continue;
            }
            if (!it->is_number_integer()) {
                return std::nullopt;
            }
            const auto value = it->template get<std::int64_t>();
            if (value < INT32_MIN || value > INT32_MAX) {
                return std::nullopt;
            }
            params.*field = static_cast<std::int32_t>(value);
        }
        return params;
    }

    friend bool operator==(const InteractionParams&, const InteractionParams&) = default;
};

} // namespace Corvane::Tallyrun::Economy
