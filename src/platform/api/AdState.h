#pragma once

namespace Corvane::Platform {

// The states the adverts manager reports for an interstitial or rewarded
// advert.
enum class AdState { noads = 0, showing = 1, shown = 2, cached = 3, clicked = 4, completed = 5, closed = 6, idle = 7 };

} // namespace Corvane::Platform
