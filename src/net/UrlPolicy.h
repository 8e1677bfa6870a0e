#pragma once

#include "base/Result.h"

#include <string>

namespace Corvane::Net {

// Which URLs the network layers send: absolute http:// or https:// with a
// host, and nothing else, so neither an unset setting nor a server reply can
// point the game at local files or another protocol.
namespace UrlPolicy {

inline constexpr const char* NoServerLink = "No server link";
inline constexpr const char* UnsupportedUrl = "Unsupported URL";

// Why a URL is not sent.
enum class Refusal {
    // The empty link of an unset setting, alone or followed by an endpoint path.
    NoLink,
    // Anything else that is not an absolute http(s) URL with a host.
    Unsupported,
};

// Success for a URL that may be sent, else why not, its message the text
// above ("No server link", "Unsupported URL").
Base::Result<void, Refusal> Check(const std::string& url);

} // namespace UrlPolicy

} // namespace Corvane::Net
