#pragma once

#include <cstdint>

namespace Corvane::Platform {

// Onboarding analytics of the board's touches; no effect on play. Cells are
// given by id with their (row, column) position.
class IOnboardingAnalyticsWrapper {
public:
    virtual ~IOnboardingAnalyticsWrapper() = default;

    virtual void OnFirstCellClicked(std::uint32_t cellId, int row, int column) = 0;
    virtual void OnSameCellClicked(std::uint32_t cellId, int row, int column) = 0;
    virtual void OnNonMatchedClick(std::uint32_t cellId, int row, int column) = 0;
    virtual void OnNonMatchedDrag(std::uint32_t cellId, int row, int column) = 0;
    virtual void OnFailedMatch(std::uint32_t cellId, int row, int column) = 0;
    virtual void OnAddButtonAnimation() = 0;
};

} // namespace Corvane::Platform
