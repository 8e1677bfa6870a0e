#pragma once

#include "base/Result.h"
#include "records/serialization/SeedsAutoBalanceConfig.h"
#include "records/serialization/SeedsSequenceConfig.h"

#include <string>

// The readable forms of the smart-seed configurations, from which the
// shipped packages are built: {"Sequences": [["seed", ...], ...]} and
// {"TierCalculationWindowSize": n, "MediumThreshold": n, "HardThreshold": n,
// "LightDbId": "...", "MediumDbId": "...", "HardDbId": "..."}.
namespace Corvane::Tallyrun::Gameplay::SmartSeeds::ConfigJson {

enum class Failure {
    // Not JSON, no sequence at all, or a field of the wrong type or range;
    // the message names it.
    Invalid,
};

Base::Result<Data::SeedsSequenceConfig, Failure> SequenceFromJson(const std::string& text);
Base::Result<Data::SeedsAutoBalanceConfig, Failure> AutoBalanceFromJson(const std::string& text);

} // namespace Corvane::Tallyrun::Gameplay::SmartSeeds::ConfigJson
