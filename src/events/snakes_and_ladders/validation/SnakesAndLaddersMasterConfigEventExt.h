#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <string_view>

// The module's check of one configured event before an instance is made
// for it. Each problem is reported (source "config", reason invalid_value)
// and makes the event invalid.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::MasterConfigEventExt {

// Awards and packages present, then all four package types, each missing
// one reported; a null config is invalid without a report.
bool ValidateSnakesAndLadders(const Core::Records::MasterConfigEvent* config);
// Whether the config lists a package of the type; a missing one is reported.
bool IsPackageValid(const Core::Records::MasterConfigEvent& config,
                    Core::Records::EventPackageType packageType);
void HandleException(std::string_view subject, std::string_view message);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::MasterConfigEventExt
