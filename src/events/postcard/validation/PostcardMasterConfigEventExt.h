#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <string_view>

// The check of a configured postcard event before an instance is made:
// awards present and one package of each of the four types. Every failure is
// one handled-exception report (source "config", reason invalid_value).
namespace Corvane::Tallyrun::Events::Postcard::MasterConfigEventExt {

// Null: false, unreported. All four package types are tested, so two
// missing types give two reports.
bool ValidatePostcard(const Core::Records::MasterConfigEvent* config);
// The same over the config's parts; `awards` or `packages` null is an entry
// that lacks the list (the wire reads a missing list as an empty one).
bool ValidatePostcard(std::uint32_t eventId,
                      const Core::Records::Array<Core::Records::MasterConfigEventAward>* awards,
                      const Core::Records::Array<Core::Records::MasterConfigEventPackage>* packages);
bool IsPackageValid(std::uint32_t eventId,
                    const Core::Records::Array<Core::Records::MasterConfigEventPackage>& packages,
                    Core::Records::EventPackageType packageType);
void HandleException(std::string_view subject, std::string_view message);

} // namespace Corvane::Tallyrun::Events::Postcard::MasterConfigEventExt
