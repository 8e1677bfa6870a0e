#pragma once

#include "session/api/BonusRecords.h"

#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// The game window's bar of tags of the held bonuses.
class IBonusModificatorTagContainerView {
public:
    virtual ~IBonusModificatorTagContainerView() = default;

    // Shows up to three tags; `totalCount` is the number of bonuses they stand for.
    virtual void Setup(const std::vector<BonusModificatorData>& shown, std::int32_t totalCount) = 0;
    virtual void HideAllTags() = 0;
    // Hides the tags of `dropped`, leaving `remaining` (the last three kept).
    virtual void HideTags(const std::vector<BonusModificatorData>& remaining,
                          const std::vector<BonusModificatorData>& dropped) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
