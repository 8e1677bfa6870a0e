#pragma once

#include "economy/api/StoreConfig.h"

#include <optional>
#include <string>

namespace Corvane::Tallyrun::Economy::StoreConfigValidator {

// What makes a catalogue well formed, tested in a fixed order: the message
// of the first rule it breaks, none for a good one. A null `config` is
// "Config is null".
std::optional<std::string> ValidateConfig(const StoreConfig::Config* config);

} // namespace Corvane::Tallyrun::Economy::StoreConfigValidator
