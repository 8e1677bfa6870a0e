#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Tournaments {

// A link that opens one of the module's screens ("anyapp://tournaments?from=
// push"), read by a small scanner rather than a regular expression: a long
// link cannot exhaust the stack. Everything is read lower-cased (ASCII).
struct BaseDeepLink {
    // A name may come without a value ("x" in "from=push&x").
    using ParameterTable = std::map<std::string, std::optional<std::string>>;

    static constexpr char ParametersDelimiter = '&';
    static constexpr char ParameterValueDelimiter = '=';
    static constexpr char DeepLinkDivider = ':';
    static constexpr char ParametersStart = '?';
    static constexpr std::size_t SizeOfUrlSplitter = 3; // "://"

    // The text before the first ":".
    std::string UrlScheme;
    // After "://", up to the first "?" or the end.
    std::string Target;
    std::vector<std::string> SupportedTargets;
    // None without a query or with an empty one.
    std::optional<ParameterTable> Parameters;

    // A run of ASCII word characters right before "://", one of them other
    // than h, t, p and s, then at least one character that is not a line
    // break: "sms://x" is a link, "https://x" is not.
    static bool IsDeepLink(std::string_view text);
    // None for a text that is no link, a "?" before the target's start, or a
    // target that is not one of `supportedTargets` (compared exactly, after
    // lower-casing).
    static std::optional<BaseDeepLink> ParseDeepLink(std::string_view text,
                                                     std::vector<std::string> supportedTargets);
    // Split on "&", empty items kept; each item read by its first "=": none
    // gives a name without a value, a leading one skips the item, the rest
    // of the item (further "=" too) is the value. A name given twice keeps
    // its last value. No unescaping. None for an empty query.
    static std::optional<ParameterTable> GetDeeplinkParameters(std::string_view query);

    bool IsTargetDeepLink() const;
    // None when the link has no such parameter or it has no value.
    std::optional<std::string> TryGetParameter(std::string_view key) const;
};

} // namespace Corvane::Tallyrun::Tournaments
