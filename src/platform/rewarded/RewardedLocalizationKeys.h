/*
 * Holds the rewarded module's text keys as an enum, together with the table that spells each one
 * out.
 */
#pragma once

#include "base/EnumNames.h"

#include <array>

namespace Corvane::Platform {

// The module's own text keys; the key is the member's name.
enum class RewardedLocalizationKeys {
    noads_title = 0,
    noads_tryagain_button = 1,
    noads_cancel_button = 2,
    noads_loadingad_button = 3,
    rewarded_rewards_count_mask = 4,
};

// The strings are typed by hand, so a new or renamed member needs its row changed here too.
constexpr auto EnumNames(RewardedLocalizationKeys) {
    using K = RewardedLocalizationKeys;
    return std::to_array<Base::EnumName<K>>(
        {{K::noads_title, "noads_title"},
         {K::noads_tryagain_button, "noads_tryagain_button"},
         {K::noads_cancel_button, "noads_cancel_button"},
         {K::noads_loadingad_button, "noads_loadingad_button"},
         {K::rewarded_rewards_count_mask, "rewarded_rewards_count_mask"}});
}

} // namespace Corvane::Platform
