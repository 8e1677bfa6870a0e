#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// A deep link taken apart: "scheme://target?key=value&key2=value2". The
// link is lower-cased (A to Z only) before it is read. A link is valid when
// some "word://" follows in it whose word does not begin with one of h, t,
// p, s or '?' (the web's schemes stay with the browser); a link longer than
// MaxLength, or with a '?' before its first ':', is invalid. An invalid link
// has every other field empty.
class EventDeeplink {
public:
    static constexpr std::size_t MaxLength = 2048;
    static constexpr const char* EventIdParameter = "eventid";
    // A key with no value ("flag", "key=") maps to none.
    using ParameterMap = std::map<std::string, std::optional<std::string>>;

    explicit EventDeeplink(std::string deeplink);

    const std::string& OriginalDeeplink() const { return _originalDeeplink; }
    bool IsValid() const { return _isValid; }
    const std::string& UrlScheme() const { return _urlScheme; }
    const std::string& Target() const { return _target; }
    // None when the link has no parameter text (no '?', or nothing after it).
    // A key given twice keeps its first value.
    const std::optional<ParameterMap>& Parameters() const { return _parameters; }

    // The parameter "eventid" as a number; none when absent or not a
    // decimal number of 32 bits.
    std::optional<std::uint32_t> IsEventIdParameter() const;
    // The value of `key` ("" for a key without one); none when the key is absent.
    std::optional<std::string> IsParameter(const std::string& key) const;

private:
    std::string _originalDeeplink;
    bool _isValid = false;
    std::string _urlScheme;
    std::string _target;
    std::optional<ParameterMap> _parameters;
};

} // namespace Corvane::Tallyrun::Events::Core
