#pragma once

#include <cstdint>
#include <optional>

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
    // A match made on the board: `matchType` and `matchKind` are the numbers
    // of the board's MatchType and MatchKind, `digitB` the digit of the
    // second cell (none when it is absent), at (rowB, columnB).
    virtual void OnMatch(std::int32_t matchType, std::int32_t matchKind, std::optional<std::int32_t> digitB,
                         int rowB, int columnB) = 0;
    // The add and hint buttons started their attention animations.
    virtual void OnAddButtonAnimation() = 0;
    virtual void OnHintAnimation() = 0;
};

} // namespace Corvane::Platform
