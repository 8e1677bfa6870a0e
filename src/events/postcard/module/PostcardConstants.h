#pragma once

#include <cstdint>
#include <string_view>

// The postcard module's identity.
namespace Corvane::Tallyrun::Events::Postcard::Constants {

inline constexpr std::string_view ModuleName = "postcard";
inline constexpr std::string_view Version = "1.4.2";
// The oldest stored version whose master config the module keeps.
inline constexpr std::string_view MinCompatibleVersion = "1.3.0";
inline constexpr std::uint32_t EventTypeId = 107;

} // namespace Corvane::Tallyrun::Events::Postcard::Constants
