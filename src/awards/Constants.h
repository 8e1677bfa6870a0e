#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Awards::Constants {

// The version of this module's data and reports.
inline constexpr std::string_view ModuleVersion = "2.2.0";
inline constexpr std::string_view ModuleName = "awards";
inline constexpr std::string_view ModuleFolder = "com.corvane.awards";

namespace AdditionalParams {
inline constexpr std::uint16_t CrownTypeKey = 1; // value: a MedalSubType
inline constexpr std::uint16_t RankKey = 2;
} // namespace AdditionalParams

} // namespace Corvane::Awards::Constants
