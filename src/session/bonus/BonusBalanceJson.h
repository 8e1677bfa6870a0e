#pragma once

#include "base/Result.h"
#include "session/api/BonusRecords.h"

#include <string_view>

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

enum class BalanceSourceFailure { Malformed };

// The readable source of the shipped bonus balance:
//
//   {"Data": [{"Type": "ScoreDouble", "Incompatible": ["ScoreTriple"],
//              "Values": [0, 10, 8], "IsPermanent": false,
//              "IsCanBeRewarded": true, "IsCanBeEnhanced": true}, ...]}
//
// Types are Balance member names; missing flags are false and missing lists
// empty. Anything else is Malformed, with a message naming the entry.
Base::Result<BonusBalanceConfig, BalanceSourceFailure> BonusBalanceConfigFromJson(std::string_view text);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
