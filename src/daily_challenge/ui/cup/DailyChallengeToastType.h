#pragma once

namespace Corvane::Tallyrun::DailyChallenge {

// Which toast a cup picture asks its window for: the picture is late, or
// the device is offline.
enum class DailyChallengeToastType { Error = 0, Offline = 1 };

} // namespace Corvane::Tallyrun::DailyChallenge
