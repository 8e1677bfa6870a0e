/*
 * Turns version text into a ToolVersion and back. Parsing trims blanks, splits at the dots and
 * takes two to four non-negative integers, while ToString writes just the first two, so a build or
 * revision is lost on a round trip.
 */
#include "tools/levelgen/ToolVersion.h"

#include <charconv>
#include <vector>

namespace Corvane::Tallyrun::Tools::LevelGen {

std::optional<ToolVersion> ToolVersion::TryParse(std::string_view text) {
    while (!text.empty() &&
           (text.front() == ' ' || text.front() == '\t' || text.front() == '\r' || text.front() == '\n')) {
        text.remove_prefix(1);
    }
    while (!text.empty() &&
           (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n')) {
        text.remove_suffix(1);
    }
    std::vector<int> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        const std::string_view part =
            text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        int value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that is not a digit without reporting an error,
        // so the end check is what rejects "4b". The empty check covers "1..2" and a trailing dot.
        if (part.empty() || error != std::errc() || end != part.data() + part.size() || value < 0) {
            return std::nullopt;
        }
        parts.push_back(value);
        if (dot == std::string_view::npos) {
            break;
        }
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) {
        return std::nullopt;
    }
    // Parts not given keep their -1, so "0.4" equals Current() while "0.4.0" has Build 0 and sorts
    // above it.
    ToolVersion version{parts[0], parts[1]};
    if (parts.size() > 2) {
        version.Build = parts[2];
    }
    if (parts.size() > 3) {
        version.Revision = parts[3];
    }
    return version;
}

std::string ToolVersion::ToString() const {
    return std::to_string(Major) + "." + std::to_string(Minor);
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
