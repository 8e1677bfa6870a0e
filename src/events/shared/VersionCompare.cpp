/*
 * Turns two dotted texts into lists of 32-bit numbers and orders the lists, giving none when
 * either text fails to parse.
 */
#include "events/shared/VersionCompare.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace Corvane::Tallyrun::Events::Shared {

namespace {

std::optional<std::vector<std::uint32_t>> Parts(std::string_view text) {
    if (text.empty()) {
        return std::nullopt;
    }
    std::vector<std::uint32_t> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? text.npos : dot - start);
        std::uint32_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first non-digit, so an `end` short of the part's end rejects
        // "7b", and a number too large sets `error`.
        if (part.empty() || error != std::errc() || end != part.data() + part.size()) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            return parts;
        }
        // After a trailing dot this is the text's length, so the next part is empty and "2." is
        // refused.
        start = dot + 1;
    }
}

} // namespace

// By number "2.10" is above "2.9", since 10 > 9; as plain text it would be below.
std::optional<std::strong_ordering> CompareVersions(std::string_view left, std::string_view right) {
    const auto a = Parts(left);
    const auto b = Parts(right);
    if (!a || !b) {
        return std::nullopt;
    }
    // Lexicographic over the parts: a shorter prefix is lower.
    return std::lexicographical_compare_three_way(a->begin(), a->end(), b->begin(), b->end());
}

} // namespace Corvane::Tallyrun::Events::Shared
