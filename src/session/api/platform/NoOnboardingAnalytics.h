/*
 * Gives the onboarding analytics interface a body that does nothing, so a caller can report
 * clicks, matches and animations through a real object. It holds no state, so its calls may come
 * in any order.
 */
#pragma once

#include "session/api/platform/IOnboardingAnalyticsWrapper.h"

namespace Corvane::Platform {

// No onboarding analytics: every event is dropped.
class NoOnboardingAnalytics final : public IOnboardingAnalyticsWrapper {
public:
    void OnFirstCellClicked(std::uint32_t, int, int) override {}
    void OnSameCellClicked(std::uint32_t, int, int) override {}
    void OnNonMatchedClick(std::uint32_t, int, int) override {}
    void OnNonMatchedDrag(std::uint32_t, int, int) override {}
    void OnFailedMatch(std::uint32_t, int, int) override {}
    void OnMatch(std::int32_t, std::int32_t, std::optional<std::int32_t>, int, int) override {}
    void OnAddButtonAnimation() override {}
    void OnHintAnimation() override {}
};

} // namespace Corvane::Platform
