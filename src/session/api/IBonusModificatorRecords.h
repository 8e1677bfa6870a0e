#pragma once

#include "session/api/BonusRecords.h"

#include <vector>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// What the choose-bonus window writes of the saved bonus state: the held
// list, the open offer and its card states. Every change is saved at once.
class IBonusModificatorRecords {
public:
    virtual ~IBonusModificatorRecords() = default;

    virtual void SetIsStageGranted(bool value) = 0;
    // Empty when absent.
    virtual const Serialization::Bytes& CurrentBonusesState() const = 0;
    virtual void SetCurrentBonusesState(Serialization::Bytes value) = 0;
    virtual void SetCurrentBonuses(std::vector<BonusModificatorData> value) = 0;
    virtual void AddBonusModificator(const std::vector<BonusModificatorData>& bonuses) = 0;
};

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
