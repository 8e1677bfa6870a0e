#include "engine/ColorUtility.h"

#include <array>
#include <cstdint>

namespace Corvane::Engine::ColorUtility {

namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

constexpr std::array<NamedColor, 23> NamedColors{{
    {"red", 0xFF0000},       {"cyan", 0x00FFFF},   {"blue", 0x0000FF},    {"darkblue", 0x0000A0},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF},   {"white", 0xFFFFFF},  {"silver", 0xC0C0C0},  {"grey", 0x808080},
    {"gray", 0x808080},      {"black", 0x000000},  {"orange", 0xFFA500},  {"brown", 0xA52A2A},
    {"maroon", 0x800000},    {"green", 0x008000},  {"olive", 0x808000},   {"navy", 0x000080},
    {"teal", 0x008080},      {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<Color> TryParseHtmlString(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    if (text[0] != '#') {
        for (const auto& named : NamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                return Color::FromBytes(static_cast<std::uint8_t>(named.rgb >> 16),
                                        static_cast<std::uint8_t>(named.rgb >> 8),
                                        static_cast<std::uint8_t>(named.rgb));
            }
        }
        return std::nullopt;
    }
    const std::string_view digits = text.substr(1);
    const std::size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) {
        return std::nullopt;
    }
    const bool shortForm = n <= 4;
    const std::size_t channels = shortForm ? n : n / 2;
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t c = 0; c < channels; ++c) {
        int value;
        if (shortForm) {
            const int d = HexValue(digits[c]);
            if (d < 0) {
                return std::nullopt;
            }
            value = d * 17;
        } else {
            const int hi = HexValue(digits[2 * c]);
            const int lo = HexValue(digits[2 * c + 1]);
            if (hi < 0 || lo < 0) {
                return std::nullopt;
            }
            value = hi * 16 + lo;
        }
        bytes[c] = static_cast<std::uint8_t>(value);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> TryParseHtmlHexString(std::string_view text) {
    if (text.empty() || text.front() != '#') {
        return std::nullopt;
    }
    return TryParseHtmlString(text);
}

} // namespace Corvane::Engine::ColorUtility
