#pragma once

#include <string>
#include <string_view>

// The content server's addressing: resource N of the app lies at
// GetUrl(...) + "/" + N.
namespace Corvane::Net::Content::ContentConstants {

// The server link's module name and the settings value of the app's id.
inline constexpr std::string_view ServerLinkName = "GameContent";
inline constexpr std::string_view Store = "gp";

// `server` + "/" + `appBundle` + "/gp"; empty when there is no server, so
// that nothing is downloaded.
std::string GetUrl(std::string_view server, std::string_view appBundle);

} // namespace Corvane::Net::Content::ContentConstants
