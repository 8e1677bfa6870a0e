#pragma once

#include "base/Result.h"
#include "daily_challenge/ui/layout/SerializedValue.h"
#include "daily_challenge/ui/month/DailyChallengeMonthLayout.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::DailyChallenge {

// The calendar's layout values, each with its phone, upright-tablet and
// sideways-tablet variant ("settings/daily_challenge_ui.json").
struct DailyChallengeCalendarUiSettings {
    // The play button's width: a size delta against its parent on phones
    // (−40: 20 units short of each side), an absolute width on tablets.
    SerializedValue<float> ButtonWidth{-40, 490, 526};
    SerializedValue<DailyChallengeMonthLayoutSettings> MonthLayout;

    enum class ReadFailure { Unreadable, Malformed };
    // Missing entries keep the defaults above; wrong types are Malformed.
    static Base::Result<DailyChallengeCalendarUiSettings, ReadFailure> Parse(std::string_view json);
    // The shipped file under `assets`; its defaults when it cannot be read
    // (reported on the module's log).
    static DailyChallengeCalendarUiSettings Load(const std::filesystem::path& assets);
};

} // namespace Corvane::Tallyrun::DailyChallenge
