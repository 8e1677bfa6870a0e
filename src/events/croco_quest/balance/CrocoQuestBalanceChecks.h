#pragma once

#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"
#include "events/framework/records/MasterConfig.h"

#include <memory>
#include <string>

// The checks a downloaded balance, its sequence and a master-config event
// must pass before a croco quest event runs.
namespace Corvane::Tallyrun::Events::CrocoQuest {

// A check's verdict; Error holds the failed tokens, comma-separated, in
// check order, and is empty when Valid.
struct CrocoQuestCheck {
    bool Valid = true;
    std::string Error;
};

namespace CrocoQuestEventBalanceMetaExt {
CrocoQuestCheck IsValid(const CrocoQuestEventBalanceMeta* meta);
} // namespace CrocoQuestEventBalanceMetaExt

namespace CrocoQuestEventRewardExt {
// No rewards at all is valid.
CrocoQuestCheck IsValid(const Serialization::Array<std::shared_ptr<CrocoQuestEventBalanceReward>>& rewards);
} // namespace CrocoQuestEventRewardExt

namespace CrocoQuestEventBalanceDataExt {
// The rewards are checked only when the meta passed.
CrocoQuestCheck IsValid(const CrocoQuestEventBalanceData* balance);
} // namespace CrocoQuestEventBalanceDataExt

namespace CrocoQuestEventSequenceDataExt {
// The first failure only.
CrocoQuestCheck IsValid(const CrocoQuestEventSequenceData* sequence);
} // namespace CrocoQuestEventSequenceDataExt

namespace MasterConfigEventExt {
// Awards and the four package types; the first failure of the arrays, or
// each missing package type, is reported as a handled exception (source
// "config"). A null config is false without a report.
bool ValidateCrocoQuest(const Core::Records::MasterConfigEvent* config);
} // namespace MasterConfigEventExt

} // namespace Corvane::Tallyrun::Events::CrocoQuest
