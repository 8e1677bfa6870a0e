#pragma once

#include "base/Result.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "economy/api/StoreConfig.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Corvane::Tallyrun::Economy::StoreConfigReader {

enum class ReadFailure {
    // The package holds no "store_config" (or is no package at all).
    NoResource,
    // The resource is no catalogue: not JSON, or a field of the wrong type.
    InvalidJson,
};

// The resource of a store package that holds its catalogue.
inline constexpr const char* ResourceName = "store_config";

// A catalogue from its JSON text. Property names match in any letter case;
// keys and item types are numbers or member names. Missing arrays are
// empty; a value of the wrong type fails with a message naming it.
Base::Result<StoreConfig::Config, ReadFailure> ReadJson(std::string_view text);
// The catalogue of a store package's bytes.
Base::Result<StoreConfig::Config, ReadFailure>
ReadPackage(std::span<const std::uint8_t> package, Platform::IGameErrorsAndExceptionsAnalyticsSender& errors);

} // namespace Corvane::Tallyrun::Economy::StoreConfigReader
