#pragma once

#include "events/framework/records/MasterConfig.h"

#include <string_view>

// The check of a configured water sort event before an instance is made:
// awards present, none of id 0, and one package of each of the four types.
// Every failure is one handled-exception report (source "config").
namespace Corvane::Tallyrun::Events::WaterSort::MasterConfigEventExt {

// Null: false, unreported. All four package types are tested, so two
// missing types give two reports.
bool ValidateWaterSort(const Core::Records::MasterConfigEvent* config);
bool IsPackageValid(const Core::Records::MasterConfigEvent& config,
                    Core::Records::EventPackageType packageType);
void HandleException(std::string_view subject, std::string_view message);

} // namespace Corvane::Tallyrun::Events::WaterSort::MasterConfigEventExt
