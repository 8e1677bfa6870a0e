#include "core/extensions/CoreStringExt.h"

#include <cctype>
#include <charconv>
#include <cmath>

#include "base/Format.h"
#include "core/extensions/CoreObjectExt.h"

namespace Corvane::Extensions::Detail {

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())) != 0) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())) != 0) {
        text.remove_suffix(1);
    }
    return text;
}

bool ReadDecimal(std::string_view text, std::int64_t& value) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return false;
    }
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

void ThrowEnumParse(std::string_view text) {
    if (TrimBlanks(text).empty()) {
        throw Base::ArgumentException("Must specify valid information for parsing in the string.", "value");
    }
    throw Base::ArgumentException(Base::Format("Requested value '{0}' was not found.", std::string(text)), "value");
}

const Json::LibraryJsonProvider& LibraryProvider() {
    static const Json::LibraryJsonProvider provider;
    return provider;
}

const Json::GamehostJsonProvider& GamehostProvider() {
    static const Json::GamehostJsonProvider provider;
    return provider;
}

std::string Colorize(const std::string& text, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return Base::Format("<color=#{0:X2}{1:X2}{2:X2}{3:X2}>{4}</color>", r, g, b, a, text);
}

std::uint8_t ChannelToByte(float channel) {
    if (std::isnan(channel)) {
        return 0;
    }
    const float clamped = channel < 0.0f ? 0.0f : (channel > 1.0f ? 1.0f : channel);
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f));
}

std::string Sized(const std::string& text, float size) { return Base::Format("<size={0}>{1}</size>", size, text); }

} // namespace Corvane::Extensions::Detail
