#pragma once

#include "awards/manager/AwardsManager.h"

namespace Corvane::Tallyrun::Events::Core {

// The framework's door to event awards.
// Until its own work lands it keeps what Initialize hands it.
class SubControllerAwards {
public:
    void Initialize(Awards::AwardsManager& awardsManager) {
        _awardsManager = &awardsManager;
    }

    Awards::AwardsManager* AwardsManager() const { return _awardsManager; }

private:
    Awards::AwardsManager* _awardsManager = nullptr;
};

} // namespace Corvane::Tallyrun::Events::Core
