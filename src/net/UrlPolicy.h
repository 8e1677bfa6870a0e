#pragma once

#include <optional>
#include <string>

namespace Corvane::Net {

// Which URLs the network layers send: absolute http:// or https:// with a
// host, and nothing else, so neither an unset setting nor a server reply can
// point the game at local files or another protocol.
namespace UrlPolicy {

inline constexpr const char* NoServerLink = "No server link";
inline constexpr const char* UnsupportedUrl = "Unsupported URL";

// Nothing for a URL that may be sent, else why not ("No server link" for the
// empty link of an unset setting, alone or followed by an endpoint path;
// "Unsupported URL" for anything else).
std::optional<std::string> Refusal(const std::string& url);

} // namespace UrlPolicy

} // namespace Corvane::Net
